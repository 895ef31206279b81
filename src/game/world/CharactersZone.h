#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <utility>
#include <vector>

namespace Zelk {

class CharacterComponent;

/// An area that tells when a character comes into it and when it has wholly left, however many of its colliders
/// cross the edge.
class CharactersZone : public engine::Component, public engine::ITriggerListener {
public:
    NESTED_NAMED_ENUM(Filter, None, OnlyPlayerOrTeammate);

    static void Describe(engine::Type<CharactersZone>& type);

    bool IsAnyBodyHome() const { return !_shown.empty(); }
    /// The character that the collider belongs to and that this area counts; null for any other.
    Ref<CharacterComponent> GetCharacterComponentFromCollider(engine::Collider& collider) const;

    Filter filter = Filter::None;

protected:
    virtual void OnCharacterEnter(const Ref<CharacterComponent>& cc);
    virtual void OnCharacterExit(const Ref<CharacterComponent>& cc);
    /// Whoever is inside leaves.
    void OnDisable() override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Each character inside with the number of its colliders inside, in the order they came.
    std::vector<std::pair<Ref<CharacterComponent>, int>> _shown;
};

} // namespace Zelk
