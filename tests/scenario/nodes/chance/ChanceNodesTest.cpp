/*
 * Runs small scripts through the shared node fixture and reads their effect from `trail`, where
 * started actor nodes leave their names. `Ask` gives the answer of a condition as "y" or "n",
 * while `Act` starts the actor "a" once the node lets the script go on. `trail` is not cleared
 * between calls of `Act`, so the tests clear it themselves. Time moves through frames or through a
 * world clock set by hand, and draws go through the engine's one random state.
 */
#include "combat/control/PlayerControl.h"
#include "engine/core/Random.h"
#include "foundation/text/Localization.h"
#include "game/time/WorldTime.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

namespace Zelk {
namespace {

using test::trail;
using testing::ElementsAre;

/// With a player whose primaries, luck among them, are all 5.
class ChanceNodesTest : public test::NodeTest {
protected:
    // The member below is built before this body runs, so the character exists when it is handed
    // over.
    ChanceNodesTest() { test::StandInAsPlayer(player); }

    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
};

TEST_F(ChanceNodesTest, TheDiceTakeThePlayersLuckOff)
{
    // With luck 5 the answer turns between -4 and -5, and a maximum of 1 leaves nothing to chance,
    // so each case has a fixed answer.
    const std::pair<std::string, std::string> cases[] = {
        {R"("class": "DiceNode", "max": 1, "value": -4)", "y"},
        {R"("class": "DiceNode", "max": 1, "value": -5)", "n"},
        {R"("class": "DiceNode")", "y"},
        {R"("class": "HasRandomDiceNode", "dice": 0)", "n"},
        {R"("class": "HasRandomDiceNode", "dice": 100)", "y"},
    };
    // One lucky draw could hide a wrong bound; twenty rounds make that unlikely.
    for (int round = 0; round < 20; ++round) {
        for (const auto& [keys, answer] : cases)
            EXPECT_EQ(Ask(keys), answer) << keys;
    }
}

TEST_F(ChanceNodesTest, ARandomNodeStartsExactlyOneChild)
{
    std::map<std::string, int> started;
    for (int round = 0; round < 300; ++round) {
        trail.clear();
        Play(R"({"r": {"class": "RandomNode", "child": ["a", "b", "c"]}, "a": {"class": "ActorNode"},
                 "b": {"class": "ActorNode"}, "c": {"class": "ActorNode"}})",
             owner);
        // One letter proves that one child started, and that letter is then the key to count
        // under.
        ASSERT_EQ(trail.size(), 1u);
        ++started[trail];
    }
    // An even choice gives about 100 starts per child in 300 rounds. The bound of 70 leaves room
    // for chance but still catches a child that is clearly favoured or left out.
    EXPECT_THAT(started, ElementsAre(testing::Pair("a", testing::Gt(70)), testing::Pair("b", testing::Gt(70)),
                                     testing::Pair("c", testing::Gt(70))));
    Play(R"({"r": {"class": "RandomNode"}})", owner);
    // Without children the graph must end instead of staying among the running scripts.
    EXPECT_EQ(Running(), 0);
}

TEST_F(ChanceNodesTest, ARestoredSeedReplaysTheSameDraws)
{
    Act(R"("class": "CreateRandomSeedNode", "key": "_SEED")");
    ASSERT_TRUE(player->HasKey("_SEED"));
    Act(R"("class": "RestoreRandomSeedNode", "key": "_SEED")");
    // The draw moves the random state on, so the second restore has to bring it back for the same
    // number to appear.
    const int first = engine::Random::Range(0, 1'000'000);
    Act(R"("class": "RestoreRandomSeedNode", "key": "_SEED")");
    EXPECT_EQ(engine::Random::Range(0, 1'000'000), first);

    player->AddKeyValue("_SEED", "soon");
    // The whole state is compared, which shows that an unreadable seed neither reseeds nor draws.
    const engine::Random::State before = engine::Random::GetState();
    Act(R"("class": "RestoreRandomSeedNode", "key": "_SEED")");
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_THAT(TakeInfos(), testing::Contains(testing::HasSubstr("\"soon\"")));
    // Four nodes were played without clearing, and the failed restore also let its script go on.
    EXPECT_EQ(trail, "aaaa");
}

