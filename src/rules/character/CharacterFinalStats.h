#pragma once

#include "rules/stats/CharacterProtoStats.h"

namespace Zelk {

/// Whoever can give the points layer of a character.
class ICharacterProtoStatsProvider {
public:
    /// Null while there is none.
    virtual CharacterProtoStats* GetProtoStats() = 0;

protected:
    virtual ~ICharacterProtoStatsProvider() = default;
};

/// The statistics of a character as the rules read them: the points layer, the final primaries and every
/// modification. Each value is recomputed the moment one of its inputs changes, and reading never computes.
class CharacterFinalStats {
public:
    using Points = CharacterProtoStats::Points;
    using Cell = CharacterProtoStats::DependentObservableValue;

    static constexpr int MinStat = 1;
    static constexpr int MaxStat = 11;
    static constexpr int MinSkill = 1;
    static constexpr int MaxSkill = 199;

    explicit CharacterFinalStats(ICharacterProtoStatsProvider& provider);
    ~CharacterFinalStats();

    /// Wires the values to the points layer first, when that has changed.
    IObservableIntegralValue<int>& GetValue(Stat stat);
    /// A statistic's value for a kind that has one; else the kind's modification sum.
    int GetFinalValue(ModifyType type);
    int GetPrimaryValue(Primary primary);
    int GetSkill(Skill skill);

    /// The per-tick modifications become the sums of the accumulator.
    void ApplyModifiers(const Modifiers& modifiers);

    static int ClampStat(int value) { return engine::Clamp(value, MinStat, MaxStat); }
    static int ClampSkill(int value) { return engine::Clamp(value, MinSkill, MaxSkill); }

    /// Grams.
    int MaxCarryWeight();
    // No statistic exists for these kinds: they are their modification sums.
    int FireResistance() const { return _finalModifications[engine::ToInt(ModifyType::FireResistance)]->Value(); }
    int DamageThresholdShield() const
    {
        return _finalModifications[engine::ToInt(ModifyType::DamageThresholdShield)]->Value();
    }

#define ZELK_FINAL_STAT(Name)                                                                                          \
    int Name()                                                                                                         \
    {                                                                                                                  \
        return GetValue(Stat::Name).Value();                                                                           \
    }
    ZELK_FINAL_STAT(Strength)
    ZELK_FINAL_STAT(Perception)
    ZELK_FINAL_STAT(Endurance)
    ZELK_FINAL_STAT(Charisma)
    ZELK_FINAL_STAT(Intelligence)
    ZELK_FINAL_STAT(Agility)
    ZELK_FINAL_STAT(Luck)
    ZELK_FINAL_STAT(SmallGuns)
    ZELK_FINAL_STAT(BigGuns)
    ZELK_FINAL_STAT(AutomaticFirearms)
    ZELK_FINAL_STAT(Unarmed)
    ZELK_FINAL_STAT(MeleeWeapons)
    ZELK_FINAL_STAT(Throwing)
    ZELK_FINAL_STAT(FirstAid)
    ZELK_FINAL_STAT(Crafting)
    ZELK_FINAL_STAT(Sneak)
    ZELK_FINAL_STAT(Lockpick)
    ZELK_FINAL_STAT(Steal)
    ZELK_FINAL_STAT(Alertness)
    ZELK_FINAL_STAT(Science)
    ZELK_FINAL_STAT(Speech)
    ZELK_FINAL_STAT(Barter)
    ZELK_FINAL_STAT(Gambling)
    ZELK_FINAL_STAT(Outdoorsman)
    ZELK_FINAL_STAT(ActionPoints)
    ZELK_FINAL_STAT(ArmorClass)
    ZELK_FINAL_STAT(CarryWeight)
    ZELK_FINAL_STAT(CriticalChance)
    ZELK_FINAL_STAT(DamageResistance)
    ZELK_FINAL_STAT(DamageResistanceHead)
    ZELK_FINAL_STAT(DamageResistanceShield)
    ZELK_FINAL_STAT(DamageThreshold)
    ZELK_FINAL_STAT(DamageThresholdHead)
    ZELK_FINAL_STAT(HealingRate)
    ZELK_FINAL_STAT(HitPoints)
    ZELK_FINAL_STAT(MeleeDamage)
    ZELK_FINAL_STAT(ToxicResistance)
    ZELK_FINAL_STAT(RadiationResistance)
    ZELK_FINAL_STAT(Sequence)
    ZELK_FINAL_STAT(SkillRate)
    ZELK_FINAL_STAT(Level)
#undef ZELK_FINAL_STAT

private:
    friend struct FinalStatReader;
    friend struct FinalStatRecorder;

    void CheckWiring();
    void Rewire();

    ICharacterProtoStatsProvider& _baseProvider;
    /// Reads as null once that layer is gone, so that a new one in its memory is wired too.
    Ref<CharacterProtoStats> _latestStats;
    std::array<Points, Modifiers::ModifierTypesCount> _modifiers;
    std::array<std::unique_ptr<Cell>, Modifiers::ModifierTypesCount> _finalModifications;
    std::array<std::unique_ptr<Cell>, CharacterStats::StatCount> _values;
};

} // namespace Zelk
