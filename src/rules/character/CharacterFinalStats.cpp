/*
 * Keeps every final statistic in an observable cell and ties it to the inputs its formula reads.
 * Each formula is written once, as a template, and run in two ways: a recorder finds its inputs,
 * and a reader computes its value. Final modification sums form a lower level of cells, which the
 * statistics build on together with the points layer and each other. The points layer comes from a
 * provider and can be replaced, so GetValue and ApplyModifiers first check whether the cells must
 * be wired again.
 */
#include "rules/character/CharacterFinalStats.h"

#include <algorithm>

namespace Zelk {

namespace {

ModifyType KindOf(Stat stat)
{
    return CharacterStats::StatToModifyTypeBinding[stat];
}

/// The final value of a statistic, over P (its proto value), B (its base value), F (the final value of another
/// statistic) and M (its final modification sum).
template<class In>
// NOLINTNEXTLINE(readability-function-size): one formula a statistic, as the rules list them
int FinalValueOf(Stat stat, In& in)
{
    using enum Stat;
    using Final = CharacterFinalStats;
    // Each formula must read all its inputs unconditionally. The recorder answers every read with
    // 0, so an input behind a branch that 0 does not take would go unnoticed, and the cell would
    // not follow its changes.
    switch (stat) {
    case Strength:
    case Perception:
    case Endurance:
    case Charisma:
    case Intelligence:
    case Agility:
    case Luck:
        // Primaries start from the proto value, not the base: 10 with a modification of 3 gives
        // 13, clamped to 11.
        return Final::ClampStat(in.P(stat) + in.M(stat));
    case SmallGuns:
        // With base 20, agility 6, perception 5 and no modification: 20 + 24 + 5 + 5 = 54.
        return Final::ClampSkill(in.B(stat) + 4 * in.F(Agility) + in.F(Perception) + in.M(stat) + 5);
    case BigGuns:
        return Final::ClampSkill(in.B(stat) + in.F(Strength) + in.F(Agility) + in.F(Perception) + in.M(stat));
    case AutomaticFirearms:
        return Final::ClampSkill(in.B(stat) + 2 * in.F(Agility) + in.F(Perception) + in.M(stat));
    case Unarmed:
        // The halving is integer division of the sum, so strength 6 and agility 5 add 5, not 5.5.
        // Halving each one separately would give other results for two odd values.
        return Final::ClampSkill(in.B(stat) + (in.F(Strength) + in.F(Agility)) / 2 + in.M(stat) + 55);
    case MeleeWeapons:
        return Final::ClampSkill(in.B(stat) + (in.F(Strength) + in.F(Agility)) / 2 + in.M(stat) + 40);
    case Throwing:
        return Final::ClampSkill(in.B(stat) + 2 * (in.F(Agility) + in.F(Strength)) + in.M(stat));
    case FirstAid:
        return Final::ClampSkill(in.B(stat) + (in.F(Perception) + in.F(Intelligence)) / 2 + in.M(stat) + 35);
    case Crafting:
        return Final::ClampSkill(in.B(stat) + (in.F(Perception) + in.F(Intelligence)) / 2 + in.M(stat) + 20);
    case Sneak:
    case Steal:
        return Final::ClampSkill(in.B(stat) + in.F(Agility) + in.M(stat) + 25);
    case Lockpick:
    case Alertness:
        return Final::ClampSkill(in.B(stat) + (in.F(Perception) + in.F(Agility)) / 2 + in.M(stat) + 20);
    case Science:
        return Final::ClampSkill(in.B(stat) + 2 * in.F(Intelligence) + in.M(stat) + 25);
    case Speech:
        return Final::ClampSkill(in.B(stat) + in.F(Intelligence) + 2 * in.F(Charisma) + in.M(stat) + 20);
    case Barter:
        return Final::ClampSkill(in.B(stat) + in.F(Intelligence) + 2 * in.F(Charisma) + in.M(stat) + 15);
    case Gambling:
        return Final::ClampSkill(in.B(stat) + in.F(Luck) + in.M(stat) + 5);
    case Outdoorsman:
        return Final::ClampSkill(in.B(stat) + 2 * (in.F(Endurance) + in.F(Intelligence)) + in.M(stat));
    case ActionPoints:
        // Agility 7 gives 3.5, floored to 3, and so 8 points before modifications.
        return engine::FloorToInt(static_cast<float>(in.F(Agility)) * 0.5f) + in.M(stat) + 5;
    case ArmorClass:
        return in.F(Agility) + in.M(stat);
    case CarryWeight:
        // Strength 5 gives 96 / 2 * 1000 = 48000. The lower bound takes effect when modifications
        // are strongly negative.
        return std::max(5000, (16 * in.F(Strength) + 16) / 2 * 1000 + in.M(stat));
    case CriticalChance:
        return std::max(1, in.F(Luck) + in.M(stat) + 1);
    case DamageResistance:
    case DamageResistanceHead:
    case DamageResistanceShield:
    case DamageThreshold:
    case DamageThresholdHead:
        return in.M(stat);
    case HealingRate:
        return std::max(0, std::max(5 * in.F(Endurance), 1) + in.M(stat));
    case HitPoints: {
        // Strength 5, endurance 6 and level 3 give 5 + 12 + 4 * 2 + 16 = 41 before modifications.
        // The endurance share counts for levels after the first, so level 1 adds none of it.
        const int endurance = in.F(Endurance);
        return in.F(Strength) + 2 * endurance + std::max(endurance / 2 + 1, 1) * (in.F(Level) - 1) + in.M(stat) + 16;
    }
    case MeleeDamage:
        // Strength up to 6 gives 1 and strength 8 gives 3. The modification is added outside the
        // bound, so it can take the result below 1.
        return std::max(in.F(Strength) - 5, 1) + in.M(stat);
    case ToxicResistance:
        // Capped at 100 but with no lower bound, so a strong negative modification can make it
        // negative.
        return std::min(100, in.M(stat) + 3 * in.F(Endurance) + 5);
    case RadiationResistance:
        return std::min(100, in.M(stat) + 2 * in.F(Endurance) + 5);
    case Sequence:
        return in.F(Perception) + in.F(Agility) + in.M(stat);
    case SkillRate:
        return in.M(stat) + 2 * in.F(Intelligence) + 5;
    case Level:
        return in.P(stat) + in.M(stat);
    default:
        return 0;
    }
}

} // namespace

/// Reads the inputs of a formula.
struct FinalStatReader {
    CharacterFinalStats& final;

