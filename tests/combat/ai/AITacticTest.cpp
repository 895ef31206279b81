/*
 * Checks the limits and small sums behind an AI tactic, then how a tactic is read from a
 * character. The table tests call plain functions and need no scene. The fixture builds an object
 * with a CharacterComponent and attaches a Character, whose keywords the AITactic constructor
 * turns into modes. The last test does the same with the raider records of the game's content.
 */
#include "combat/ai/AITactic.h"
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "foundation/entities/Entity.h"
#include "foundation/resources/ResourceManager.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <set>

namespace Zelk::test {
namespace {

using ShotMode = AITactic::ShotMode;
using HealMode = AITactic::HealMode;
using RetreatMode = AITactic::RetreatMode;

TEST(AITacticTables, EachModeHasItsLimitAndUnknownValuesTakeTheDefault)
{
    EXPECT_FLOAT_EQ(AITactic::MaxFriendlyFire(ShotMode::NotAlwaysCareful), 0.25f);
    EXPECT_FLOAT_EQ(AITactic::MaxFriendlyFire(ShotMode::AlwaysCareful), 0.1f);
    EXPECT_FLOAT_EQ(AITactic::MaxFriendlyFire(ShotMode::Rash), 1.0f);
    EXPECT_FLOAT_EQ(AITactic::MaxFriendlyFire(ShotMode::Safe), 0.01f);
    // A cast makes a value outside the enum. It gets 0.1, the limit of AlwaysCareful, and not the
    // 0.25 of the mode that a character without keywords has.
    EXPECT_FLOAT_EQ(AITactic::MaxFriendlyFire(static_cast<ShotMode>(7)), 0.1f);

    // These limits run from 0 to 100, unlike the fractions of one above.
    EXPECT_FLOAT_EQ(AITactic::HealThreshold(HealMode::HealInjured), 50);
    EXPECT_FLOAT_EQ(AITactic::HealThreshold(HealMode::HealAtDeath), 25);
    EXPECT_FLOAT_EQ(AITactic::HealThreshold(HealMode::HealAny), 75);
    EXPECT_FLOAT_EQ(AITactic::HealThreshold(HealMode::Never), 0);
    EXPECT_FLOAT_EQ(AITactic::HealThreshold(static_cast<HealMode>(-1)), 50);

    EXPECT_FLOAT_EQ(AITactic::RetreatThreshold(RetreatMode::None), 0);
    EXPECT_FLOAT_EQ(AITactic::RetreatThreshold(RetreatMode::RetreatInjured), 50);
    EXPECT_FLOAT_EQ(AITactic::RetreatThreshold(RetreatMode::RetreatAnyInjured), 75);
    EXPECT_FLOAT_EQ(AITactic::RetreatThreshold(RetreatMode::RetreatAtDeath), 25);
}

TEST(AITacticTables, AnAttackCostOfNothingNeitherDividesNorLeavesPointsOver)
{
    struct Case {
        int ap;
        int cost;
        int attacks;
        bool spare;
    };
    // Eleven points at a cost of 5 buy two attacks and leave 1 over; three points at a cost of 4
    // buy none and are all spare. A cost of 0 would divide by zero, and 10 / -2 would give a
    // negative count, so both must answer 0 attacks and nothing spare.
    for (const auto& [ap, cost, attacks, spare] : {Case{10, 5, 2, false}, Case{11, 5, 2, true}, Case{3, 4, 0, true},
                                                   Case{10, 0, 0, false}, Case{10, -2, 0, false}}) {
        EXPECT_EQ(AttacksBought(ap, cost), attacks) << ap << " / " << cost;
        EXPECT_EQ(LeavesSpareAP(ap, cost), spare) << ap << " % " << cost;
    }
    EXPECT_FLOAT_EQ(HealthPercent(5, 10), 50.0f);
    // A maximum of zero must give 0 percent instead of a division by zero.
    EXPECT_FLOAT_EQ(HealthPercent(5, 0), 0.0f);
}

TEST(AITacticTables, BareHandsSwapToTheSecondOnEqualAttacksAndToTheFirstOtherwise)
{
    struct Case {
        int ap;
        int cost0;
        int cost1;
        int active;
        bool swap;
    };
    // Whole attacks are compared, not costs. Nine points buy three attacks at 3 with either hand,
    // and the tie goes to the second, so hand 0 swaps and hand 1 stays. At costs 3 and 4 it is
    // three against two, and the first hand is kept or taken back. Two free hands tie at zero.
    for (const auto& [ap, cost0, cost1, active, swap] : {
             Case{9, 3, 3, 0, true},
             Case{9, 3, 3, 1, false},
             Case{9, 3, 4, 1, true},
             Case{9, 3, 4, 0, false},
             // A hand that costs nothing buys no attack; it neither divides nor wins.
             Case{9, 0, 3, 0, false},
             Case{9, 0, 0, 0, true},
         })
        EXPECT_EQ(SwitchUnarmedHand(ap, cost0, cost1, active), swap)
            << ap << " AP, costs " << cost0 << " and " << cost1 << ", hand " << active;
}

class AITacticTest : public GameTest {
protected:
    AITacticTest()
    {
        // Member initialisers run before this body, so the character exists by the time it is
        // attached.
        person = Build(R"({"name": "Raider", "components": {"CharacterComponent": {}}})")
                     ->GetComponent<CharacterComponent>();
        person->SetEntity(character);
    }

