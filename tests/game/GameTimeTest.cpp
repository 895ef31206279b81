/*
 * Checks how game time becomes text and calendar values, and how a jump of time reaches its
 * listeners. Times are counts of milliseconds from the calendar's start, so the inputs are built
 * from the WorldTime unit constants. Durations compare against unit names looked up at run time,
 * while dates compare against literal text. The duration and clock helpers are static; dates and
 * jumps go through the shared Game::World().
 */
#include "game/Game.h"

#include "foundation/text/Localization.h"
#include "game/time/WorldTime.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class GameTimeTest : public test::GameTest {};

TEST_F(GameTimeTest, ADurationNamesItsTwoLargestUnits)
{
    const std::string day = Localization::Localize("datatime.day");
    const std::string hour = Localization::Localize("datatime.hour");
    const std::string minute = Localization::Localize("datatime.minute");
    // The minute and the last second are cut off: once days and hours are named, smaller units no
    // longer show.
    EXPECT_EQ(Game::GetDateDiffByTime(WorldTime::DayInMs + WorldTime::HourInMs + WorldTime::MinuteInMs + 1000),
              "1" + day + " 1" + hour);
    EXPECT_EQ(Game::GetDateDiffByTime(2 * WorldTime::HourInMs + 5 * WorldTime::MinuteInMs), "2" + hour + " 5" + minute);
    EXPECT_EQ(Game::GetDateDiffByTime(3 * WorldTime::MinuteInMs), "3" + minute);
    // Less than a minute gives an empty text, as seconds have no unit here.
    EXPECT_EQ(Game::GetDateDiffByTime(59'000), "");
}

TEST_F(GameTimeTest, TheCalendarStartsOnTheFirstOfMay2005)
{
    const Ref<Game>& game = Game::World();
    EXPECT_EQ(game->GetDateByTime(0, Game::DayTimeFormat::FullDayName), "Sunday, May 01/2005 00:00");
    // One day and 90 minutes is 01:30 on May 2; NoTime drops the clock and shortens the day's
    // name.
    EXPECT_EQ(game->GetDateByTime(WorldTime::DayInMs + 90 * WorldTime::MinuteInMs, Game::DayTimeFormat::NoTime),
              "Mon, May 02/2005");
    EXPECT_EQ(Game::GetClockByTime(13 * WorldTime::HourInMs + 7 * WorldTime::MinuteInMs + 999), "13:07");
    int year = 0;
    int month = 0;
    int day = 0;
    // May has 31 days, so a start 31 days in falls on June 1.
    game->worldTime().SetStartWorldTime(31 * WorldTime::DayInMs);
    game->GetYearMonthDay(year, month, day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20050601);
}

TEST_F(GameTimeTest, EachLanguageWritesADateInItsOwnFormAndCase)
{
    const struct {
        const char* language;
        const char* full;
        const char* noTime;
    } cases[] = {
        {"ru", "воскресенье, 1 мая 2005, 20:05", "пн, 2 мая 2005"},
        {"zh", "2005年5月1日 星期日 20:05", "2005年5月2日 周一"},
        {"es", "domingo, 1 de mayo de 2005, 20:05", "lun, 2 may 2005"},
        {"fr", "dimanche 1 mai 2005, 20:05", "lun. 2 mai 2005"},
    };
    const std::int64_t evening = 20 * WorldTime::HourInMs + 5 * WorldTime::MinuteInMs;
    for (const auto& c : cases) {
        Localization::Setup(c.language, true);
        EXPECT_EQ(Game::World()->GetDateByTime(evening, Game::DayTimeFormat::FullDayName), c.full) << c.language;
        EXPECT_EQ(Game::World()->GetDateByTime(WorldTime::DayInMs, Game::DayTimeFormat::NoTime), c.noTime)
            << c.language;
    }
}

TEST_F(GameTimeTest, ListenersMayChangeAJumpOfTime)
{
    const Ref<Game>& game = Game::World();
    std::vector<float> ticks;
    game->worldTime().OnTimer.Add(this, [&ticks](float seconds) { ticks.push_back(seconds); });
    // The listener gets the jump by reference: 4 hours are halved to 2, and the timer then ticks
    // once with 7200 seconds.
    game->onScrollTime().Add(this, [](std::int64_t& time) {
        time /= 2;
        return true;
    });
    game->ScrollTime(4 * WorldTime::HourInMs, false);
    EXPECT_EQ(game->worldTime().Time(), 2 * WorldTime::HourInMs);
    EXPECT_THAT(ticks, testing::ElementsAre(7200.0f));
}

} // namespace
