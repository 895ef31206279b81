#pragma once

#include "engine/core/Object.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;
class EntityComponent;

/// A character's one queued action: it walks to its activation point, then does its work on arrival. The base does
/// nothing in its steps.
class CharacterAction : public engine::Object {
public:
    /// Each frame while the action is queued.
    virtual void Update() {}
    /// Once, right after the action was queued.
    virtual void Activate(CharacterComponent&) {}
    /// On arrival, within range.
    virtual void Do(CharacterComponent&) {}

    /// The activation point becomes the centre of the cell, among those from which the owner can use the target,
    /// that is the cheapest to walk to. It stays as it was when none can be reached.
    void SetTarget(CharacterComponent& owner, EntityComponent& target);

    const Vector3& ActivationPoint() const { return _activationPoint; }
    int ActivationRange() const { return _activationRange; }

protected:
    /// The point next to the target to walk to; the zero vector for none.
    Vector3 _activationPoint{};
    /// In grid cells; -1 for any distance.
    int _activationRange = -1;
};

} // namespace Zelk
