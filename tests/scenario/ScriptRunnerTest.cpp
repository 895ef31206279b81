/*
 * Checks how script graphs run: the order in which nodes start, what a poll does, how states stop,
 * and how broken graphs are reported. PlayActors turns a short table into a Json graph and plays
 * it for the owner object; each actor appends its id to a shared string, so a test reads the order
 * of starts as one word. Waiting nodes go on when the world updates its states. The string and the
 * stored callback live outside the fixture, which therefore clears one before each test and the
 * other after it.
 */
#include "game/scripts/ScriptRunner.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "scenario/runtime/FindObjectNode.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string trail;
Action<int> answer;

/// Writes its id when it starts, then ends as its key "act" says.
class ActorNode final : public FindObjectNode {
    NESTED_NAMED_ENUM(Act, Pass, Delay, Hang, Ask, StopAll, Need);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        // The key is optional: a node without it keeps Pass, as several graphs below do.
        keys.WhenPresent("act", act);
    }

    // An act that calls nothing here, such as Pass, lets the node end by itself and start its
    // children. Wait keeps the node running, and its children do not start meanwhile.
    void Start() override
    {
        trail += Id();
        // Everything running is stopped first and the node starts waiting only afterwards, so it
        // has to survive its own clearing.
        if (act == Act::StopAll)
            Game::World()->StopStates();
        if (act == Act::Hang || act == Act::StopAll)
            Wait();
        if (act == Act::Delay)
            DoneAll(true);
        if (act == Act::Need)
            RequireObject();
        if (act == Act::Ask) {
            // The callback holds a shared reference to the node, and it is stored before the node
            // cancels itself. The number it is later called with picks the child, counted from 0.
            answer = {SharedFrom(this), &ActorNode::Done};
            Cancel();
        }
    }

    Act act = Act::Pass;
};

class ScriptRunnerTest : public test::GameTest {
protected:
    ScriptRunnerTest()
    {
        ClassCreator::Register<ActorNode>();
        trail.clear();
    }
    // Releases the node held by the callback, which would otherwise live on into the next test.
    ~ScriptRunnerTest() override { answer = nullptr; }

    /// Each node is its id, its act and the ids of its children, which are single letters.
    void PlayActors(std::initializer_list<std::array<std::string, 3>> nodes)
    {
        Json states;
        for (const auto& [id, act, children] : nodes) {
            Json& state = states.Edit(id);
            state.Set("class", "ActorNode");
            state.Set("act", act);
            // No object has this name, so a node with the act Need fails when it asks for its
            // object.
            state.Set("objectName", "Nobody");
            for (const char child : children)
                state.Edit("child").Add(std::string(1, child));
        }
        Play(states.ToString(), owner);
    }

    static int Running() { return Game::World()->Scripts().RunningCount(); }

    Ref<SceneObject> owner = engine::Scene::Create("Owner");
};

TEST_F(ScriptRunnerTest, ChildrenStartDepthFirstAndADelayCostsOnePoll)
{
    // The chain a, b, c runs down to c, which hangs and so never starts its child a. Then d puts
    // off f, and e still starts in the same call; f follows at the first update, leaving only c
    // running.
    PlayActors({{"a", "Pass", "bde"},
                {"b", "Pass", "c"},
                {"c", "Hang", "a"},
                {"d", "Delay", "f"},
                {"e", "Pass", ""},
                {"f", "Pass", ""}});
    EXPECT_EQ(trail, "abcde");
    Game::World()->UpdateStates();
    EXPECT_EQ(trail, "abcdef");
    EXPECT_EQ(Running(), 1);
    Game::World()->StopState(*owner);
    EXPECT_EQ(Running(), 0);
}

TEST_F(ScriptRunnerTest, ACallbackKeepsTheWholeGraphAlive)
{
    PlayActors({{"a", "Ask", "bc"}, {"b", "Pass", ""}, {"c", "Pass", ""}});
    // The node that asked no longer counts as running, so the stored callback alone has to keep
    // the graph and its children usable.
    EXPECT_EQ(Running(), 0);
    answer(1);
    EXPECT_EQ(trail, "ac");
}

TEST_F(ScriptRunnerTest, NodesStartedAfterAClearKeepRunning)
{
    // At the update the delayed e starts and stops everything, including the hanging b and the
    // second b that d had pending. Only e itself, which waits after the clearing, still runs.
    PlayActors(
        {{"a", "Pass", "bcd"}, {"b", "Hang", ""}, {"c", "Delay", "e"}, {"d", "Delay", "b"}, {"e", "StopAll", ""}});
    Game::World()->UpdateStates();
    EXPECT_EQ(trail, "abcde");
    EXPECT_EQ(Running(), 1);
}

