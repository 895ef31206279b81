/*
 * Runs the player's conditions against a world clock that the tests set by hand: radiation,
 * poison, hunger, rolling, addictions, hallucinations and lasting perks. Some conditions advance
 * only in a Tick, which compares the clock with their stored process time; others work out their
 * level straight from the clock. A test therefore moves the time first, then ticks or refreshes
 * the modifiers, and last reads values, levels or sums. Process times are absolute world times in
 * milliseconds, and -1 means that nothing is pending.
 */
#include "engine/core/Json.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/conditions/PerkEffect.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using Caps = Character::CharacterCaps;

namespace {

constexpr std::int64_t Minute = WorldTime::MinuteInMs;
constexpr std::int64_t Hour = WorldTime::HourInMs;
constexpr std::int64_t Day = WorldTime::DayInMs;
/// A time well after the epoch, so that no timer lies in the past by accident.
constexpr std::int64_t Start = 100 * Day;

class ConditionsTest : public test::GameTest {
protected:
    // Sets the clock before the character is made, so that whatever reads the time during its
    // creation already sees the start of the test.
    static Shared<Character> PlayerAt(std::int64_t time)
    {
        test::SetWorldTime(time);
        return test::MakeCharacter(Caps::Player);
    }

    void At(std::int64_t time) { test::SetWorldTime(time); }
    /// Hunger rises over long spans and would weaken the player; unless asked, it is kept away.
    void TickAt(std::int64_t time, bool keepFed = true)
    {
        // The clock comes first, because the reset of hunger and the tick that follow both have to
        // happen at the new time.
        At(time);
        if (keepFed)
            hunger.Reset();
        player->Tick(0);
    }
    int Sum(ModifyType type)
    {
        // Refreshes the modifiers without a tick, then subtracts the value of a fresh, average
        // character. What remains is the change made by conditions, perks and altered points.
        player->UpdateModifiers();
        return player->Stats().GetFinalValue(type) - test::MakeCharacter()->Stats().GetFinalValue(type);
    }

