/*
 * Checks what one Tick does to a character: which conditions move with time, and how stun, guard,
 * perks and blindness feed into the final statistics. Most tests call Tick(0), which redoes the
 * per-tick work without letting time pass. Where a modification is a share of a statistic, it
 * reads the value left by the tick before, so several ticks in a row are needed to see it settle.
 */
#include "engine/core/Json.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using Caps = Character::CharacterCaps;

namespace {

class CharacterTickTest : public test::GameTest {
protected:
    /// The final values of a statistic after each of a few ticks.
    std::vector<int> OverTicks(Stat stat, int ticks)
    {
        // Collects one value per tick, since a share of the previous value changes from tick to
        // tick before it settles.
        std::vector<int> values;
        for (int tick = 0; tick < ticks; ++tick) {
            player->Tick(0);
            values.push_back(player->Stats().GetValue(stat).Value());
        }
        return values;
    }

    // The armor class without the part that comes from Agility, so that a test can change Agility
    // and still compare only what the modifiers add.
    int ArmorClassSum()
    {
        player->UpdateModifiers();
        return player->Stats().ArmorClass() - player->Stats().Agility();
    }

    Shared<Character> player = test::MakeCharacter(Caps::Player);
};

TEST_F(CharacterTickTest, OnlyThePartysConditionsMoveWithTime)
{
    const Json risky = Json::Parse(R"({"drugRisk": "10", "alocRisk": "10"})");
    const Shared<Character> stranger = test::MakeCharacter();
    for (const Shared<Character>& character : {player, stranger}) {
        character->DrugAddiction()->Deserialize(risky);
        // Time passes in whole milliseconds, cut down at each tick: 1.5 ms counts as 1 and 0.9 ms
        // as 0, so the risk goes from 10 to 9. Carrying the fractions over would give 8.
        character->Tick(0.0015f);
        character->Tick(0.0009f);
    }
    EXPECT_EQ(player->DrugAddiction()->RiskTime(), 9);
    EXPECT_EQ(stranger->DrugAddiction()->RiskTime(), 10);

    // A stranger's conditions stand still, but still act on it.
    stranger->Rolling()->Bulk(45);
    stranger->Tick(0);
    EXPECT_EQ(stranger->Stats().Strength(), 6);
}

TEST_F(CharacterTickTest, StunAndGuardSetTheArmorClass)
{
    player->SetStunLeft(1);
    player->SetSaveAP(3);
    // The stun replaces the guard and is not summed with it, which would give -17.
    EXPECT_EQ(ArmorClassSum(), -20);

    player->SetStunLeft(0);
    EXPECT_EQ(ArmorClassSum(), 3);

    player->SetSaveAP(0);
    player->SetAP(3);
    player->ProtoStats().SetPrimaryValue(Primary::Agility, 7);
    player->ProtoStats().PerksObservable.Add(Perk::SP_MeleeAC);
    EXPECT_EQ(player->Stats().ActionPoints(), 8);
    // The bonus equals the action points already used: a maximum of 8 less the 3 left gives 5.
    // Agility is raised to 7 first, which is what makes the maximum 8.
    EXPECT_EQ(ArmorClassSum(), 5);
}

TEST_F(CharacterTickTest, DiseasesAndBonusesTakeTheirShareOfLastTicksValue)
{
    // A melee damage of 10 without the perk: Strength 10 gives 5, and five more from a passive perk.
    player->ProtoStats().SetPrimaryValue(Primary::Strength, 10);
    player->ProtoStats().PerksObservable.Add(Perk::SP_DOG_Damage);
    player->Tick(0);
    ASSERT_EQ(player->Stats().MeleeDamage(), 10);
    player->ProtoStats().PerksObservable.Add(Perk::SP_MeleeAddDamge);
    // The perk adds half of the last value, rounded down, to the plain 10: 10 + 5 = 15, 10 + 7 =
    // 17, 10 + 8 = 18, 10 + 9 = 19, and half of 19 is 9 again, so it stays there.
    EXPECT_THAT(OverTicks(Stat::MeleeDamage, 5), testing::ElementsAre(15, 17, 18, 19, 19));

    // 100 hit points without the disease: Endurance 5, Strength 10, level 14 gives 10 + 10 + 16 + 3 × 13 = 75.
    player->ProtoStats().GetBaseObservable(Stat::Level).Set(14);
    player->ProtoStats().PerksObservable.Add(Perk::SP_DOG_HP);
    player->ProtoStats().PerksObservable.Add(Perk::SP_HP);
    ASSERT_EQ(player->Stats().HitPoints(), 100);
    player->ProtoStats().PerksObservable.Add(Perk::NPC_Disease1_2);
    // The disease takes a fifth of the last value from 100: 100 - 20 = 80, 100 - 16 = 84, then a
    // fifth of 84 cut to 16 gives 84 again.
    EXPECT_THAT(OverTicks(Stat::HitPoints, 3), testing::ElementsAre(80, 84, 84));
}

TEST_F(CharacterTickTest, BlindnessEasesInItsLastTwelveHours)
{
    const std::tuple<std::int64_t, int> cases[] = {
        {13 * WorldTime::HourInMs, 1}, {11 * WorldTime::HourInMs, 3}, {0, 5}, {-1, 5}};
    for (const auto& [left, perception] : cases) {
        test::SetWorldTime(WorldTime::DayInMs);
        // BlindLeft holds the world time at which the blindness ends, not a duration, so the clock
        // is set first and the remaining time is added to it. At the very end, with 0 left,
        // Perception is already back to 5.
        player->BlindLeft().Set(WorldTime::DayInMs + left);
        player->Tick(0);
        EXPECT_EQ(player->Stats().Perception(), perception) << left;
    }
}

TEST_F(CharacterTickTest, HealingBeyondTheDamageIsForgottenAfterTheTick)
{
    // Negative damage is healing beyond full health. Without the reset it would soak up the next
    // hit.
    player->ReceivedDamage.Set(-7);
    player->Tick(0);
    EXPECT_EQ(player->ReceivedDamage.Value(), 0);
}

} // namespace