TEST_F(ScriptRunnerTest, LoopsNeverHoldUpTheFrame)
{
    PlayActors({{"a", "Delay", "a"}});
    // The node is its own delayed child, so a single update could go on forever; the limit on
    // polls ends the pass.
    Game::World()->UpdateStates();
    EXPECT_EQ(std::ssize(trail), 2 + ScriptRunner::MaxPollsInPass);

    // Here the loop from a through c to a has no delay at all, so it has to be cut off while it is
    // starting, with one error.
    PlayActors({{"a", "Pass", "bcc"}, {"b", "Hang", ""}, {"c", "Pass", "aa"}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without end")));
    EXPECT_EQ(Running(), 1);
}

TEST_F(ScriptRunnerTest, AFailingNodeIsNamedAndStopsAlone)
{
    // The failing b does not start its child c, but its sibling d still runs.
    PlayActors({{"a", "Pass", "bd"}, {"b", "Need", "c"}, {"c", "Pass", ""}, {"d", "Pass", ""}});
    EXPECT_EQ(trail, "abd");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("ActorNode \"b\""), HasSubstr("Nobody"))));
}

TEST_F(ScriptRunnerTest, ABrokenGraphDoesNotRun)
{
    // Each entry pairs a graph with a part of the complaint it must cause: a class that is no
    // node, a child or entry that does not exist, an unknown act, and Json that breaks off. The
    // name given at loading must appear as well.
    const std::pair<std::string, std::string> graphs[] = {
        {R"({"entry": "a", "states": {"a": {"class": "Entity"}}})", "Entity isn't StateNode"},
        {R"({"entry": "a", "states": {"a": {"class": "Game"}}})", "Game isn't StateNode"},
        {R"({"entry": "a", "states": {"a": {"class": "DummyNode", "child": ["z"]}}})",
         R"(node "a": there is no node "z")"},
        {R"({"entry": "z", "states": {"a": {"class": "DummyNode"}}})", R"(no node "z")"},
        {R"({"entry": "a", "states": {"a": {"class": "ActorNode", "act": "Fly"}}})", R"(key "act")"},
        {R"({"entry": )", "line 1"},
    };
    for (const auto& [text, complaint] : graphs) {
        EXPECT_FALSE(StateNode::LoadSequenceFromString(text, "Gate"));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Gate"), HasSubstr(complaint))));
    }
}

TEST_F(ScriptRunnerTest, ObjectTestsFollowTheNameRules)
{
    Build(R"({"name": "Guard", "children": [{"name": "OldKey", "active": false}]})");
    engine::Scene::Create("Guard.sleep");
    // The relative name is joined to the object name with a dot, as in "Guard.sleep". A sibling
    // name that begins with a slash matches the end of a name, so "/Key" finds OldKey and "/Old"
    // does not. OldKey is found although it is inactive.
    const std::pair<std::string, std::string> tests[] = {
        {R"("ObjectCheckNode")", "y"},
        {R"("ObjectCheckNode", "objectName": "OldKey")", "y"},
        {R"("ObjectCheckNode", "objectName": "Guard", "relativeName": "sleep")", "y"},
        {R"("ObjectCheckNode", "objectName": "Guard", "relativeName": "")", "n"},
        {R"("ObjectHasSiblingNode")", "n"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "OldKey")", "y"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "/Key")", "y"},
        {R"("ObjectHasSiblingNode", "objectName": "Guard", "siblingName": "/Old")", "n"},
    };
    for (const auto& [keys, expected] : tests) {
        // The first child runs when the test holds and the second when it does not, so the trail
        // is the answer itself.
        Play(R"({"test": {"child": ["y", "n"], "class": )" + keys +
                 R"(}, "y": {"class": "ActorNode"}, "n": {"class": "ActorNode"}})",
             owner);
        // Takes the trail and empties it in one step, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(trail, ""), expected) << keys;
    }
}

TEST_F(ScriptRunnerTest, PlayStateNodeRunsAnotherGraphBesideItsChildren)
{
    // The node finds this file by joining its folder, the owner's name and the relative name:
    // "Scripts/", "Owner" and "wake".
    WriteContent("Scripts/Owner.wake.json", R"({"entry": "x", "states": {"x": {"class": "ActorNode"}}})");
    Play(R"({"play": {"class": "PlayStateNode", "script": "Scripts/", "relativeName": "wake", "child": ["y"]},
             "y": {"class": "ActorNode"}})",
         owner);
    EXPECT_EQ(trail, "xy");
}

} // namespace