    // Comes before the references, which point at conditions that this character owns.
    Shared<Character> player = PlayerAt(Start);
    Radiation& radiation = *player->Radiation();
    Toxic& toxic = *player->Toxic();
    HungerAddiction& hunger = *player->HungerAddiction();
};

TEST_F(ConditionsTest, TheDoseDecidesTheWaitTheHarmAndTheLevel)
{
    // Dose, wait until the next processing, damage and level. 1449 and 1450 lie on either side of
    // a limit: the damage stays 20, but the wait drops from 3 hours to 20 minutes.
    const std::tuple<float, std::int64_t, int, ConditionLevel> cases[] = {
        {150, 24 * Hour, 0, ConditionLevel::Warning},      {600, 12 * Hour, 15, ConditionLevel::Warning},
        {1449, 3 * Hour, 20, ConditionLevel::Critical},    {1450, 20 * Minute, 20, ConditionLevel::Critical},
        {1500, 20 * Minute, 20, ConditionLevel::Critical},
    };
    // Strong enough that even the worst sickness leaves more hit points than a processing takes.
    player->ProtoStats().SetPrimaryValue(Primary::Strength, 10);
    player->ProtoStats().SetPrimaryValue(Primary::Endurance, 10);
    for (const auto& [dose, wait, damage, level] : cases) {
        // Clears the damage of the case before, so that each one is measured from 0.
        player->RestoreHealth();
        // Setting the timer to Start makes the processing due at once in the tick below, which
        // then sets the next time counted from there.
        radiation.Deserialize(
            Json::Parse(fmt::format(R"({{"radiation": "{}", "radiationTimer": "{}"}})", dose, Start)));
        TickAt(Start);
        EXPECT_EQ(player->ReceivedDamage.Value(), damage) << dose;
        EXPECT_EQ(radiation.ProcessTime(), Start + wait) << dose;
        EXPECT_EQ(radiation.LevelObservable.Value(), engine::ToInt(level)) << dose;
    }
    // The dose of 150 processes as the first band, which weakens.
    radiation.Deserialize(Json::Parse(fmt::format(R"({{"radiation": "150", "radiationTimer": "{}"}})", Start)));
    TickAt(Start);
    // The number in the state is the upper limit of its band, so a dose of 150 belongs to
    // State_300.
    EXPECT_EQ(radiation.radState(), Radiation::State::State_300);
    player->UpdateModifiers();
    EXPECT_EQ(player->Stats().Strength(), 9);
}

// A save's dose may be "inf", which no band's limit is above, or "nan", which is no dose at all.
TEST_F(ConditionsTest, ADoseBeyondEveryBandIsTheWorstAndOneThatIsNoNumberIsNone)
{
    player->ProtoStats().SetPrimaryValue(Primary::Endurance, 10);
    for (const auto& [dose, state] :
         {std::pair{"inf", Radiation::State::State_Max}, std::pair{"nan", Radiation::State::State_None}}) {
        radiation.Deserialize(
            Json::Parse(fmt::format(R"({{"radiation": "{}", "radiationTimer": "{}"}})", dose, Start)));
        TickAt(Start);
        EXPECT_EQ(radiation.radState(), state) << dose;
    }
    // Checked after the last case, "nan", whose dose must have become 0 and not stayed as a value
    // that no comparison matches.
    EXPECT_EQ(radiation.Value(), 0);
}

TEST_F(ConditionsTest, ARisingDoseBringsTheProcessingForwardAndNeverPutsItOff)
{
    radiation.Apply(200, 1500);
    // The reference for what follows: a dose of 200 alone waits a full day.
    ASSERT_EQ(radiation.ProcessTime(), Start + 24 * Hour);
    At(Start + Hour);
    radiation.Apply(500, 1500);
    // The dose is now 700, whose wait is 12 hours. Counted from the present hour that gives 13,
    // earlier than the 24 already set, so the earlier time wins.
    EXPECT_EQ(radiation.ProcessTime(), Start + 13 * Hour);
    radiation.Apply(0, 100);
    // The limit of 100 given with this intake is below the 700 already present and does not pull
    // it down.
    EXPECT_EQ(radiation.Value(), 700);
    EXPECT_TRUE(radiation.Got());

    // Nothing but the player carries a dose.
    player->Caps.Set(Caps::TeamMate);
    player->Tick(0);
    // Losing the role of player clears the dose at the next tick, not at the moment Caps changes.
    EXPECT_EQ(radiation.Value(), 0);
    EXPECT_FALSE(radiation.Active());
}

TEST_F(ConditionsTest, PoisonHurtsByTheHourUntilItIsGone)
{
    toxic.Apply(150);
    ASSERT_EQ(toxic.ProcessTime(), Start + Hour);
    // Lowered by hand, so that finding it raised below can only come from the processing.
    toxic.SetGot(false);

    TickAt(Start + Hour);
    EXPECT_EQ(player->ReceivedDamage.Value(), 9);
    // One processing takes 100 from the dose of 150 and sets the next an hour later.
    EXPECT_EQ(toxic.Value(), 50);
    EXPECT_TRUE(toxic.Got());
    EXPECT_EQ(toxic.ProcessTime(), Start + 2 * Hour);

    TickAt(Start + 2 * Hour);
    // The remaining 50 runs out without further damage, and the condition ends.
    EXPECT_EQ(player->ReceivedDamage.Value(), 9);
    EXPECT_EQ(toxic.Value(), 0);
    EXPECT_FALSE(toxic.Active());
}

TEST_F(ConditionsTest, PoisonAtItsMostHastensAndHealsThoseWhoThriveOnIt)
{
    toxic.Apply(2000, 1000);
    for (int more = 0; more < 3; ++more)
        toxic.Apply(10, 1000);
    // Four intakes met the limit of 1000, the first by overshooting it, and each brought the
    // processing one minute forward.
    EXPECT_EQ(toxic.ProcessTime(), Start + Hour - 4 * Minute);

    // More damage than the character has hit points, so that the healing of 60 is not cut short by
    // running out of damage to heal.
    player->ReceivedDamage.Set(100);
    player->ProtoStats().PerksObservable.Add(Perk::SP_ToxicHeal);
    TickAt(toxic.ProcessTime());
    EXPECT_EQ(player->ReceivedDamage.Value(), 40);
}

TEST_F(ConditionsTest, HungerCatchesUpInWholeHoursAndStarvesSlowly)
{
    const std::tuple<Perk, int> cases[] = {{Perk::None, 400}, {Perk::Glutton, 800}, {Perk::Ascetic, 200}};
    for (const auto& [perk, rise] : cases) {
        hunger.Reset();
        player->ProtoStats().PerksObservable.Clear();
        player->ProtoStats().PerksObservable.Add(perk);
        // The first tick after a reset starts the hourly count, and the next one is measured from
        // it.
        TickAt(Start, false);
        // Four and a half hours later only 4 whole hours count: 4 × 100 = 400, doubled to 800 by
        // Glutton and halved to 200 by Ascetic.
        TickAt(Start + Hour + 3 * Hour + 30 * Minute, false);
        EXPECT_EQ(hunger.Value(), rise) << engine::EnumName(perk);
        // Turns the clock back, so that the reset for the next perk does not happen at the later
        // time.
        At(Start);
    }

    // Two hours at the critical level, then five more in one update: one hit point, and the count starts again.
    hunger.Reset();
    player->ProtoStats().PerksObservable.Clear();
    TickAt(Start, false);
    hunger.SetValue(1500);
    TickAt(Start + 2 * Hour, false);
    EXPECT_EQ(player->ReceivedDamage.Value(), 0);
    TickAt(Start + 7 * Hour, false);
    EXPECT_EQ(player->ReceivedDamage.Value(), 1);
    TickAt(Start + 9 * Hour, false);
    // Two more hours have passed since the count began again, too few for a second hit point.
    EXPECT_EQ(player->ReceivedDamage.Value(), 1);

    player->ProtoStats().SetPrimaryValue(Primary::Endurance, 0);
    EXPECT_EQ(Sum(ModifyType::HealingRate), -1 - 24);
}

TEST_F(ConditionsTest, RollingFadesByADay)
{
    TickAt(Start);
    player->Rolling()->Bulk(41);
    EXPECT_EQ(Sum(ModifyType::Strength), 1);
    TickAt(Start + 4 * Day + 12 * Hour);
    // Half a day does not count: 4 whole days take 4 from 41.
    EXPECT_EQ(player->Rolling()->Value(), 37);
    EXPECT_EQ(player->Rolling()->LevelObservable.Value(), engine::ToInt(ConditionLevel::Normal));
}

TEST_F(ConditionsTest, AnAddictionCravesThenWithdrawsUntilItsEnd)
{
    DrugAddiction& drugs = *player->DrugAddiction();
    drugs.Deserialize(Json::Parse(R"({"drugTimer": "0"})"));
    const std::int64_t hooked = drugs.ProcessTime();
    // Zero is a valid time for a timer and must not be taken for "none", which is -1.
    ASSERT_EQ(hooked, 0);
    drugs.Deserialize(Json::Parse(fmt::format(R"({{"drugTimer": "{}"}})", Start)));

    // Hours since the start, level, and change of Perception. The two do not switch together:
    // Perception drops while the level is still Warning, and it is back at 36 hours while the
    // level is still Critical.
    const std::tuple<std::int64_t, ConditionLevel, int> cases[] = {
        {0, ConditionLevel::Warning, 0},           {12 * Hour, ConditionLevel::Warning, -1},
        {20 * Hour, ConditionLevel::Critical, -1}, {36 * Hour, ConditionLevel::Critical, 0},
        {37 * Hour, ConditionLevel::Normal, 0},
    };
    for (const auto& [after, level, perception] : cases) {
        // No tick is needed here, since the level follows from the clock and the stored start
        // alone.
        At(Start + after);
        EXPECT_EQ(drugs.Level(), level) << after / Hour;
        EXPECT_EQ(Sum(ModifyType::Perception), perception) << after / Hour;
    }

    // A cure works only in the withdrawal.
    At(Start + 6 * Hour);
    drugs.Anti();
    // Six hours in is still the craving, so the cure changes nothing and the timer keeps its
    // start.
    EXPECT_EQ(drugs.ProcessTime(), Start);
    At(Start + 12 * Hour);
    drugs.Anti();
    EXPECT_EQ(drugs.ProcessTime(), -1);
}

TEST_F(ConditionsTest, TheRiskOfAnIntakeGrowsByHalfForEachPendingStep)
{
    DrugAddiction& drugs = *player->DrugAddiction();
    // Final FirstAid 60 takes 3 from the base chance of 7.
    player->ProtoStats().SetSkillBonus(Skill::FirstAid, 20);
    drugs.Bulk(*player);
    EXPECT_EQ(drugs.RiskTime(), 4 * Hour);
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("risk4%")));

    // An hour takes the pending risk from 4 hours to 3, which still counts as one step, so the
    // next chance is 4 × 1.5 = 6.
    player->Tick(3600);
    drugs.Bulk(*player);
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("risk6%")));

    // A risk far beyond any that play can reach is counted in bounded time.
    drugs.Deserialize(Json::Parse(R"({"drugRisk": "9000000000000000000"})"));
    drugs.Bulk(*player);
    EXPECT_EQ(drugs.RiskTime(), 9'000'000'000'000'000'000);
}

