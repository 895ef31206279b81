/*
 * Checks the script nodes that read or move the world clock. A test sets the clock to an exact
 * moment, plays one node, and looks at the branch taken, the time passed or the keyword stored.
 * Clock and keywords outlive a single call, so within a test the order of the questions matters
 * wherever a node stores its next time. Times are whole milliseconds counted from the clock's
 * start at 0.
 */
#include "engine/core/Json.h"
#include "game/time/WorldTime.h"
#include "scenario/nodes/NodeTest.h"

namespace Zelk {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::int64_t Minute = WorldTime::MinuteInMs;
constexpr std::int64_t Hour = WorldTime::HourInMs;
constexpr std::int64_t Day = WorldTime::DayInMs;

class TimeNodesTest : public test::NodeTest {
protected:
    // Returns the world's own clock by reference, so a change made here is what the nodes see.
    static WorldTime& Clock() { return Game::World()->worldTime(); }
    // After this Time() returns exactly the given value, which ScrolledFrom relies on when it
    // subtracts.
    static void SetNow(std::int64_t time) { Clock().SetStartWorldTime(time); }

    /// What a node answers at a moment.
    std::string AskAt(std::int64_t time, const std::string& keys)
    {
        SetNow(time);
        return Ask(keys);
    }

    /// How far a node moves the clock from a moment.
    std::int64_t ScrolledFrom(std::int64_t time, const std::string& keys)
    {
        SetNow(time);
        Act(keys);
        // No frame runs in between, so the difference is the node's doing alone.
        return Clock().Time() - time;
    }
};

// Start and length together form the cycle: 2 hours outside, then 1 hour inside, repeated every 3
// hours. Inside are the stretches from 2 to 3, from 5 to 6, and so on.
constexpr std::string_view EveryThreeHours =
    R"("class": "TimeDatePeriodNode", "timeStart": 2, "modeStart": "Hour", "timeLen": 1, "modeLen": "Hour")";

TEST_F(TimeNodesTest, APeriodWithoutOffsetRepeatsFromTheClocksStart)
{
    // The moments sit on the edges of the cycle. Its start counts as inside and its end as
    // outside: 2:00 and 2:59 pass, 3:00 does not.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "n"}, {2 * Hour, "y"}, {2 * Hour + 59 * Minute, "y"}, {3 * Hour, "n"}, {5 * Hour, "y"}, {6 * Hour, "n"},
    };
    for (const auto& [time, answer] : cases)
        EXPECT_EQ(AskAt(time, std::string(EveryThreeHours)), answer) << time;
    // A node without "offsetValue" keeps no record, so it can answer "y" again and again within
    // one period.
    EXPECT_FALSE(Keywords().HasKey("_NEXT"));
}

TEST_F(TimeNodesTest, APeriodWithOffsetPassesOnceAndWaitsForTheNextBoundary)
{
    const std::string keys = std::string(EveryThreeHours) + R"(, "offsetValue": "_NEXT")";
    // A pass stores the end of the current period: at 2:30 that is 3:00. Each later question below
    // builds on the stored value.
    EXPECT_EQ(AskAt(2 * Hour + 30 * Minute, keys), "y") << "an absent keyword is the clock's start";
    EXPECT_EQ(Keywords().GetValue("_NEXT"), std::to_string(3 * Hour));
    EXPECT_EQ(AskAt(2 * Hour + 40 * Minute, keys), "") << "before the stored time the script stops";
    // Counted from the stored 3:00, one hour has gone by, which is less than the two hours
    // outside. The script goes on again, but down the "n" branch.
    EXPECT_EQ(AskAt(4 * Hour, keys), "n");
    // 5:10 is 2 hours 10 minutes after the stored 3:00, so it is inside, and the stored time moves
    // on to 6:00.
    EXPECT_EQ(AskAt(5 * Hour + 10 * Minute, keys), "y");
    EXPECT_EQ(Keywords().GetValue("_NEXT"), std::to_string(6 * Hour));
}

