/*
 * Advances three slow body conditions: hunger that climbs by whole hours, a weight penalty worked
 * out afresh at every update, and a counter that falls by one for each day. OnUpdate brings the
 * state up to date from the owner and the world clock. CollectModifiers gets no owner, so it turns
 * whatever the last update stored into stat changes. Hunger and Rolling keep the next due time in
 * _processTime, where InactiveTime means that no clock is running; the first update then sets the
 * due time and changes nothing else.
 */
#include "engine/core/Json.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/conditions/ConditionRecord.h"

#include <algorithm>

namespace Zelk {

namespace {

/// Hours at the critical level that cost one hit point.
constexpr int StarvingHoursPerDamage = 3;

} // namespace

void HungerAddiction::SetValue(int value)
{
    Hunger.Set(engine::Clamp(value, 0, CriticalThreshold));
}

// Glutton is tested first, so an owner with both perks gains 200 an hour and not 50.
int HungerAddiction::HungerPerHour() const
{
    if (_glutton)
        return 200;
    return _ascetic ? 50 : 100;
}

// A positive value lowers hunger. The clamp in SetValue stops at 0, so anything beyond that is not
// stored as credit.
void HungerAddiction::Bulk(int value)
{
    SetValue(Value() - value);
}

void HungerAddiction::Reset()
{
    Hunger.Set(0);
    _hungerDmg = 0;
    _processTime = InactiveTime;
    _glutton = false;
    _ascetic = false;
}

void HungerAddiction::OnUpdate(Character& owner, std::int64_t)
{
    if (!owner.IsPlayer()) {
        Reset();
        return;
    }
    _glutton = owner.HasPerk(Perk::Glutton);
    _ascetic = owner.HasPerk(Perk::Ascetic);
    _endurance = owner.Stats().Endurance();

    if (_processTime == InactiveTime)
        _processTime = Now() + WorldTime::HourInMs;
    else if (Now() >= _processTime)
        RiseByTheHour(owner);
}

void HungerAddiction::RiseByTheHour(Character& owner)
{
    // The added 1 is the hour that fell due at _processTime itself. With 2 from GetSteps, hours is
    // 3, and an owner without either perk gains 300.
    const int hours = Game::World()->worldTime().GetSteps(_processTime, WorldTime::HourInMs) + 1;
    SetValue(Value() + hours * HungerPerHour());
    // Moving the due time by whole hours, not to an hour from now, keeps the part of an hour that
    // has already passed.
    _processTime += hours * WorldTime::HourInMs;

    if (Level() != ConditionLevel::Critical)
        return;
    // Starving hours add up across calls, but one call costs at most one hit point: a jump of 7
    // hours calls HungerDamage(1) once and puts the counter back to 0.
    _hungerDmg += hours;
    if (_hungerDmg >= StarvingHoursPerDamage) {
        owner.HungerDamage(1);
        _hungerDmg = 0;
    }
}

ConditionLevel HungerAddiction::Level() const
{
    if (Value() < ActiveThreshold)
        return ConditionLevel::Normal;
    return Value() < CriticalThreshold ? ConditionLevel::Warning : ConditionLevel::Critical;
}

void HungerAddiction::Serialize(Json& node) const
{
    // The two counters are written whatever they hold: an absent one reads as 0, which -1 is not.
    node.Set("hunger", Value());
    if (_processTime != -1)
        node.Set("hungerTimer", _processTime);
    node.Set("hungerDmg", _hungerDmg);
}

void HungerAddiction::Deserialize(const Json& node)
{
    if (node.Has("hunger"))
        Hunger.Set(node["hunger"].AsInt());
    ConditionRecord::Read(node, "hungerTimer", _processTime);
    ConditionRecord::Read(node, "hungerDmg", _hungerDmg);
}

void HungerAddiction::CollectModifiers(Modifiers& modifiers)
{
    if (Value() < CriticalThreshold)
        return;
    modifiers.Add(ModifyType::Strength, -1);
    modifiers.Add(ModifyType::Endurance, -1);
    // Uses the endurance copied at the last update and takes at least 1: endurance 6 gives -30,
    // endurance 0 gives -1.
    modifiers.Add(ModifyType::HealingRate, -std::max(5 * _endurance, 1));
}

void WeightPenalty::OnUpdate(Character& owner, std::int64_t)
{
    // Cleared first, so the early return for strangers and drivers leaves no old penalty behind.
    _conditionLevel = ConditionLevel::Normal;
    if (!owner.IsTeammateOrPlayer() || Game::World()->IsDriveVehicle())
        return;
    const int carried = owner.TotalWeight();
    // The higher limit has to be tested first, or the critical case would be taken for a warning.
    // Both comparisons are strict, so a load exactly at a limit does not count as over it.
    if (carried > owner.Stats().MaxCarryWeight())
        _conditionLevel = ConditionLevel::Critical;
    else if (carried > owner.Stats().CarryWeight())
        _conditionLevel = ConditionLevel::Warning;
}

void WeightPenalty::CollectModifiers(Modifiers& modifiers)
{
    if (_conditionLevel == ConditionLevel::Critical)
        modifiers.Add(ModifyType::ActionPoints, -2);
    else if (_conditionLevel == ConditionLevel::Warning)
        modifiers.Add(ModifyType::ActionPoints, -1);
}

void Rolling::Reset()
{
    _rolling = 0;
    _processTime = InactiveTime;
}

void Rolling::OnUpdate(Character&, std::int64_t)
{
    if (_processTime == InactiveTime) {
        _processTime = Now() + WorldTime::DayInMs;
        return;
    }
    if (Now() < _processTime)
        return;
    const int days = Game::World()->worldTime().GetSteps(_processTime, WorldTime::DayInMs) + 1;
    // Several days can be settled at once, and the floor keeps the counter from going negative: 2
    // less 3 days gives 0.
    _rolling = std::max(_rolling - days, 0);
    _processTime += days * WorldTime::DayInMs;
}

ConditionLevel Rolling::Level() const
{
    return _rolling >= ActiveThreshold ? ConditionLevel::Warning : ConditionLevel::Normal;
}

void Rolling::Serialize(Json& node) const
{
    // Written whatever it holds: an absent one reads as 0, which -1 is not.
    node.Set("rolling", _rolling);
    if (_processTime != -1)
        node.Set("rollingTimer", _processTime);
}

void Rolling::Deserialize(const Json& node)
{
    ConditionRecord::Read(node, "rolling", _rolling);
    ConditionRecord::Read(node, "rollingTimer", _processTime);
}

void Rolling::CollectModifiers(Modifiers& modifiers)
{
    if (_rolling >= ActiveThreshold)
        modifiers.Add(ModifyType::Strength, +1);
}

} // namespace Zelk