TEST_F(ConditionsTest, AHangoverWithdrawsAtOnce)
{
    AlcoholAddiction& alcohol = *player->AlcoholAddiction();
    // Sets the timer so that the craving is already over: the loss of Agility is there in the same
    // millisecond.
    alcohol.SetHangover();
    EXPECT_EQ(alcohol.Level(), ConditionLevel::Warning);
    EXPECT_EQ(Sum(ModifyType::Agility), -1);
    At(Start + 1);
    EXPECT_EQ(alcohol.Level(), ConditionLevel::Critical);
    At(Start + 12 * Hour);
    // The loss of Agility ends at 12 hours sharp, while the level stays Critical beyond that.
    EXPECT_EQ(Sum(ModifyType::Agility), 0);
    EXPECT_EQ(alcohol.Level(), ConditionLevel::Critical);

    // Nothing hooks a team mate.
    player->Caps.Set(Caps::TeamMate);
    player->Tick(0);
    EXPECT_EQ(alcohol.ProcessTime(), -1);
}

TEST_F(ConditionsTest, HallucinationsLastAnHour)
{
    player->Hallucinating()->Bulk();
    EXPECT_EQ(Sum(ModifyType::Agility), 1);
    // The last millisecond still belongs to the hallucination; the level falls back one
    // millisecond later.
    At(Start + Hour);
    EXPECT_EQ(player->Hallucinating()->Level(), ConditionLevel::Warning);
    At(Start + Hour + 1);
    EXPECT_EQ(player->Hallucinating()->Level(), ConditionLevel::Normal);
    EXPECT_EQ(Sum(ModifyType::Agility), 0);
}

