/*
 * Pins down the order and timing in which the script runner starts, polls, stops and drops nodes.
 * Each test describes a small graph as triples of a node's name, what it does and its children,
 * one letter per child. PlayActors starts the graph and Pass moves it on by one pass. The nodes
 * leave their marks in shared records: `trail` gets a letter per start and `updates` counts polls
 * by name. Running tells how many nodes still wait, so the three together show what ran, how often
 * and what is left.
 */
#include "game/scripts/ScriptRunner.h"
#include "scenario/ScriptTest.h"
#include "scenario/runtime/CacheGameData.h"
#include "support/AllocationCounter.h"

using namespace Zelk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Zelk::test::trail;
using Zelk::test::updates;

namespace {

class ScriptRunnerTest : public test::ScriptTest {};

TEST_F(ScriptRunnerTest, ChildrenStartDepthFirstAndADelayCostsOnePoll)
{
    PlayActors({{"a", "Pass", "bde"},
                {"b", "Pass", "c"},
                {"c", "Hang", "a"},
                {"d", "Delay", "f"},
                {"e", "Pass", ""},
                {"f", "Pass", ""}});
    // "c" starts before "d" because the children of "b" are followed to the end first. "f" is
    // missing as "d" is still waiting, and "c" hangs, so its child "a" does not start again.
    EXPECT_EQ(trail, "abcde");
    EXPECT_EQ(Running(), 2);
    Pass();
    EXPECT_EQ(trail, "abcdef");
    EXPECT_EQ(Running(), 1);
}

TEST_F(ScriptRunnerTest, AResultWithoutAChildStartsNothing)
{
    // Picks count from zero, so Pick1 with a single child points one past the end. "b" hangs, so
    // starting it by mistake would show in the running count as well as in the trail.
    const std::pair<std::string, std::string> ends[] = {{"Pass", ""},   {"Pick0", ""},   {"Pick5", ""},
                                                        {"Pick1", "b"}, {"Pick-7", "b"}, {"Quit", "b"}};
    for (const auto& [act, children] : ends) {
        PlayActors({{"a", act, children}, {"b", "Hang", ""}});
        // Taking the trail and emptying it in one step gives the next round a clean start.
        EXPECT_EQ(std::exchange(trail, ""), "a") << act;
    }
    EXPECT_EQ(Running(), 0);
    EXPECT_THAT(test::cancels, ElementsAre(Pair("a", 1)));
}

TEST_F(ScriptRunnerTest, ANodeStartedInAPassIsPolledTwiceInIt)
{
    PlayActors({{"a", "Delay", "b"}, {"b", "Hang", ""}});
    EXPECT_THAT(updates, ElementsAre(Pair("a", 1)));
    Pass();
    // "a" finishes on its second poll and starts "b", which is polled once on starting and once
    // more when the same pass reaches it. From then on it gets one poll a pass.
    EXPECT_THAT(updates, ElementsAre(Pair("a", 2), Pair("b", 2)));
    Pass();
    EXPECT_THAT(updates, ElementsAre(Pair("a", 2), Pair("b", 3)));
}

TEST_F(ScriptRunnerTest, ADelayedStartIsPolledFirstInTheNextPass)
{
    PlayActors({{"a", "Pass", "b"}, {"b", "Pass", ""}}, true);
    // The node has started but has not been polled, so its child has to wait for the pass.
    EXPECT_EQ(trail, "a");
    EXPECT_THAT(updates, IsEmpty());
    Pass();
    EXPECT_EQ(trail, "ab");
    EXPECT_EQ(Running(), 0);
}

TEST_F(ScriptRunnerTest, StoppingAnOwnerDropsItsNodesUntold)
{
    const Ref<SceneObject> bystander = engine::Scene::Create("Bystander");
    PlayActors({{"a", "Pass", "bcd"}, {"b", "Hang", ""}, {"c", "Hang", ""}, {"d", "Pass", ""}});
    Game::World()->PlayState(LoadActors({{"e", "Hang", ""}}), bystander, false);
    EXPECT_EQ(Running(), 3);

    Game::World()->StopState(*owner);
    Pass();
    EXPECT_EQ(Running(), 1);
    // "b" and "c" stay at one poll after their owner is stopped, while "e", owned by the
    // bystander, gets its second. The empty cancel list shows that the dropped nodes were not
    // told.
    EXPECT_THAT(updates, ElementsAre(Pair("a", 1), Pair("b", 1), Pair("c", 1), Pair("d", 1), Pair("e", 2)));
    EXPECT_THAT(test::cancels, IsEmpty());
}

TEST_F(ScriptRunnerTest, ANodeStartedAgainWhileItWaitsBeginsAnew)
{
    PlayActors({{"a", "Pass", "bb"}, {"b", "Hang", ""}});
    // Two starts give two polls, but the next pass adds just one and a single node is running.
    EXPECT_EQ(updates["b"], 2);
    Pass();
    EXPECT_EQ(updates["b"], 3);
    EXPECT_EQ(Running(), 1);

    // One finish starts the children once, whichever entry came first.
    const auto restart = [this](std::initializer_list<std::array<std::string, 3>> actors, const std::string& expected) {
        Game::World()->StopStates();
        trail.clear();
        PlayActors(actors);
        Pass();
        Pass();
        EXPECT_EQ(trail, expected);
        EXPECT_EQ(Running(), 0) << expected;
    };
    // "b" starts twice and waits, then finishes once, so "c" appears once.
    restart({{"a", "Pass", "bb"}, {"b", "Delay", "c"}, {"c", "Pass", ""}}, "abbc");
    // Here "w" already waits when "x" finishes and starts it again in mid-pass. It begins anew and
    // still starts "e" only once.
    restart({{"a", "Pass", "xw"}, {"x", "Delay", "w"}, {"w", "Polls2", "e"}, {"e", "Pass", ""}}, "axwwe");
}

TEST_F(ScriptRunnerTest, ACallbackKeepsTheWholeGraphAlive)
{
    PlayActors({{"a", "Ask", "bc"}, {"b", "Pass", ""}, {"c", "Pass", ""}});
    // Nothing is running when the answer arrives, so the callback has to reach the children by
    // itself. Answer 1 picks the second child, "c".
    EXPECT_EQ(Running(), 0);
    test::answer(1);
    EXPECT_EQ(trail, "ac");
}

TEST_F(ScriptRunnerTest, NodesStartedAfterAClearKeepRunning)
{
    PlayActors({{"a", "Pass", "bcd"},
                {"b", "Hang", ""},
                {"c", "Delay", "ef"},
                {"d", "Delay", "b"},
                {"e", "StopAll", ""},
                {"f", "Hang", ""}});
    Pass();
    // "c" finishes and starts "e", which clears all running nodes, and then "f", which survives
    // with "e". "d" was cleared while waiting, or it would have added another "b".
    EXPECT_EQ(trail, "abcdef");
    EXPECT_EQ(Running(), 2);
    // The clear ended that pass.
    EXPECT_EQ(updates["e"], 1);
    Pass();
    EXPECT_EQ(updates["e"], 2);
}

TEST_F(ScriptRunnerTest, LoopsNeverHoldUpTheFrame)
{
    PlayActors({{"a", "Delay", "a"}});
    Pass();
    // The 1 is the start made by PlayActors. Each pass then adds at most MaxPollsInPass starts,
    // and the loop goes on in the next frame.
    EXPECT_EQ(std::ssize(trail), 1 + ScriptRunner::MaxPollsInPass);
    Pass();
    EXPECT_EQ(std::ssize(trail), 1 + 2 * ScriptRunner::MaxPollsInPass);
    EXPECT_EQ(Running(), 1);

    // Both paths come back to the start.
    Game::World()->StopStates();
    // If both starts of "b" led back to "a", the starts would double with each round. The bound of
    // 100 includes the letters left from the loop above.
    PlayActors({{"a", "Pass", "bb"}, {"b", "Delay", "a"}});
    for (int frame = 0; frame < 3; ++frame)
        Pass();
    EXPECT_LE(std::ssize(trail), 100);
    EXPECT_EQ(Running(), 1);

    // Each round builds the graph anew.
    WriteContent("Scripts/Again.json", R"({"entry": "a", "states": {"a": {"class": "ActorNode", "act": "Delay",
        "child": ["p"]}, "p": {"class": "PlayStateNode", "script": "Scripts/Again"}}})");
    Game::World()->StopStates();
    trail.clear();
    Game::World()->PlayState(CacheGameData::LoadSequenceFromPath("Scripts/Again"), owner, false);
    Pass();
    // Fresh nodes appear in every round, so the limit expected here is MaxChainInPass and not
    // MaxPollsInPass.
    EXPECT_EQ(std::ssize(trail), 2 + ScriptRunner::MaxChainInPass);
    EXPECT_EQ(Running(), 1);

    // No node between "a" and "c" waits, so this cycle would recurse within a single start. It is
    // reported as an error, and playing the same graph again does not even start "a".
    const Shared<StateNode> cycle = LoadActors({{"a", "Pass", "bcc"}, {"b", "Hang", ""}, {"c", "Pass", "aa"}});
    Game::World()->PlayState(cycle, owner, false);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("without end"), HasSubstr("Actors"))));
    EXPECT_EQ(Running(), 1);
    trail.clear();
    Game::World()->PlayState(cycle, owner, false);
    EXPECT_EQ(trail, "");
}

TEST_F(ScriptRunnerTest, AFailingNodeIsNamedAndStopsAlone)
{
    PlayActors({{"a", "Pass", "bd"}, {"b", "Need", "c"}, {"c", "Pass", ""}, {"d", "Pass", ""}});
    // "b" fails, so its child "c" is not started, but its sibling "d" still is.
    EXPECT_EQ(trail, "abd");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("ActorNode \"b\""), HasSubstr("Nobody"))));
}

TEST_F(ScriptRunnerTest, AnIdlePassAllocatesNothing)
{
    PlayActors({{"a", "Pass", ""}});
    // This pass runs before the counter exists, so whatever it allocates is not counted.
    Pass();
    const engine::test::AllocationCounter allocations;
    Pass();
    EXPECT_EQ(allocations.Count(), 0U);
}

} // namespace
