/*
 * Loads script graphs from text, parsed documents and files, plays them and checks which nodes
 * ran. Acting nodes leave their names in the shared `trail`, so the text read back shows the order
 * too; a test that judges two plays apart empties it in between with std::exchange. File tests
 * write a script with WriteContent and load it by a path without the extension, through a cache
 * that remembers results until it is reset. The last tests drive NodeKeys alone, where one
 * Describe method serves reading, writing and describing.
 */
#include "engine/core/DataError.h"
#include "scenario/ScriptTest.h"
#include "scenario/runtime/CacheGameData.h"
#include "scenario/runtime/NodeComponent.h"
#include "scenario/runtime/NodeKeys.h"

#include <fmt/format.h>

using namespace Zelk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Zelk::test::trail;

namespace {

class GraphLoadingTest : public test::ScriptTest {
protected:
    // Node a names b twice as its child, so a full run leaves "abb": a once, then b once for each
    // mention.
    static constexpr std::string_view Pair =
        R"({"entry": "a", "states": {"a": {"class": "ActorNode", "child": ["b", "b"]}, "b": {"class": "ActorNode"}}})";
};

TEST_F(GraphLoadingTest, ABrokenGraphDoesNotRun)
{
    // Each pair is a graph and a part of the error it must cause. The third complaint has two
    // spaces because the absent class is reported as an empty name; the sixth quotes an absent
    // entry in the same way.
    const std::pair<std::string, std::string> graphs[] = {
        {R"({"entry": "a", "states": {"a": {"class": "Entity"}}})", R"(node "a": Entity isn't StateNode)"},
        {R"({"entry": "a", "states": {"a": {"class": "Game"}}})", R"(node "a": Game isn't StateNode)"},
        {R"({"entry": "a", "states": {"a": {}}})", R"(node "a":  isn't StateNode)"},
        {R"({"entry": "a", "states": {"a": {"class": "DummyNode", "child": ["z"]}}})",
         R"(node "a": there is no node "z")"},
        {R"({"entry": "z", "states": {"a": {"class": "DummyNode"}}})", R"(no node "z")"},
        {R"({"states": {"a": {"class": "DummyNode"}}})", R"(no node "")"},
        {R"({"entry": "a", "states": {"a": {"class": "ActorNode", "act": "Fly"}}})", R"(node "a": key "act")"},
        {R"({"entry": )", "line 1"},
    };
    for (const auto& [text, complaint] : graphs) {
        EXPECT_FALSE(StateNode::LoadSequenceFromString(text, "Gate"));
        // One matcher in ElementsAre demands exactly one error for each load, and it must carry
        // both the name passed to the load and the complaint.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Gate"), HasSubstr(complaint)))) << text;
    }
    EXPECT_FALSE(StateNode::LoadSequenceFromString(R"({"entry": "a"})"));
    EXPECT_FALSE(StateNode::LoadSequenceFromString(""));
}

TEST_F(GraphLoadingTest, EveryLoadBuildsNewNodes)
{
    const Shared<StateNode> first = StateNode::LoadSequenceFromString(std::string(Pair));
    const Shared<StateNode> second = StateNode::LoadSequenceFromString(std::string(Pair));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Two loads share no nodes, not even below the entry, but within one load both mentions of b
    // lead to the same node object.
    EXPECT_NE(first->SubStates.at(0), second->SubStates.at(0));
    EXPECT_EQ(first->SubStates.at(0), first->SubStates.at(1));
}

TEST_F(GraphLoadingTest, ItStartsAtTheEntryOrAtTheNodeAsked)
{
    Json document = Json::Parse(Pair);
    Game::World()->PlayState(StateNode::LoadSequence(document, ""), owner, false);
    EXPECT_EQ(std::exchange(trail, ""), "abb");
    // Starting at b leaves a out of the run, although the document's entry is still a.
    Game::World()->PlayState(StateNode::LoadSequence(document, "b"), owner, false);
    EXPECT_EQ(trail, "b");
}

TEST_F(GraphLoadingTest, AMissingScriptIsLookedForAgainOnlyAfterAReset)
{
    EXPECT_FALSE(CacheGameData::LoadSequenceFromPath("Scripts/Late"));
    WriteContent("Scripts/Late.json", Pair);
    // The first miss is remembered, so the file written since then is not noticed until Reset
    // forgets the miss.
    EXPECT_FALSE(CacheGameData::LoadSequenceFromPath("Scripts/Late"));
    CacheGameData::Reset();
    EXPECT_TRUE(CacheGameData::LoadSequenceFromPath("Scripts/Late"));
    EXPECT_THAT(CacheGameData::GetActiveFractions(), ElementsAre(0));
}

TEST_F(GraphLoadingTest, PlayStateNodeRunsAnotherGraphBesideItsChildren)
{
    // The path is put together from script, the object's name, a dot and relativeName: "Scripts/",
    // Owner and wake give Scripts/Owner.wake.
    WriteContent("Scripts/Owner.wake.json", R"({"entry": "x", "states": {"x": {"class": "ActorNode"}}})");
    Play(R"({"play": {"class": "PlayStateNode", "script": "Scripts/", "relativeName": "wake", "child": ["y"]},
             "y": {"class": "ActorNode"}})",
         owner);
    EXPECT_EQ(std::exchange(trail, ""), "xy");

    // No object is called Nobody, so no other graph is played, but the node still goes on to its
    // child.
    Play(R"({"play": {"class": "PlayStateNode", "objectName": "Nobody", "script": "Scripts/", "relativeName": "wake",
                      "child": ["y"]},
             "y": {"class": "ActorNode"}})",
         owner);
    EXPECT_EQ(trail, "y");
}

