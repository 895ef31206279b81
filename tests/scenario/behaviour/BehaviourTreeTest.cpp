/*
 * Runs small behaviour trees built from JSON and checks the answer of a tick together with the
 * trail that the scripted leaves write. Most tests tick the holder's top node through TickTop,
 * bypassing the holder's own Process; the test of frames uses Frame, which also resets a finished
 * tree. The trail is one string shared by all leaves, so a test with several ticks takes it
 * between them to see each tick alone. Trees that must not load are checked by a null result and
 * by the logged errors.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "scenario/behaviour/BehaviourTest.h"

using namespace Zelk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = BehaviorStateNode::BehaviourResult;

namespace {

class BehaviourTreeTest : public test::BehaviourTest {
protected:
    /// A composite of class `kind` over leaves a, b, c with the given answers.
    Shared<BehaviorStateNode> Over(std::string_view kind, std::string_view a, std::string_view b, std::string_view c,
                                   std::string_view extra = "")
    {
        // The extra text lands directly behind the child list, so it has to bring its own leading
        // comma, as in `, "mode": "..."`. Doubled braces are literal ones for fmt.
        return MakeTree("top", fmt::format(R"("top": {{"class": "{}", "child": ["a", "b", "c"] {}}},
            "a": {{"class": "ScriptedLeafNode", "answers": "{}"}},
            "b": {{"class": "ScriptedLeafNode", "answers": "{}"}},
            "c": {{"class": "ScriptedLeafNode", "answers": "{}"}})",
                                           kind, extra, a, b, c));
    }
};

TEST_F(BehaviourTreeTest, ASequenceOfSuccessesFinishesInOneTickEnteringAndExitingEachChild)
{
    const Shared<BehaviorStateNode> tree = Over("SequenceNode", "S", "S", "S");
    EXPECT_EQ(TickTop(*tree), Outcome::Success);
    // Each child is exited before the next one is entered, all within the single tick.
    EXPECT_EQ(TakeTrail(), " +a a -a +b b -b +c c -c");
}

TEST_F(BehaviourTreeTest, ASequenceResumesAtTheChildInProgressAndStartsOverAfterAFailure)
{
    // Leaf b spells "IF", so it holds the sequence up in the first tick and fails it in the
    // second.
    const Shared<BehaviorStateNode> tree = Over("SequenceNode", "S", "IF", "S");
    EXPECT_EQ(TickTop(*tree), Outcome::InProgress);
    // There is no "-b" yet: a child in progress stays entered between ticks.
    EXPECT_EQ(TakeTrail(), " +a a -a +b b");
    EXPECT_EQ(TickTop(*tree), Outcome::Fail);
    // Neither a new "+b" nor any "a" appears, which shows that the sequence went straight back to
    // the open child.
    EXPECT_EQ(TakeTrail(), " b -b");
    // Only the start of this trail matters; b has run out of letters and simply repeats its F.
    TickTop(*tree);
    EXPECT_THAT(TakeTrail(), testing::StartsWith(" +a a -a"));
}

TEST_F(BehaviourTreeTest, ASelectorThatFailsEverywhereStartsAtItsFirstChildWhenEnteredAgain)
{
    const Shared<BehaviorStateNode> tree = Over("SelectorNode", "F", "F", "F");
    EXPECT_EQ(TickTop(*tree), Outcome::Fail);
    EXPECT_EQ(TakeTrail(), " +a a -a +b b -b +c c -c");
    // No Reset comes between the two ticks, so the selector itself has to go back to its first
    // child after failing.
    EXPECT_EQ(TickTop(*tree), Outcome::Fail);
    EXPECT_THAT(TakeTrail(), testing::StartsWith(" +a a -a +b"));

    const Shared<BehaviorStateNode> second = Over("SelectorNode", "F", "S", "S");
    EXPECT_EQ(TickTop(*second), Outcome::Success);
    // The first success ends the selector, hence c is never entered.
    EXPECT_EQ(TakeTrail(), " +a a -a +b b -b");
}

TEST_F(BehaviourTreeTest, AParallelAnswersByItsModeOnceItsChildrenHaveFinished)
{
    struct Case {
        std::string_view mode;
        std::string_view a, b, c;
        std::vector<Outcome> answers;
    };
    // The answer tells whether the mode's condition was met, not how the children fared: under
    // UNTILL_ONE_FAIL a failing child gives Success, and three successes give Fail. A child in
    // progress uses two letters in the first tick. So "IIF" spends both I's at once and fails in
    // the second tick, while "IIIS" reaches its S only in the third.
    const Case cases[] = {
        {"UNTILL_ALL_SUCCESS", "S", "S", "S", {Outcome::Success}},
        {"UNTILL_ONE_FAIL", "S", "S", "S", {Outcome::Fail}},
        {"UNTILL_ONE_FAIL", "S", "IIF", "I", {Outcome::InProgress, Outcome::Success}},
        {"UNTILL_ONE_SUCCESS", "F", "IIS", "F", {Outcome::InProgress, Outcome::Success}},
        {"UNTILL_ALL_FAIL", "F", "F", "IIIS", {Outcome::InProgress, Outcome::InProgress, Outcome::Fail}},
    };
    for (const Case& each : cases) {
        const Shared<BehaviorStateNode> tree =
            Over("ParallelNode", each.a, each.b, each.c, fmt::format(R"(, "mode": "{}")", each.mode));
        std::vector<Outcome> answers;
        // Ticking stops at the first final answer, and after five ticks at the latest, so a
        // parallel that never ends shows up as a mismatch and not as an endless loop.
        for (int tick = 0; tick < 5 && (answers.empty() || answers.back() == Outcome::InProgress); ++tick)
            answers.push_back(TickTop(*tree));
        EXPECT_EQ(answers, each.answers) << each.mode << " " << each.a << each.b << each.c;
    }
}

TEST_F(BehaviourTreeTest, AParallelTicksAChildStillRunningAfterItsEntryTickAgainAtOnceAndStopsItWhenItEnds)
{
    const Shared<BehaviorStateNode> tree = MakeTree("p", R"(
        "p": {"class": "ParallelNode", "mode": "UNTILL_ONE_SUCCESS", "child": ["a", "b"]},
        "a": {"class": "ScriptedLeafNode", "answers": "IS"},
        "b": {"class": "ScriptedLeafNode", "answers": "I"})");
    EXPECT_EQ(TickTop(*tree), Outcome::Success);
    // The entry round ticks a and b, both in progress. The second round lets a succeed and exit,
    // then still ticks b. After that the finished parallel cancels both children, even a, which
    // has already exited, and exits b, the one still open.
    EXPECT_EQ(TakeTrail(), " +a a +b b a -a b ~a ~b -b");
}

TEST_F(BehaviourTreeTest, AParallelWithoutChildrenOrWithAScriptNodeStillEnds)
{
    const Shared<BehaviorStateNode> empty =
        MakeTree("p", R"("p": {"class": "ParallelNode", "mode": "UNTILL_ALL_SUCCESS"})");
    // Having no children does not count as all of them succeeding.
    EXPECT_EQ(TickTop(*empty), Outcome::Fail);

    const Shared<BehaviorStateNode> mixed = MakeTree("p", R"(
        "p": {"class": "ParallelNode", "mode": "UNTILL_ALL_SUCCESS", "child": ["a", "d"]},
        "a": {"class": "ScriptedLeafNode", "answers": "I"},
        "d": {"class": "DummyNode"})");
    // The script node makes the parallel fail at once, although leaf a is still in progress. One
    // tick logs the complaint twice, so both entries are expected below.
    EXPECT_EQ(TickTop(*mixed), Outcome::Fail);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not behavior node in Parallel node: DummyNode"),
                                          HasSubstr("Not behavior node in Parallel node: DummyNode")));
}

TEST_F(BehaviourTreeTest, ARepeaterCountsFinishesOrWaitsForTheAnswerItWants)
{
    struct Case {
        std::string_view keys;
        std::string_view answers;
        int ticksToSuccess;
    };
    // Zero ticks means that no success came within the 20 tried, as for a COUNTER without a count.
    // The counter counts failures as well as successes but not ticks in progress: with a count of
    // 2, "IF" waits in tick 1 and finishes in ticks 2 and 3, the last F being repeated.
    const Case cases[] = {
        {R"("mode": "COUNTER", "count": 3)", "S", 3},  {R"("mode": "COUNTER")", "S", 0},
        {R"("mode": "COUNTER", "count": 2)", "IF", 3}, {R"("mode": "UNTILL_SUCCES")", "FFS", 3},
        {R"("mode": "UNTIL_FAIL")", "SSF", 3},
    };
    for (const Case& each : cases) {
        const Shared<BehaviorStateNode> tree = MakeTree("r", fmt::format(R"(
            "r": {{"class": "RepeaterNode", {}, "child": ["a"]}},
            "a": {{"class": "ScriptedLeafNode", "answers": "{}"}})",
                                                                         each.keys, each.answers));
        int success = 0;
        // The first successful tick ends the loop, because zero doubles as the mark for no success
        // so far.
        for (int tick = 1; tick <= 20 && success == 0; ++tick) {
            if (TickTop(*tree) == Outcome::Success)
                success = tick;
        }
        EXPECT_EQ(success, each.ticksToSuccess) << each.keys << " " << each.answers;
    }
}

TEST_F(BehaviourTreeTest, DecoratorsAndConditionsMapTheirChildOrAnswerForAnEmptySlot)
{
    struct Case {
        std::string_view kind;
        std::string_view child;
        Outcome answer;
    };
    // The kind is pasted between quotes, so the RandomAINode rows close the class name themselves
    // and open a second value, giving `"class": "RandomAINode", "prc": "100"`. An empty child
    // means that the node gets no child key at all. With 100 the child's answer passes through,
    // while -1 fails even over a child that would succeed.
    const Case cases[] = {
        {"InverterNode", "S", Outcome::Fail},
        {"InverterNode", "F", Outcome::Success},
        {"InverterNode", "I", Outcome::InProgress},
        {"InverterNode", "", Outcome::Fail},
        {"SucceederNode", "F", Outcome::Success},
        {"SucceederNode", "", Outcome::Success},
        {"FailerNode", "S", Outcome::Fail},
        {"FailerNode", "", Outcome::Fail},
        {R"(RandomAINode", "prc": "100)", "F", Outcome::Fail},
        {R"(RandomAINode", "prc": "100)", "S", Outcome::Success},
        {R"(RandomAINode", "prc": "100)", "", Outcome::Fail},
        {R"(RandomAINode", "prc": "-1)", "S", Outcome::Fail},
    };
    for (const Case& each : cases) {
        const std::string states =
            each.child.empty()
                ? fmt::format(R"("d": {{"class": "{}"}})", each.kind)
                : fmt::format(R"("d": {{"class": "{}", "child": ["a"]}}, "a": {{"class": "ScriptedLeafNode",
                                 "answers": "{}"}})",
                              each.kind, each.child);
        const Shared<BehaviorStateNode> tree = MakeTree("d", states);
        EXPECT_EQ(TickTop(*tree), each.answer) << each.kind << " " << each.child;
    }
}

TEST_F(BehaviourTreeTest, AChanceOfFiftyHoldsFiftyOneTimesInAHundred)
{
    // A leaf without answers succeeds on every tick, so a failure can only come from the draw.
    const Shared<BehaviorStateNode> tree = MakeTree("d", R"(
        "d": {"class": "RandomAINode", "prc": 50, "child": ["a"]}, "a": {"class": "ScriptedLeafNode"})");
    // A fixed seed keeps the outcome from depending on what other tests drew before.
    engine::Random::Seed(7);
    int held = 0;
    constexpr int Draws = 20000;
    for (int draw = 0; draw < Draws; ++draw)
        held += TickTop(*tree) == Outcome::Success ? 1 : 0;
    // For a chance of 0.51 the standard error over 20000 draws is about 0.0035, so the tolerance
    // is a little over four of them.
    EXPECT_NEAR(static_cast<double>(held) / Draws, 0.51, 0.015);
}

TEST_F(BehaviourTreeTest, AFinishedTreeIsResetAndRunsFromItsFirstNodeInTheNextFrame)
{
    const Shared<BehaviorStateNode> tree = Over("SequenceNode", "S", "IS", "I");
    EXPECT_FALSE(Frame(*tree));
    EXPECT_FALSE(Frame(*tree));
    // The first frame ends with b in progress, the second ticks b again, exits it and stops at c.
    // Neither frame finishes the tree, so Frame has not reset anything yet.
    EXPECT_EQ(TakeTrail(), " +a a -a +b b b -b +c c");
    // The turn ends in the middle: the node in progress is cancelled and exited, the others only cancelled.
    tree->Reset();
    EXPECT_EQ(TakeTrail(), " ~a ~b ~c -c");
    // Reset sends the sequence back to a but does not rewind the leaves' own tick counters: b now
    // answers S straight away and c holds the frame up again.
    EXPECT_FALSE(Frame(*tree));
    EXPECT_THAT(TakeTrail(), testing::StartsWith(" +a a -a +b"));
}

TEST_F(BehaviourTreeTest, ALeafThatBreaksFailsAndIsLoggedWithItsClassAndId)
{
    const Shared<BehaviorStateNode> tree = Over("SelectorNode", "X", "S", "S");
    EXPECT_EQ(TickTop(*tree), Outcome::Success);
    // The leaf that threw is still exited, and the selector treats it like any failed child by
    // moving on to b.
    EXPECT_EQ(TakeTrail(), " +a a -a +b b -b");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("ScriptedLeafNode"), HasSubstr("\"a\""), HasSubstr("the leaf broke"))));
}

TEST_F(BehaviourTreeTest, ATreeThatWouldHangTheTurnIsLoggedAndLeftOut)
{
    // The first tree has a node as its own child, the second leads back to the holder through two
    // levels, and the third has only a script node under the holder.
    const std::pair<std::string_view, std::string_view> broken[] = {
        {"s", R"("s": {"class": "SequenceNode", "child": ["a", "s"]}, "a": {"class": "ScriptedLeafNode"})"},
        {"s", R"("s": {"class": "SequenceNode", "child": ["i"]}, "i": {"class": "InverterNode", "child": ["root"]})"},
        {"d", R"("d": {"class": "DummyNode"})"},
    };
    for (const auto& [top, states] : broken) {
        EXPECT_EQ(MakeTree(top, states), nullptr) << states;
        // The name given to LoadTree has to be in the one error that each broken tree logs.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tree"))) << states;
    }
    // Here the entry itself is a script node; the behaviour leaf below it does not make the tree
    // acceptable.
    const std::string scriptEntry =
        R"({"entry": "d", "states": {"d": {"class": "DummyNode", "child": ["a"]}, "a": {"class": "ScriptedLeafNode"}}})";
    EXPECT_EQ(BehaviorStateNode::LoadTree(scriptEntry, nullptr, "Tree"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no behaviour node")));

    // A child shared by two parents is no cycle.
    EXPECT_NE(
        MakeTree("s", R"("s": {"class": "SequenceNode", "child": ["a", "a"]}, "a": {"class": "ScriptedLeafNode"})"),
        nullptr);
}

TEST_F(BehaviourTreeTest, TheOwnerReachesEveryBehaviourNodeButNotTheScriptsBelowThem)
{
    const Ref<SceneObject> owner = engine::Scene::Create("Owner");
    const Shared<BehaviorStateNode> tree = MakeTree("s", R"(
        "s": {"class": "SequenceNode", "child": ["i", "p"]}, "i": {"class": "InverterNode", "child": ["a"]},
        "a": {"class": "ScriptedLeafNode"}, "p": {"class": "PlayStateFromBehaviorNode", "child": ["d"]},
        "d": {"class": "DummyNode"})",
                                                    owner);
    const StateNode& i = *tree->SubStates[0]->SubStates[0];
    // The leaf sits three levels below the holder, so the owner is handed down through nested
    // nodes and not just to the top one.
    EXPECT_EQ(i.SubStates[0]->sceneObject, owner);
    // This path runs over PlayStateFromBehaviorNode to its DummyNode, where handing down the owner
    // stops.
    EXPECT_EQ(tree->SubStates[0]->SubStates[1]->SubStates[0]->sceneObject, nullptr);
}

} // namespace
