/*
 * Checks the world clock: how it advances by frames, when its timers fire, how it is saved and
 * loaded, and how it converts time to days, weeks and hours. The fixture works on the clock of the
 * running game, so RunFrames moves it as in play. Handlers write their names into one list, which
 * shows both whether and in what order they fired.
 */
#include "game/time/WorldTime.h"

#include "combat/battle/Battle.h"
#include "engine/core/Json.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "support/GameTest.h"

#include <stdexcept>

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WorldTimeTest : public test::GameTest {
protected:
    // The listener is attached before a test runs its first frame, so no minute event goes
    // uncounted.
    WorldTimeTest() : clock(Game::World()->worldTime())
    {
        Game::World()->gameEvents().onMinuteTimeEvent.Add(this, [this] { ++minuteEvents; });
    }

    void AddTimer(std::int64_t due, std::string name)
    {
        clock.AddTimer(due, {this, [this, name = std::move(name)] { fired.push_back(name); }});
    }

    WorldTime& clock;
    std::vector<std::string> fired;
    int minuteEvents = 0;
};

TEST_F(WorldTimeTest, TimersWaitThreeFramesThenFireInTheOrderTheyWereAdded)
{
    AddTimer(0, "first");
    AddTimer(0, "second");
    AddTimer(1'000'000, "later");
    RunFrames(3);
    EXPECT_TRUE(fired.empty());
    RunFrames(1);
    EXPECT_THAT(fired, ElementsAre("first", "second"));
    EXPECT_EQ(clock.TimerCount(), 1);
}

TEST_F(WorldTimeTest, ATimerAddedByAHandlerFiresInALaterFrameAndOneItMadeDueInTheSameWalk)
{
    clock.AddTimer(0, {this, [this] {
                           fired.emplace_back("outer");
                           AddTimer(0, "inner");
                           // The handler scrolls an hour on while the timers are being walked. The
                           // timer due at half an hour stands later in the list and fires in the
                           // same frame, while the one just added waits for the next.
                           clock.ScrollTime(WorldTime::HourInMs);
                       }});
    AddTimer(WorldTime::HourInMs / 2, "made due");
    RunFrames(4);
    EXPECT_THAT(fired, ElementsAre("outer", "made due"));
    RunFrames(1);
    EXPECT_THAT(fired, ElementsAre("outer", "made due", "inner"));
}

TEST_F(WorldTimeTest, AFailingHandlerFiresOnceAndTakesNoOtherTimerAlong)
{
    AddTimer(0, "before");
    clock.AddTimer(0, {this, [this] {
                           fired.emplace_back("failing");
                           throw std::runtime_error("broken handler");
                       }});
    AddTimer(0, "after");
    // More frames than the timers need, so a failing handler that stayed in the list would fire
    // again and show up.
    RunFrames(8);
    EXPECT_THAT(fired, ElementsAre("before", "failing", "after"));
    EXPECT_EQ(clock.TimerCount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(WorldTimeTest, ClearingHoldsTheNextTimersBackAgain)
{
    // Five frames use up the initial wait; after the clearing, the wait of three frames starts
    // anew.
    RunFrames(5);
    clock.ClearTimers();
    AddTimer(0, "due");
    RunFrames(3);
    EXPECT_TRUE(fired.empty());
    RunFrames(1);
    EXPECT_THAT(fired, ElementsAre("due"));
}

TEST_F(WorldTimeTest, TheClockTruncatesEachFrameAndStandsInBattle)
{
    std::vector<float> ticks;
    clock.OnTimer.Add(this, [&ticks](float seconds) { ticks.push_back(seconds); });
    RunFrames(1);
    EXPECT_EQ(clock.Time(), 20);
    Game::World()->battle().mInBattle = true;
    RunFrames(2);
    EXPECT_EQ(clock.Time(), 20);
    // A frame lasts 0.02 seconds, or 20 ms. In battle the tick is still raised, but with 0
    // seconds.
    EXPECT_THAT(ticks, ElementsAre(0.02f, 0.0f, 0.0f));
}

TEST_F(WorldTimeTest, AScaledClockRaisesOneMinuteEventHoweverManyMinutesPassed)
{
    // 20 ms times 6000 is 120,000 ms, two whole minutes in one frame, and still a single event.
    clock.TimeScale = 6000;
    RunFrames(1);
    EXPECT_NEAR(clock.Time(), 120'000, 1);
    EXPECT_EQ(minuteEvents, 1);
}

TEST_F(WorldTimeTest, ALoadedTimeRaisesNoMinuteEvent)
{
    Json header;
    // Two hours, stored as a string; the frame after loading adds 20 ms and gives 7200020.
    header.Set("worldTime", "7200000");
    clock.Deserialize(header);
    RunFrames(1);
    EXPECT_EQ(minuteEvents, 0);
    Json written;
    clock.Serialize(written);
    EXPECT_EQ(written["worldTime"].AsString(), "7200020");

    header.Set("worldTime", "soon");
    // Text that is not a number loads as time 0.
    clock.Deserialize(header);
    EXPECT_EQ(clock.Time(), 0);
}

TEST_F(WorldTimeTest, UnitsOfTheCurrentTime)
{
    struct Case {
        std::int64_t time;
        std::int64_t days;
        int week;
        int hours24;
        bool day;
    };
    // Day time includes hour 6 and ends just before hour 21. Weeks round up: day 0 is week 0, days
    // 1 to 7 are week 1, and day 8 begins week 2.
    const Case cases[] = {
        {0, 0, 0, 0, false},
        {WorldTime::HourInMs * 6, 0, 0, 6, true},
        {WorldTime::HourInMs * 21 - 1, 0, 0, 20, true},
        {WorldTime::HourInMs * 21, 0, 0, 21, false},
        {WorldTime::DayInMs, 1, 1, 0, false},
        {WorldTime::DayInMs * 7 + WorldTime::HourInMs * 12, 7, 1, 12, true},
        {WorldTime::DayInMs * 8, 8, 2, 0, false},
    };
    for (const Case& c : cases) {
        clock.SetStartWorldTime(c.time);
        EXPECT_EQ(clock.Days(), c.days) << c.time;
        EXPECT_EQ(clock.Week(), c.week) << c.time;
        EXPECT_EQ(clock.Hours24(), c.hours24) << c.time;
        EXPECT_EQ(clock.InDayTime(), c.day) << c.time;
    }
    EXPECT_EQ(WorldTime::ToTime(3, WorldTime::TimeMode::Hour), 3 * WorldTime::HourInMs);
    EXPECT_EQ(WorldTime::ToTime(2, WorldTime::TimeMode::Week), 2 * WorldTime::WeekInMs);
    // A mode outside the enum is counted in minutes.
    EXPECT_EQ(WorldTime::ToTime(5, static_cast<WorldTime::TimeMode>(9)), 5 * WorldTime::MinuteInMs);
    clock.SetStartWorldTime(10'000);
    // Steps are cut towards zero: 7500 / 3000 gives 2, and -10000 / 3000 gives -3.
    EXPECT_EQ(clock.GetSteps(2'500, 3'000), 2);
    EXPECT_EQ(clock.GetSteps(20'000, 3'000), -3);
    // The start of a range belongs to it, the end does not.
    EXPECT_TRUE(clock.InTimeRange(10'000, 10'001));
    EXPECT_FALSE(clock.InTimeRange(0, 10'000));
}

} // namespace