TEST_F(GraphLoadingTest, PlayStateNodeKeepsTheGraphThatItBuilt)
{
    WriteContent("Scripts/Greeting.json", R"({"entry": "x", "states": {"x": {"class": "ActorNode"}}})");
    const Shared<StateNode> play =
        StateNode::LoadSequenceFromString(R"({"entry": "p", "states": {"p": {"class": "PlayStateNode",
                                                                        "script": "Scripts/Greeting"}}})");
    Game::World()->PlayState(play, owner, false);

    WriteContent("Scripts/Greeting.json", R"({"entry": "z", "states": {"z": {"class": "ActorNode"}}})");
    CacheGameData::Reset();
    // The file now holds z and the cache has been reset, so a node that looked its script up again
    // would leave "xz" in the trail.
    Game::World()->PlayState(play, owner, false);
    EXPECT_EQ(trail, "xx");
}

TEST_F(GraphLoadingTest, ANodeComponentPlaysItsGraphForItsObject)
{
    Json graph = Json::Parse(R"({"entry": "a", "states": {"a": {"class": "ActorNode", "act": "Hang"}}})");
    Json components;
    // The component takes its graph as text, so the graph goes in as a string and not as a nested
    // object.
    components.Edit("NodeComponent").Set("mSource", graph.ToString());
    Json object;
    object.Set("name", "Lever");
    object.Set("components", components);
    const Ref<NodeComponent> lever = Build(object.ToString())->GetComponent<NodeComponent>();

    lever->PlayState();
    // The hanging node does not finish by itself. The second play starts again at the entry, hence
    // "aa", yet one run is left and not two.
    lever->PlayState();
    EXPECT_EQ(trail, "aa");
    EXPECT_EQ(Running(), 1);
    Game::World()->StopState(lever->GetSceneObject());
    EXPECT_EQ(Running(), 0);
}

TEST_F(GraphLoadingTest, PlayScriptRunsAFileForTheGame)
{
    WriteContent("Scripts/Hello.json", Pair);
    Game::World()->PlayScript("Scripts/Hello");
    EXPECT_EQ(trail, "abb");
    Game::World()->PlayScript("Scripts/Goodbye");
    EXPECT_THAT(TakeErrors(), ElementsAre("Script file not found:Scripts/Goodbye"));
}

NAMED_ENUM(Choice, First, Second);

/// One key of every kind, each read as its flag says.
struct Keyed {
    // Chooses between the two ways of reading and is not a key itself. It takes part in the
    // comparison, so an expected value must carry the same flag.
    bool always = true;
    // These defaults all differ from empty, false and zero, so a test can tell a key that was
    // reset from one that was left alone.
    std::string text = "default";
    bool flag = true;
    int number = 7;
    std::int64_t big = 8;
    float real = 9;

    // The mode of `keys` decides whether the fields are filled, written out or listed. Both
    // branches must name the same five keys in the same order, because the describing test expects
    // the next key at index 5.
    void Describe(NodeKeys& keys)
    {
        if (always)
            keys.Always("text", text)
                .Always("flag", flag)
                .Always("number", number)
                .Always("big", big)
                .Always("real", real);
        else
            keys.WhenPresent("text", text)
                .WhenPresent("flag", flag)
                .WhenPresent("number", number)
                .WhenPresent("big", big)
                .WhenPresent("real", real);
    }

    bool operator==(const Keyed&) const = default;
};

Keyed Read(std::string_view text, bool always)
{
    Keyed keyed{.always = always};
    const Json state = Json::Parse(text);
    NodeKeys keys = NodeKeys::ReadFrom(state);
    keyed.Describe(keys);
    return keyed;
}