    Shared<Character> character = MakeCharacter();
    Ref<CharacterComponent> person;
};

TEST_F(AITacticTest, TheTacticIsReadFromTheKeywordsAndMissingOrBrokenOnesReadAsTheFirstMember)
{
    const AITactic plain(*person);
    EXPECT_EQ(plain.shotMode, ShotMode::NotAlwaysCareful);
    EXPECT_EQ(plain.retreatMode, RetreatMode::None);
    EXPECT_EQ(plain.attackMode, AITactic::AttackMode::CloseTarget);
    EXPECT_EQ(plain.healMode, HealMode::HealInjured);

    // Keywords hold the enum's number as text: "2" is Rash, "3" RetreatAtDeath, "1" InjuredTarget.
    // The word "careful" is no number, so healing falls back to the first member and a warning
    // names the keyword.
    character->AddKeyValue("__AI_TACTIC_SHOT_MODE", "2");
    character->AddKeyValue("__AI_TACTIC_RETREAT_MODE", "3");
    character->AddKeyValue("__AI_TACTIC_ATTACK_MODE", "1");
    character->AddKeyValue("__AI_TACTIC_HEAL_MODE", "careful");
    // The modes are read at construction, so the new keywords need a new tactic.
    const AITactic read(*person);
    EXPECT_EQ(read.shotMode, ShotMode::Rash);
    EXPECT_EQ(read.retreatMode, RetreatMode::RetreatAtDeath);
    EXPECT_EQ(read.attackMode, AITactic::AttackMode::InjuredTarget);
    EXPECT_EQ(read.healMode, HealMode::HealInjured);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("__AI_TACTIC_HEAL_MODE")));
}

TEST_F(AITacticTest, TheRaidersOfTheContentShowEveryMemberOfEveryTactic)
{
    const auto text = ResourceManager::Load<engine::TextAsset>("Entities/Character/Raiders", ".json");
    ASSERT_TRUE(text);
    std::set<int> shot;
    std::set<int> retreat;
    std::set<int> attack;
    std::set<int> heal;
    const Json records = Json::Parse(text->Text());
    // One record adds one value to each set, so fewer than four could not fill them.
    ASSERT_GE(records.Size(), 4u);
    for (const Json& record : records.Items()) {
        const Shared<Character> raider = Entity::Load(record).As<Character>();
        ASSERT_TRUE(raider) << record.ToString();
        // The component is shared by all records; the raider must be attached before the tactic is
        // built from it.
        person->SetEntity(raider);
        const AITactic tactic(*person);
        shot.insert(engine::ToInt(tactic.shotMode));
        retreat.insert(engine::ToInt(tactic.retreatMode));
        attack.insert(engine::ToInt(tactic.attackMode));
        heal.insert(engine::ToInt(tactic.healMode));
    }
    // Sets drop duplicates, and equality fails both for a value that no raider uses and for one
    // outside 0 to 3.
    const std::set<int> all{0, 1, 2, 3};
    EXPECT_EQ(shot, all);
    EXPECT_EQ(retreat, all);
    EXPECT_EQ(attack, all);
    EXPECT_EQ(heal, all);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // A broken keyword would read as member 0 and slip through the sets; its warning gives it
    // away.
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("__AI_"))));
}

} // namespace
} // namespace Zelk::test
