#pragma once

#include "foundation/Prelude.h"

#include <cstdint>

namespace Zelk {

class CharacterComponent;
class EffectApplyer;
class EffectProto;
class Modifiers;

/// A timed effect running on one character: its modifications follow the clock, its actions are performed once each.
class Effect : public engine::SharedObject {
public:
    /// Empty, for a record to fill.
    Effect();
    explicit Effect(Shared<EffectProto> proto);

    /// Raised by `Apply` when the activity changes.
    Event<> OnActivate;
    Event<> OnDeactivate;

    /// A key for the status icons.
    const std::string ID;

    const Shared<EffectProto>& Proto() const { return _proto; }
    /// When it began; -1 before.
    std::int64_t ProcessTime() const { return _processTime; }
    std::int64_t ApplyTime() const { return _applyTime; }

    /// False when the target is of the other gender than the effect asks for.
    bool Begin(CharacterComponent& target, CharacterComponent* initiator);
    /// Performs the actions that have become due.
    void Apply(CharacterComponent& target, CharacterComponent* initiator);

    /// Some modification's window holds now.
    bool Active() const;
    bool Done() const;
    void CollectModifiers(Modifiers& modifiers) const;

    void Serialize(Json& node) const;
    void Deserialize(const Json& node);

private:
    bool HasWindowOpen(std::int64_t delay, std::int64_t duration, std::int64_t now) const;
    void Perform(const EffectApplyer& applyer, CharacterComponent& target, int skill);

    std::int64_t _processTime = -1;
    std::int64_t _applyTime = -1;
    Shared<EffectProto> _proto;
    bool _isActive = false;
};

} // namespace Zelk