TEST(NodeKeysTest, ValuesAreReadAsTheyAreWritten)
{
    // Numbers may come as text or as numbers. "12.5" is not whole and reads as 0, and so does
    // 2147483648, one more than a 32-bit int holds. "False" and an empty text read as false,
    // "TRUE" and "yes" as true. The fractions are exact in binary, so == can compare them.
    const std::pair<std::string, Keyed> cases[] = {
        {R"({"text": "a b", "flag": "TRUE", "number": "-12", "big": "-9000000000", "real": "0.25"})",
         {true, "a b", true, -12, -9'000'000'000, 0.25f}},
        {R"({"flag": "False", "number": 12, "big": 3, "real": 1.5})", {true, "", false, 12, 3, 1.5f}},
        {R"({"flag": "yes", "number": "12.5", "big": "x", "real": "1,5"})", {true, "", true, 0, 0, 0}},
        {R"({"flag": "", "number": "2147483648"})", {true, "", false, 0, 0, 0}},
        {R"({})", {true, "", false, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        const Keyed read = Read(text, true);
        EXPECT_EQ(read, expected) << text;

        Json written;
        Keyed copy = read;
        NodeKeys writer = NodeKeys::WriteTo(written);
        copy.Describe(writer);
        EXPECT_EQ(Read(written.ToString(), true), read) << written.ToString();
    }
    EXPECT_EQ(Read("{}", false), Keyed{.always = false});
    // A key that is present but unreadable becomes 0; it does not fall back to the default 7.
    EXPECT_EQ(Read(R"({"number": "x"})", false), (Keyed{.always = false, .number = 0}));
}

TEST(NodeKeysTest, AnEnumerationMustNameAMember)
{
    const auto read = [](std::string_view text, bool always) {
        // Starting from Second tells the outcomes apart: First must come from the text, while
        // Second means that the value was left alone.
        Choice choice = Choice::Second;
        const Json state = Json::Parse(text);
        NodeKeys keys = NodeKeys::ReadFrom(state);
        if (always)
            keys.Always("choice", choice);
        else
            keys.WhenPresent("choice", choice);
        return choice;
    };
    EXPECT_EQ(read(R"({"choice": "First"})", true), Choice::First);
    EXPECT_EQ(read(R"({"choice": 0})", true), Choice::First);
    EXPECT_EQ(read(R"({})", false), Choice::Second);
    // An unknown name throws even when the key is optional, and an absent key throws when it is
    // read always: a choice has no zero to fall back on.
    EXPECT_THROW(read(R"({"choice": "Third"})", false), engine::DataError);
    EXPECT_THROW(read(R"({"choice": "2"})", true), engine::DataError);
    EXPECT_THROW(read(R"({})", true), engine::DataError);
}

TEST(NodeKeysTest, DescribingSaysWhatAnAbsentKeyCountsAs)
{
    using Absence = NodeKeys::KeyDetails::Absence;
    const auto described = [](bool always) {
        Keyed keyed{.always = always};
        Choice choice = Choice::Second;
        Choice mode = Choice::First;
        std::string selected;
        Json written;
        NodeKeys keys = NodeKeys::Describing(written);
        keyed.Describe(keys);
        keys.Always("choice", choice).Selects("selected", selected, mode, Choice::First, Choice::Second);
        keys.Note("shaped");
        std::vector<std::string> lines;
        for (const NodeKeys::KeyDetails& key : keys.Details())
            lines.push_back(
                fmt::format("{} {} {} {}", key.name, key.kind, static_cast<int>(key.absence), key.whenAbsent));
        EXPECT_EQ(keys.Details().size(), keys.Names().size());
        EXPECT_EQ(keys.Details()[5].choices->members, (std::vector<std::string>{"First", "Second"}));
        EXPECT_EQ(keys.Details()[5].absence, Absence::Required);
        return lines;
    };
    // Read always, a key counts as nothing when absent; read when present, it keeps the node's default.
    EXPECT_THAT(described(true),
                ElementsAre("text text 0 \"\"", "flag flag 0 false", "number whole number 0 0", "big whole number 0 0",
                            "real number 0 0", "choice choice `Choice` 1 ", "selected text 2 ", "shaped  0 "));
    EXPECT_THAT(described(false), ElementsAre("text text 0 \"default\"", "flag flag 0 true", "number whole number 0 7",
                                              "big whole number 0 8", "real number 0 9", "choice choice `Choice` 1 ",
                                              "selected text 2 ", "shaped  0 "));
}

} // namespace