TEST_F(ConditionsTest, PerksThatActAllTheTimeApplyFromTheNextTick)
{
    player->ProtoStats().PerksObservable.Add(Perk::LoneWolf);
    player->ProtoStats().PerksObservable.Add(Perk::ChildProdigy);
    // Adding a perk does not start its effect, so this tick has to come before the sums are read.
    player->Tick(0);
    EXPECT_EQ(Sum(ModifyType::CarryWeight), 10000);
    EXPECT_EQ(Sum(ModifyType::Perception), 3);

    player->PerkEffect()->SetSexappeal(-1);
    // Barter -15, and twice the charisma that the mood takes and the perk gives back, and the intelligence.
    EXPECT_EQ(Sum(ModifyType::Barter), -15 + 2 * (-2 + 1) + 1);
}

TEST_F(ConditionsTest, CloseCombatIsGrantedOnceAPerObject)
{
    player->ProtoStats().SetSkillBonus(Skill::Unarmed, 150);
    // The grant happens in the tick, once the skill is high enough, and not when the bonus is set.
    player->Tick(0);
    EXPECT_TRUE(player->HasPerk(Perk::CloseCombat));
    player->ProtoStats().PerksObservable.Remove(Perk::CloseCombat);
    // The skill still qualifies, but the character remembers that the perk was granted, so taking
    // it away is final for this object.
    player->Tick(0);
    EXPECT_FALSE(player->HasPerk(Perk::CloseCombat));
}

} // namespace
