/*
 * Works out the value of a statistic from base values that the caller supplies through a function.
 * A request goes first to the skill formulas and, when the statistic is no skill, to the derived
 * ones, which hand back the base value for whatever they don't know. Nothing is stored between
 * calls, so equal base values give equal results.
 */
#include "rules/stats/ProtoValueFormulas.h"

#include <algorithm>
#include <optional>

namespace Zelk {

namespace {

/// A skill: its own base and what the attributes add to it; nothing for another statistic.
std::optional<int> SkillValueOf(Stat stat, const std::function<int(Stat)>& base)
{
    using enum Stat;
    // Each skill starts from its own base value, so points put there add one for one. Halves are
    // cut after the sum: Strength 5 and Agility 6 add 11 / 2 = 5 to `Unarmed`, not 5.5.
    switch (stat) {
    case SmallGuns:
        return base(stat) + 4 * base(Agility) + base(Perception) + 5;
    case BigGuns:
        return base(stat) + base(Strength) + base(Agility) + base(Perception);
    case AutomaticFirearms:
        return base(stat) + 2 * base(Agility) + base(Perception);
    case Unarmed:
        return base(stat) + (base(Strength) + base(Agility)) / 2 + 55;
    case MeleeWeapons:
        return base(stat) + (base(Strength) + base(Agility)) / 2 + 40;
    case Throwing:
        return base(stat) + 2 * (base(Agility) + base(Strength));
    case FirstAid:
        return base(stat) + (base(Perception) + base(Intelligence)) / 2 + 35;
    case Crafting:
        return base(stat) + (base(Perception) + base(Intelligence)) / 2 + 20;
    case Sneak:
        return base(stat) + base(Agility) + 25;
    case Lockpick:
        return base(stat) + (base(Perception) + base(Agility)) / 2 + 20;
    case Steal:
        return base(stat) + base(Agility) + 25;
    case Alertness:
        return base(stat) + (base(Perception) + base(Agility)) / 2 + 20;
    case Science:
        return base(stat) + 2 * base(Intelligence) + 25;
    case Speech:
        return base(stat) + base(Intelligence) + 2 * base(Charisma) + 20;
    case Barter:
        return base(stat) + base(Intelligence) + 2 * base(Charisma) + 15;
    case Gambling:
        return base(stat) + base(Luck) + 5;
    case Outdoorsman:
        return base(stat) + 2 * (base(Endurance) + base(Intelligence));
    default:
        return std::nullopt;
    }
}

/// A statistic that follows from the attributes; the base value itself for one that does not.
int DerivedValueOf(Stat stat, const std::function<int(Stat)>& base)
{
    using enum Stat;
    // Unlike the skills, these formulas never ask for the statistic's own base value; only the
    // default case does. Both arguments of `std::max` and `std::min` are evaluated, so a limit
    // hides no dependency. For hit points, Endurance 5, Strength 5 and Level 3 give 10 + 5 + 16 +
    // 3 * 2 = 37.
    switch (stat) {
    case ActionPoints:
        return engine::FloorToInt(static_cast<float>(base(Agility)) * 0.5f) + 5;
    case ArmorClass:
        return base(Agility);
    case CarryWeight:
        return 8000 * (base(Strength) + 1);
    case CriticalChance:
        return base(Luck) + 1;
    case HealingRate:
        return std::max(5 * base(Endurance), 1);
    case HitPoints:
        return 2 * base(Endurance) + base(Strength) + 16 + std::max(base(Endurance) / 2 + 1, 1) * (base(Level) - 1);
    case MeleeDamage:
        return std::max(base(Strength) - 5, 1);
    case ToxicResistance:
        return std::min(100, 3 * base(Endurance) + 5);
    case RadiationResistance:
        return std::min(100, 2 * base(Endurance) + 5);
    case Sequence:
        return base(Perception) + base(Agility);
    case SkillRate:
        return 2 * base(Intelligence) + 5;
    default:
        return base(stat);
    }
}

} // namespace

int ProtoValueOf(Stat stat, const std::function<int(Stat)>& base)
{
    // Tests whether a formula exists, not its number: a skill that comes to 0 is still returned
    // here.
    if (const std::optional<int> skill = SkillValueOf(stat, base))
        return *skill;
    return DerivedValueOf(stat, base);
}

} // namespace Zelk