    int P(Stat stat) const { return final._latestStats->GetValueObservable(stat).Value(); }
    int B(Stat stat) const { return final._latestStats->GetBase(stat); }
    // Takes the other cell's current value instead of running its formula again.
    int F(Stat stat) const { return final._values[engine::ToInt(stat)]->Value(); }
    int M(Stat stat) const { return final._finalModifications[engine::ToInt(KindOf(stat))]->Value(); }
};

/// Notes which inputs a formula reads, which is what it depends on.
struct FinalStatRecorder {
    CharacterFinalStats& final;
    CharacterFinalStats::Cell::Dependencies dependencies;

    int P(Stat stat) { return Note(&final._latestStats->GetValueObservable(stat)); }
    int B(Stat stat) { return Note(&final._latestStats->GetBaseObservable(stat)); }
    int F(Stat stat) { return Note(final._values[engine::ToInt(stat)].get()); }
    int M(Stat stat) { return Note(final._finalModifications[engine::ToInt(KindOf(stat))].get()); }

    // Lists an input once however often it is read. The 0 it returns merely lets the formula's
    // arithmetic run on, and that result is dropped.
    int Note(IObservableIntegralValue<int>* input)
    {
        if (std::ranges::find(dependencies, input) == dependencies.end())
            dependencies.push_back(input);
        return 0;
    }
};

CharacterFinalStats::CharacterFinalStats(ICharacterProtoStatsProvider& provider) : _baseProvider(provider)
{
    // The cells are created here without dependencies, as no points layer is known yet;
    // CheckWiring supplies them later. The lambdas look up _latestStats when they run, so the same
    // cells serve whichever layer is current.
    for (int kind = 0; kind < Modifiers::ModifierTypesCount; ++kind) {
        _finalModifications[kind] = std::make_unique<Cell>([this, kind] {
            return _latestStats->GetModificationObservable(ModifyType{kind}).Value() +
                   _latestStats->GetPerkModificationObservable(ModifyType{kind}).Value() + _modifiers[kind].Value();
        });
    }
    for (const Stat stat : engine::EnumValues<Stat>()) {
        _values[engine::ToInt(stat)] = std::make_unique<Cell>([this, stat] {
            FinalStatReader in{*this};
            return FinalValueOf(stat, in);
        });
    }
}

CharacterFinalStats::~CharacterFinalStats() = default;

void CharacterFinalStats::CheckWiring()
{
    CharacterProtoStats* const stats = _baseProvider.GetProtoStats();
    // When the provider has no layer, the existing wiring is left alone. The same layer again
    // costs just this comparison.
    if (stats && stats != _latestStats.Get()) {
        _latestStats = stats;
        Rewire();
    }
}

void CharacterFinalStats::Rewire()
{
    // The modification sums are wired before the statistics, because every formula that is wired
    // below reads one of them through M.
    for (int kind = 0; kind < Modifiers::ModifierTypesCount; ++kind) {
        _finalModifications[kind]->ResetDependencies({
            &_latestStats->GetModificationObservable(ModifyType{kind}),
            &_latestStats->GetPerkModificationObservable(ModifyType{kind}),
            &_modifiers[kind],
        });
    }
    // In stat order, so that each formula's final inputs are wired before it; NotUsed stays 0.
    for (const Stat stat : engine::EnumValues<Stat>()) {
        if (stat == Stat::NotUsed)
            continue;
        FinalStatRecorder recorder{*this, {}};
        // Run for its reads alone; the number it returns means nothing here.
        FinalValueOf(stat, recorder);
        _values[engine::ToInt(stat)]->ResetDependencies(recorder.dependencies);
    }
}

IObservableIntegralValue<int>& CharacterFinalStats::GetValue(Stat stat)
{
    CheckWiring();
    // Rewiring resets the dependencies of this same cell and does not replace it, so a reference
    // kept by a caller stays valid for the life of this object.
    return *_values.at(engine::ToInt(stat));
}

int CharacterFinalStats::GetFinalValue(ModifyType type)
{
    // A kind bound to a statistic gives the whole formula's result, not its bare modification sum.
    if (const std::optional<Stat> stat = CharacterStats::ModifyTypeToStatBinding.Find(type))
        return GetValue(*stat).Value();
    // Guards the array index below against values that are no modifier kind.
    if (!Modifiers::IsKind(type))
        return 0;
    return _finalModifications[engine::ToInt(type)]->Value();
}

int CharacterFinalStats::GetPrimaryValue(Primary primary)
{
    return GetValue(CharacterStats::PrimaryToStatBinding[primary]).Value();
}

int CharacterFinalStats::GetSkill(Skill skill)
{
    return GetValue(CharacterStats::SkillToStatValueBinding[skill]).Value();
}

void CharacterFinalStats::ApplyModifiers(const Modifiers& modifiers)
{
    // The cells may still hang on a role that has since been replaced and freed; the new one is wired first.
    CheckWiring();
    // Every kind is set, including those whose sum is now 0, so a modification from an earlier
    // call does not linger.
    for (int kind = 0; kind < Modifiers::ModifierTypesCount; ++kind)
        _modifiers[kind].Set(modifiers[kind]);
}

int CharacterFinalStats::MaxCarryWeight()
{
    // A fifth above the carry weight: 48000 becomes 57600. Multiplying before dividing keeps the
    // integer result from losing the fraction.
    return std::max(5000, CarryWeight() * 120 / 100);
}

} // namespace Zelk