TEST_F(TimeNodesTest, AnEmptyPeriodIsAlwaysInsideAndStoresTheClocksStart)
{
    // Start and length add up to zero, so there is no cycle to divide the time by. The node
    // answers "y" and stores 0, which can never lie ahead of the clock, so later questions pass
    // too.
    const std::string keys = R"("class": "TimeDatePeriodNode", "timeStart": 0, "modeStart": "Minute", "timeLen": 0,
                                "modeLen": "Minute", "offsetValue": "_NEXT")";
    EXPECT_EQ(AskAt(7 * Hour + 5, keys), "y");
    EXPECT_EQ(Keywords().GetValue("_NEXT"), "0");
    EXPECT_EQ(AskAt(9 * Hour, keys), "y");

    // Here the sum is -2 + 1 = -1 hour, and a cycle of negative length answers "n".
    EXPECT_EQ(AskAt(Hour, R"("class": "TimeDatePeriodNode", "timeStart": -2, "modeStart": "Hour", "timeLen": 1,
                             "modeLen": "Hour")"),
              "n")
        << "a negative period is never inside";
}

TEST_F(TimeNodesTest, AStoredTimeThatIsNoNumberStopsTheScriptWithALog)
{
    // The two nodes treat an unreadable time differently: the period node stops the script, while
    // the compare node goes on along "n". Both log an error.
    Keywords().AddKeyValue("_NEXT", "soon");
    EXPECT_EQ(AskAt(2 * Hour, std::string(EveryThreeHours) + R"(, "offsetValue": "_NEXT")"), "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("TimeDatePeriodNode")));
    EXPECT_EQ(AskAt(2 * Hour, R"("class": "CompareTimeDateNode", "timeStart": 1, "modeStart": "Hour",
                                 "offsetValue": "_NEXT")"),
              "n");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("soon")));
}

TEST_F(TimeNodesTest, ADueTimeCountsFromTheOwnersStoredTime)
{
    const std::string keys =
        R"("class": "CompareTimeDateNode", "timeStart": 1, "modeStart": "Hour", "offsetValue": "_SEEN")";
    // One hour after the stored 10:00 makes 11:00 the due time. The minute before fails and the
    // exact moment passes.
    Keywords().AddKeyValue("_SEEN", std::to_string(10 * Hour));
    EXPECT_EQ(AskAt(10 * Hour + 59 * Minute, keys), "n");
    EXPECT_EQ(AskAt(11 * Hour, keys), "y");
    // Without "offsetValue" the count starts at 0, so one hour is due at 1:00 sharp.
    EXPECT_EQ(AskAt(Hour, R"("class": "CompareTimeDateNode", "timeStart": 1, "modeStart": "Hour")"), "y");

    // Replaces the earlier 10:00. Now the due time would be 21:00, so 11:00 is too early unless
    // "fixBadOffset" lets a stored time from the future pass.
    Keywords().AddKeyValue("_SEEN", std::to_string(20 * Hour));
    EXPECT_EQ(AskAt(11 * Hour, keys), "n") << "a stored time in the future";
    EXPECT_EQ(AskAt(11 * Hour, keys + R"(, "fixBadOffset": true)"), "y");
}

TEST_F(TimeNodesTest, ADueTimeCanCountFromAnotherObjectsKeyword)
{
    const Ref<SceneObject> well = engine::Scene::Create("Well");
    // Keywords live on the entity, so the well needs one of its own before a time can be stored on
    // it.
    well->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    well->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue("_FILLED", std::to_string(Day));
    const std::string keys = R"("class": "HasTimeDateComeNode", "time": 2, "mode": "Day", "offsetValue": "_FILLED",
                                "objectName": "Well")";
    // Stored day 1 plus 2 days is day 3; a single millisecond earlier is not yet due.
    EXPECT_EQ(AskAt(3 * Day - 1, keys), "n");
    EXPECT_EQ(AskAt(3 * Day, keys), "y");
    EXPECT_EQ(AskAt(2 * Day, R"("class": "HasTimeDateComeNode", "time": 2, "mode": "Day", "objectName": "Nobody")"),
              "y")
        << "without a keyword no object is needed";

    // Day 9 would be long past two days from the clock's start, so the "n" comes from the missing
    // object and not from the time.
    EXPECT_EQ(AskAt(9 * Day, R"("class": "HasTimeDateComeNode", "time": 2, "mode": "Day", "offsetValue": "_FILLED",
                                "objectName": "Nobody")"),
              "n");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nobody")));
}

