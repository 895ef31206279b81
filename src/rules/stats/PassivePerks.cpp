/*
 * Holds the table that ties a perk to the changes it makes to statistics just by being held. An
 * entry names one perk and lists its modifications, each with a kind and either a fixed amount or
 * a function that works the amount out from a proto value. The table is built on the first call of
 * `PassivePerks` and handed out by reference, so callers share one constant copy.
 */
#include "rules/stats/PassivePerks.h"

namespace Zelk {

namespace {

// The amount for `SP_CarryWeight`. With Strength 5 the proto value is 8000 * (5 + 1) = 48000, and
// the perk brings 9600.
int FifthOfCarryWeight(int protoCarryWeight)
{
    // Multiplies before dividing: with whole numbers, 20 / 100 on its own would be 0.
    return protoCarryWeight * 20 / 100;
}

// The amount for `SP_DOG_Rest`. Endurance 5 gives a proto healing rate of 25 and so 12 from the
// perk.
int HalfOfHealingRate(int protoHealingRate)
{
    // Whole-number division drops the half, so the lowest proto rate of 1 brings nothing.
    return protoHealingRate / 2;
}

} // namespace

// NOLINTNEXTLINE(readability-function-size): the table of passive perks, one a line
const std::vector<PassivePerk>& PassivePerks()
{
    using enum ModifyType;

    // A modification without a third value keeps `ofProtoValue` null, and its `amount` is the
    // whole change. Where the third value is given, the 0 before it only fills the place of
    // `amount`. Carry weight is counted on the scale of its proto formula, where a point of
    // Strength is worth 8000, so -7000 takes away a little less than one point would. A perk has
    // one entry here; further effects go into that entry's list.
    static const std::vector<PassivePerk> table = {
        {Perk::SP_AddSkill, {{SkillRate, +3}}},
        {Perk::SP_DOG_Damage, {{MeleeDamage, +5}}},
        {Perk::SP_DOG_Crit, {{CriticalChance, +10}}},
        {Perk::SP_Sequence, {{Sequence, +20}}},
        {Perk::SP_DOG_Sequence, {{Sequence, +10}}},
        {Perk::SP_DOG_Dodge, {{ArmorClass, +7}}},
        {Perk::SP_CarryWeight, {{CarryWeight, 0, FifthOfCarryWeight}}},
        {Perk::SP_DOG_CarryWeight, {{CarryWeight, +10000}}},
        {Perk::SP_HP, {{HitPoints, +10}, {ActionPoints, +1}}},
        {Perk::SP_DOG_HP, {{HitPoints, +15}}},
        {Perk::SP_Rest, {{HealingRate, +2}}},
        {Perk::SP_DOG_Rest, {{HealingRate, 0, HalfOfHealingRate}}},
        {Perk::SP_DOG_ArmorClass, {{ArmorClass, +3}}},
        {Perk::SP_ToxicRadResistance, {{ToxicResistance, +10}, {RadiationResistance, +10}}},
        {Perk::Technophobe, {{Strength, +1}, {Endurance, +1}, {Science, -30}, {Crafting, -30}}},
        {Perk::Diplomat,
         {{Charisma, +3},
          {Speech, +20},
          {Strength, -1},
          {Sequence, -3},
          {SmallGuns, -10},
          {BigGuns, -10},
          {AutomaticFirearms, -10},
          {Unarmed, -10},
          {MeleeWeapons, -10},
          {Throwing, -10}}},
        {Perk::FrequentShooter,
         {{Endurance, -1},
          {Sequence, +5},
          {SmallGuns, +15},
          {BigGuns, +15},
          {AutomaticFirearms, +15},
          {Unarmed, -15},
          {MeleeWeapons, -15}}},
        {Perk::Ascetic, {{Outdoorsman, +10}, {Strength, -1}, {CarryWeight, -7000}}},
        {Perk::MinionFortune,
         {{Luck, +3},
          {Charisma, +2},
          {Speech, +15},
          {Endurance, -1},
          {SmallGuns, -10},
          {BigGuns, -10},
          {AutomaticFirearms, -10},
          {MeleeWeapons, -10},
          {Throwing, -10},
          {FirstAid, -10},
          {Unarmed, -10},
          {Crafting, -10},
          {Sneak, -10},
          {Lockpick, -10},
          {Steal, -10},
          {Science, -10},
          {Barter, -10},
          {Outdoorsman, -10}}},
        {Perk::Dealer,
         {{Charisma, +1},
          {Perception, +1},
          {Strength, -1},
          {Sequence, -5},
          {CarryWeight, -10000},
          {Speech, +10},
          {Barter, +10}}},
        {Perk::Jaeger, {{Charisma, -2}, {CarryWeight, -15000}}},
        {Perk::Goreyka, {{Endurance, +2}, {CriticalChance, -5}, {Luck, -1}}},
        {Perk::BlackBelt,
         {{Endurance, +1},
          {MeleeWeapons, +15},
          {Unarmed, +15},
          {ArmorClass, +5},
          {SmallGuns, -20},
          {BigGuns, -20},
          {AutomaticFirearms, -20}}},
        {Perk::HobbyEngineer, {{Perception, -1}, {Charisma, -1}, {Crafting, +20}, {Science, +20}}},
        {Perk::Shifty,
         {{Agility, +1},
          {Sneak, +10},
          {ArmorClass, +3},
          {Steal, +10},
          {Lockpick, +10},
          {CarryWeight, -20000},
          {Sequence, -7}}},
        {Perk::Goon,
         {{Strength, +2},
          {CarryWeight, +20000},
          {ArmorClass, -8},
          {Intelligence, -1},
          {RadiationResistance, -5},
          {ToxicResistance, -5}}},
        {Perk::Pathfinder, {{Perception, +2}, {Luck, -2}, {Sequence, -7}}},
        {Perk::SP_Tattoo_Starts, {{Charisma, -1}, {MeleeWeapons, +5}, {Gambling, +5}}},
        {Perk::SP_Tattoo_Mother, {{Unarmed, +5}, {Speech, +5}}},
        {Perk::SP_Tattoo_ZELK, {{AutomaticFirearms, +5}, {Sneak, +5}}},
        {Perk::SP_Tattoo_KingOfChukhans, {{Charisma, -1}}},
        {Perk::SP_Tattoo_Lyarva, {{Charisma, -1}}},
        {Perk::SP_Tattoo_Wings, {{Agility, +1}}},
        {Perk::SP_Zelk_Tripper, {{Endurance, -2}, {Charisma, -1}, {Agility, -1}}},
        {Perk::SP_Sophisticated_Curses, {{Endurance, +1}, {Intelligence, +1}}},
    };
    // The table is a local static, so the reference stays good until the program ends.
    return table;
}

} // namespace Zelk
