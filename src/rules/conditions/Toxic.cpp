/*
 * Runs poisoning for the player as a repeating timer. A dose above the threshold starts it; each
 * time it falls due, Process deals damage by the size of the dose and then lets Heal lower the
 * dose. An owner who is not the player is reset at each update.
 */
#include "engine/core/Json.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/conditions/ConditionRecord.h"

#include <algorithm>

namespace Zelk {

namespace {

/// Each application at the full value brings the next processing this much closer.
constexpr std::int64_t PoisonHasteAtFull = 60'000;

} // namespace

void Toxic::SetValue(float value)
{
    ObservableValue.Set(engine::Clamp(value, 0.0f, MaxToxic));
}

void Toxic::StartIfAboveThreshold()
{
    // With a timer already running nothing happens, so a further dose does not delay the next
    // processing.
    if (Value() > ActiveThreshold && !Active()) {
        _gotEffect = true;
        _processTime = Now() + WaitTime;
    }
}

void Toxic::Apply(float r, float threshold)
{
    // The threshold caps what this source can add, yet never lowers a higher dose: 50 on top of 80
    // with threshold 100 gives 100.
    SetValue(std::max(Value(), std::min(Value() + r, threshold)));
    StartIfAboveThreshold();
    // Testing for a positive time leaves a stopped timer alone.
    if (Value() == MaxToxic && _processTime > 0)
        _processTime -= PoisonHasteAtFull;
}

void Toxic::Apply(int value)
{
    SetValue(Value() + static_cast<float>(value));
    StartIfAboveThreshold();
}

void Toxic::Heal()
{
    SetValue(Value() - HealPerHour);
    if (Value() < ActiveThreshold && Active())
        _processTime = InactiveTime;
}

void Toxic::Reset()
{
    _processTime = InactiveTime;
    SetValue(0);
    _gotEffect = false;
}

void Toxic::OnUpdate(Character& owner, std::int64_t)
{
    if (!owner.IsPlayer()) {
        Reset();
        return;
    }
    if (Active() && Now() >= _processTime)
        Process(owner);
}

void Toxic::Process(Character& owner)
{
    if (Value() > ActiveThreshold) {
        // Taken before Heal, so damage follows the dose as it stood: half of MaxToxic gives about
        // half of _maxDamage.
        const int damage = engine::ToInt(Value() / MaxToxic * static_cast<float>(_maxDamage));
        if (owner.HasPerk(Perk::SP_ToxicHeal))
            owner.ToxicHeal(damage);
        else
            owner.ToxicDamage(damage);
    }

    Heal();
    // Stopped by the heal: the next rise above the threshold is announced again.
    if (!Active())
        _gotEffect = true;
    // The timer goes on until the dose is exactly 0, so a remainder at or below the threshold
    // still heals away without damage.
    _processTime = Value() == 0 ? InactiveTime : Now() + WaitTime;
}

ConditionLevel Toxic::Level() const
{
    if (Value() < 100)
        return ConditionLevel::Normal;
    return Value() < 500 ? ConditionLevel::Warning : ConditionLevel::Critical;
}

void Toxic::Serialize(Json& node) const
{
    node.Set("toxic", Value());
    node.Set("toxicTimer", _processTime);
}

void Toxic::Deserialize(const Json& node)
{
    if (node.Has("toxic"))
        ObservableValue.Set(node["toxic"].AsFloat());
    ConditionRecord::Read(node, "toxicTimer", _processTime);
}

} // namespace Zelk
