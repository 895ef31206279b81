#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// A signed amount for one kind of value, as prototypes list them.
class Modifier {
public:
    /// Names and numbers are data: they stand in graphs and in the keys of texts.
    NESTED_NAMED_ENUM(ModifyType, None, Strength, Perception, Endurance, Charisma, Intelligence, Agility, Luck,
                      SmallGuns, BigGuns, AutomaticFirearms, Unarmed, MeleeWeapons, Throwing, FirstAid, Crafting, Sneak,
                      Lockpick, Steal, Alertness, Science, NoName, Speech, Barter, Gambling, Outdoorsman, ActionPoints,
                      ArmorClass, CarryWeight, CriticalChance, DamageResistance, HealingRate, HitPoints, MeleeDamage,
                      Unused2, ToxicResistance, RadiationResistance, Sequence, SkillRate, Level, DamageThreshold,
                      Unused, DamageResistanceHead, DamageThresholdHead, DamageResistanceShield, DamageThresholdShield,
                      FireResistance, MAX);

    Modifier() = default;
    Modifier(ModifyType type, int value) : _type(type), _value(value) {}

    static void Describe(engine::Type<Modifier>& type);

    ModifyType Type() const { return _type; }
    int Value() const { return _value; }

    bool operator==(const Modifier&) const = default;

private:
    ModifyType _type = ModifyType::None;
    int _value = 1;
};

using ModifyType = Modifier::ModifyType;

} // namespace Zelk
