/*
 * Checks how the final statistics are computed from the role's points, its perks and the
 * modifications of a tick, and that they stay within their ranges. A change in one input has to
 * reach the statistics that depend on it and their subscribers. The values are wired to the role
 * when a statistic is read, so after a change of role the next read has to let go of the old one
 * and follow the new one.
 */
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class FinalStatsTest : public test::GameTest {
protected:
    /// Applies one pass of per-tick modifications.
    void Apply(std::initializer_list<Modifier> modifications)
    {
        Modifiers modifiers;
        modifiers.AddRange(modifications);
        // One pass replaces the one before and does not add to it, so a test can apply one case
        // after another without clearing in between.
        stats.ApplyModifiers(modifiers);
    }

    // Must be declared before the two references, which are taken from it. They are bound once, so
    // tests that give the character another role do not use points afterwards.
    Shared<Character> character = test::MakeCharacter();
    CharacterFinalStats& stats = character->Stats();
    CharacterProtoStats& points = character->ProtoStats();
};

TEST_F(FinalStatsTest, AnAverageCharacterHasTheValuesOfTheRules)
{
    std::vector<int> values;
    for (const Stat stat : engine::EnumValues<Stat>())
        values.push_back(stats.GetValue(stat).Value());
    // The values stand in the order of the Stat enumeration, so a statistic inserted into it
    // shifts the ones that follow.
    EXPECT_THAT(values, testing::ElementsAreArray({5,  5,  5,  5,  5,  5,  5,  30, 15, 15, 60, 45, 20,    40,
                                                   25, 30, 25, 30, 25, 35, 35, 30, 10, 20, 7,  5,  48000, 6,
                                                   0,  0,  0,  0,  0,  25, 31, 1,  20, 15, 10, 15, 0,     1}));
    // A fifth above the carry weight of 48000.
    EXPECT_EQ(stats.MaxCarryWeight(), 57600);

    points.GetBaseObservable(Stat::Level).Set(3);
    // Each level above the first adds 3 hit points at Endurance 5: 31 + 2 × 3 = 37.
    EXPECT_EQ(stats.HitPoints(), 37);
}

TEST_F(FinalStatsTest, ValuesStayInTheirRanges)
{
    using enum ModifyType;
    // Mostly sums that overshoot a limit: 5 + 9 = 14 is cut to 11, and 5 - 7 = -2 is raised to 1.
    // Armor class is the exception, since 5 - 30 = -25 is kept as it is.
    const std::tuple<ModifyType, int, Stat, int> cases[] = {
        {Strength, 9, Stat::Strength, 11},
        {Strength, -7, Stat::Strength, 1},
        {SmallGuns, 220, Stat::SmallGuns, 199},
        {SmallGuns, -40, Stat::SmallGuns, 1},
        {CarryWeight, -60000, Stat::CarryWeight, 5000},
        {HealingRate, -30, Stat::HealingRate, 0},
        {ToxicResistance, 80, Stat::ToxicResistance, 100},
        {CriticalChance, -20, Stat::CriticalChance, 1},
        {ArmorClass, -30, Stat::ArmorClass, -25},
    };
    for (const auto& [kind, amount, stat, expected] : cases) {
        Apply({{kind, amount}});
        EXPECT_EQ(stats.GetValue(stat).Value(), expected) << engine::EnumName(kind);
    }
    Apply({{ModifyType::CarryWeight, -60000}});
    // The maximum is taken from the carry weight after its limit: 5000 and a fifth more.
    EXPECT_EQ(stats.MaxCarryWeight(), 6000);
}

TEST_F(FinalStatsTest, OneChangedInputRecomputesEverythingThatDependsOnIt)
{
    std::vector<int> heard;
    // Subscribing does not call back with the current value; the list below holds nothing but the
    // later change. The subscription has to be kept in a variable while the changes run.
    const Subscription subscription =
        stats.GetValue(Stat::ActionPoints).Subscribe(this, [&](int value) { heard.push_back(value); });

    Apply({{ModifyType::Agility, 2}});
    EXPECT_EQ(stats.Agility(), 7);
    EXPECT_EQ(stats.ArmorClass(), 7);
    EXPECT_EQ(stats.Sequence(), 12);
    EXPECT_EQ(stats.SmallGuns(), 38);
    // One change of Agility gives exactly one notification, with the finished value and no step
    // between.
    EXPECT_THAT(heard, testing::ElementsAre(8));

    // The role's permanent modifications and the perks act on the same sums.
    points.PerksObservable.Add(Perk::SP_HP);
    // The perk adds 10 hit points and one action point, while the Agility of 7 from the pass above
    // still counts.
    EXPECT_EQ(stats.HitPoints(), 41);
    EXPECT_EQ(stats.ActionPoints(), 9);
}

TEST_F(FinalStatsTest, ANewRoleIsWiredOnTheNextRead)
{
    int heard = 0;
    const Subscription subscription = stats.GetValue(Stat::Strength).Subscribe(this, [&](int value) { heard = value; });

    // Holds the old role alive after the swap, so that it can still be changed below to show that
    // nobody listens to it.
    const Shared<CharacterProto> old = character->CharProto();
    const Shared<CharacterProto> stronger = test::MakeRole();
    stronger->Stats.SetPrimaryValue(Primary::Strength, 8);
    character->SetCharProto(stronger);
    // This read comes before the check of heard, because the new role is taken up by reading; the
    // subscription from before the swap carries over.
    EXPECT_EQ(stats.Strength(), 8);
    EXPECT_EQ(heard, 8);
    EXPECT_EQ(stats.CarryWeight(), 72000);

    old->Stats.SetPrimaryValue(Primary::Strength, 2);
    EXPECT_EQ(stats.Strength(), 8);
}

TEST_F(FinalStatsTest, ARoleThatIsGoneIsLetGoBeforeTheNextSums)
{
    // Wired to a role of its own, which goes when a new one takes its place.
    EXPECT_EQ(stats.ArmorClass(), 5);
    character->SetCharProto(test::MakeRole());
    character->SetStunLeft(1);
    EXPECT_NO_THROW(character->Tick(0));
    // 5 less the 20 that a stun takes, so the tick worked on the new role.
    EXPECT_EQ(stats.ArmorClass(), -15);
}

TEST_F(FinalStatsTest, KindsWithoutAStatisticAreTheirSums)
{
    // They are read without wiring: before any statistic is read they are 0.
    EXPECT_EQ(stats.FireResistance(), 0);
    // Luck does have a statistic, so here the result is that statistic's value and not a bare sum
    // of modifications, which would be 0.
    EXPECT_EQ(stats.GetFinalValue(ModifyType::Luck), 5);
    Apply({{ModifyType::FireResistance, 15}, {ModifyType::DamageThresholdShield, 3}, {ModifyType::None, 9}});
    EXPECT_EQ(stats.GetFinalValue(ModifyType::FireResistance), 15);
    EXPECT_EQ(stats.DamageThresholdShield(), 3);
    // The 9 given to None was passed in on purpose and is ignored.
    EXPECT_EQ(stats.GetFinalValue(ModifyType::None), 0);
    EXPECT_EQ(stats.GetFinalValue(ModifyType::Luck), 5);
    EXPECT_EQ(stats.GetSkill(Skill::NoUse), 0);
}

} // namespace