TEST_F(TimeNodesTest, TheCalendarStartsOnASunday)
{
    EXPECT_EQ(AskAt(0, R"("class": "IsDayNumberNode", "day": "Sun")"), "y");
    EXPECT_EQ(AskAt(0, R"("class": "IsDayNumberNode", "day": "Mon")"), "n");
    EXPECT_EQ(AskAt(Day, R"("class": "IsDayNumberNode", "day": "Mon")"), "y");
    // Day 13 leaves 6 when divided by 7, which is Saturday, and its last hour still belongs to it.
    EXPECT_EQ(AskAt(13 * Day + 23 * Hour, R"("class": "IsDayNumberNode", "day": "Sat")"), "y");

    // Day 3 is a Wednesday, so the Sunday below shows that the reset reached the calendar.
    SetNow(3 * Day + 5 * Hour);
    Act(R"("class": "PlayerResetWorldTimeNode")");
    EXPECT_EQ(Clock().Time(), 0);
    EXPECT_EQ(Ask(R"("class": "IsDayNumberNode", "day": "Sun")"), "y");
}

TEST_F(TimeNodesTest, DayAndNightFollowTheWeather)
{
    SetNow(12 * Hour);
    // The weather follows the clock in a frame. Without this one the node would answer for the
    // time before SetNow.
    RunFrames(1);
    EXPECT_EQ(Ask(R"("class": "DayNightNode")"), "y");
    SetNow(Day + 23 * Hour);
    RunFrames(1);
    EXPECT_EQ(Ask(R"("class": "DayNightNode")"), "n");
}

TEST_F(TimeNodesTest, WaitingMovesTheClock)
{
    // When a node has both "hours" and "time", "time" wins: 5 hours and 30 minutes scroll 30
    // minutes. Midnight moves by whole hours, so 13:45 plus 11 hours is 0:45.
    const std::pair<std::string, std::int64_t> cases[] = {
        {R"("class": "ScrollTimeNode")", Hour},
        {R"("class": "ScrollTimeNode", "hours": 5)", 5 * Hour},
        {R"("class": "ScrollTimeNode", "time": 2, "timeMode": "Day")", 2 * Day},
        {R"("class": "ScrollTimeNode", "hours": 5, "time": 30, "timeMode": "Minute")", 30 * Minute},
        {R"("class": "SetMidnightTimeNode")", 11 * Hour},
    };
    for (const auto& [keys, span] : cases)
        EXPECT_EQ(ScrolledFrom(Day + 13 * Hour + 45 * Minute, keys), span) << keys;
    // At 0:10 the hour is already 0, and the node scrolls a full 24 hours instead of standing
    // still.
    EXPECT_EQ(ScrolledFrom(Day + 10 * Minute, R"("class": "SetMidnightTimeNode")"), Day) << "midnight waits a day";
    // Five cases and the call above make six runs, so not one of them stopped the chain.
    EXPECT_EQ(test::trail, "aaaaaa");
}

TEST_F(TimeNodesTest, KeysAreWrittenBackInTheirNewerFormOnly)
{
    // The older "hours" is read but comes back as "time" and "timeMode". Keys left out of the
    // source, such as "offsetValue" in the second case, are not written.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"("class": "ScrollTimeNode", "hours": 5)", {"time", "timeMode"}},
        {R"("class": "CompareTimeDateNode", "timeStart": 1, "modeStart": "Hour")", {"timeStart", "modeStart"}},
        {R"("class": "CompareTimeDateNode", "timeStart": 1, "modeStart": "Hour", "offsetValue": "_T",
            "fixBadOffset": true)",
         {"timeStart", "modeStart", "offsetValue", "fixBadOffset"}},
    };
    for (const auto& [keys, written] : cases) {
        const Shared<StateNode> node =
            StateNode::LoadSequenceFromString(R"({"entry": "t", "states": {"t": {)" + keys + "}}}");
        ASSERT_TRUE(node) << keys;
        Json state = Json::Object();
        node->Serialize(state);
        std::vector<std::string> names;
        for (const auto& member : state.Members()) {
            // Skips the keys that belong to the script's structure, leaving the node's own in the
            // order they were written, which the comparison also checks.
            if (member.key != "class" && member.key != "child" && member.key != "id")
                names.emplace_back(member.key);
        }
        EXPECT_EQ(names, written) << keys;
    }
    // The loop compares key names, so the values are checked here: 5 hours must come back as 5
    // with the mode "Hour".
    const Shared<StateNode> node = StateNode::LoadSequenceFromString(
        R"({"entry": "t", "states": {"t": {"class": "ScrollTimeNode", "hours": 5}}})");
    Json state = Json::Object();
    node->Serialize(state);
    EXPECT_EQ(state["time"].AsInt(), 5);
    EXPECT_EQ(state["timeMode"].AsString(), "Hour");
}

} // namespace
} // namespace Zelk