TEST_F(ChanceNodesTest, WaitsCountFrameTimeAndAcceptBoundsInEitherOrder)
{
    Act(R"("class": "WaitNode", "waitTime": "0.05")");
    RunFrames(1);
    EXPECT_EQ(trail, "");
    RunFrames(2);
    EXPECT_EQ(trail, "a");

    trail.clear();
    // The swapped bounds mean 1 to 3 seconds: at 0.9 no wait can be over, and at 0.9 + 2.2 = 3.1
    // the longest one is.
    Act(R"("class": "WaitRandomNode", "waitTimeMin": 3, "waitTimeMax": 1)");
    RunSeconds(0.9f);
    EXPECT_EQ(trail, "");
    RunSeconds(2.2f);
    EXPECT_EQ(trail, "a");

    trail.clear();
    Act(R"("class": "DelayNode")");
    EXPECT_EQ(trail, "");
    RunFrames(1);
    EXPECT_EQ(trail, "a");
}

TEST_F(ChanceNodesTest, ABattleWaitCountsGameTime)
{
    test::SetWorldTime(0);
    // The clock counts thousandths of the node's unit, so 10 to 20 becomes 10'000 to 20'000. 9'999
    // is just short of the shortest wait and 20'000 reaches the longest.
    Act(R"("class": "BattleWaitTimeNode", "waitTimeMin": 20, "waitTimeMax": 10)");
    test::SetWorldTime(9'999);
    RunFrames(1);
    EXPECT_EQ(trail, "");
    test::SetWorldTime(20'000);
    RunFrames(1);
    EXPECT_EQ(trail, "a");
}

TEST_F(ChanceNodesTest, ScriptStatesAreKeptInTheKeyword)
{
    // Both letters mean that both children started; this node gives no yes or no, and it starts
    // neither while the character is in another state.
    EXPECT_EQ(Ask(R"("class": "CharacterStateNode", "stateName": "", "delay": false)"), "yn");
    EXPECT_EQ(Ask(R"("class": "CharacterStateNode", "stateName": "guard")"), "");
    Act(R"("class": "CharacterSetStateNode", "objectName": "Player", "stateName": "guard")");
    EXPECT_EQ(player->GetValue("_ENTITY_STATE"), "guard");
    EXPECT_EQ(Ask(R"("class": "CharacterIsInStateNode", "objectName": "Player", "stateName": "guard")"), "y");
    EXPECT_EQ(Ask(R"("class": "CharacterIsInStateNode", "stateName": "guard")"), "n");
    EXPECT_EQ(Ask(R"("class": "CharacterIsInStateNode", "objectName": "Nobody", "stateName": "")"), "n");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("CharacterIsInStateNode")));
}

TEST_F(ChanceNodesTest, TheGlobalConditionsAskTheGame)
{
    Game::World()->SetPublicEvent(Game::PublicEvent::Pumpkin);
    const std::pair<std::string, std::string> cases[] = {
        {R"("class": "PlayerGameDifficultNode")", "y"},
        {R"("class": "PlayerGameDifficultNode", "difficult": "Survive")", "n"},
        {R"("class": "HasPublicEventNode", "event": "Pumpkin")", "y"},
        {R"("class": "HasPublicEventNode")", "n"},
        {R"("class": "IsActiveLanguageNode", "lang": "EN")", "y"},
        {R"("class": "IsActiveLanguageNode", "lang": "en")", "n"},
    };
    for (const auto& [keys, answer] : cases)
        EXPECT_EQ(Ask(keys), answer) << keys;
}

TEST_F(ChanceNodesTest, ALogLineGoesToTheGameLog)
{
    Act(R"("class": "LogNode", "text": "The well is dry")");
    EXPECT_THAT(TakeInfos(), testing::Contains("The well is dry"));
    EXPECT_EQ(trail, "a");
}

} // namespace
} // namespace Zelk
