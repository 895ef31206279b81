/*
 * Times switches between two levels in a driven game, then checks that many of them do not pile up
 * memory. Both goals start in the camp from the main menu and go through SwitchTo, which runs
 * frames one at a time and splits their cost into switch work and fade. The first goal keeps the
 * two first visits apart from the repeated trips and takes the cheapest of those; the second
 * compares memory after the last switch with a reading taken early on.
 */
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "support/Goal.h"
#include "support/Playing.h"
#include "support/driver/Driver.h"

#include <fmt/format.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <unistd.h>

using namespace Zelk;
using namespace bench;

namespace {

constexpr std::string_view Camp = "TrainingCamp";
constexpr std::string_view Shore = "Beginning";
constexpr int TimedRoundTrips = 5;
constexpr double SwitchBudgetSeconds = 0.25;
constexpr int SettledSwitches = 10;
// Even, as SettledSwitches is, so that both memory readings are taken in the camp: the 10th switch
// has done = 9 and the 200th has done = 199, both odd. An odd count would compare one level with
// the other. The goal titles spell out 200 and 10 and have to follow these constants.
constexpr int ManySwitches = 200;
constexpr double MemoryGrowthAllowed = 1.05;

struct SwitchCost {
    /// The frames that do the switch: the request, the level's arrival, the starts of what arrived, and the end of
    /// the loading screen with the automatic save.
    double seconds = 0;
    /// The frames between, in which the loading screen fades.
    double fadeSeconds = 0;
    int frames = 0;
};

/// One switch as a level's exit asks for it, from the request until the player may act again. The driver runs its
/// frames back to back, so no frame waits for the clock and each frame's time is its work.
SwitchCost SwitchTo(test::Driver& driver, std::string_view level)
{
    constexpr int FrameLimit = 1500;
    SwitchCost cost;
    const Ref<Game>& game = Game::World();
    game->NextLevel(std::string(level), "EnterPoint", true, true);
    // Goes to 0 in the first frame that ends with the level placed and to 1 in the next. If frame
    // 3 places it, frames 1 to 4 count as switch work, those from 5 on as fade, and the last,
    // where done is true, as switch work again.
    int framesSincePlaced = -1;
    for (bool done = false; !done;) {
        // The count is compared before it grows, so 1,500 frames may run and the next pass throws.
        if (cost.frames++ == FrameLimit)
            throw std::runtime_error(fmt::format("The switch to {} does not end", level));
        const double start = Now();
        driver.Frames(1);
        const double took = Now() - start;
        done = PlayableIn(level);
        const bool placed = game->LevelName() == level && !game->IsLevelLoading();
        if (placed)
            ++framesSincePlaced;
        (framesSincePlaced <= 1 || done ? cost.seconds : cost.fadeSeconds) += took;
    }
    return cost;
}

/// The process's resident memory.
double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        throw std::runtime_error("/proc/self/statm cannot be read");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double HeapInUseBytes()
{
    return static_cast<double>(mallinfo2().uordblks);
}

} // namespace

GOALS(LevelSwitch)
{
    test::DriverOptions options;
    options.scene = "MainMenu";
    test::Driver driver(options);
    StartInCamp(driver);
    // These two come before the timed trips, since a level can be visited for the first time only
    // once.
    const SwitchCost firstVisit = SwitchTo(driver, Shore);
    const SwitchCost firstReturn = SwitchTo(driver, Camp);

    SwitchCost toShore{std::numeric_limits<double>::infinity()};
    SwitchCost toCamp{std::numeric_limits<double>::infinity()};
    for (int trip = 0; trip < TimedRoundTrips; ++trip) {
        // The whole SwitchCost of the cheapest trip is kept, so its frames and fadeSeconds belong
        // to that same trip. Any real time beats the infinity it starts from.
        toShore = std::min(toShore, SwitchTo(driver, Shore), [](auto a, auto b) { return a.seconds < b.seconds; });
        toCamp = std::min(toCamp, SwitchTo(driver, Camp), [](auto a, auto b) { return a.seconds < b.seconds; });
    }
    Goal(fmt::format("From the camp to the shore, a level seen before ({} frames)", toShore.frames))
        .Seconds(toShore.seconds)
        .Beside("the first visit, from its entity list", firstVisit.seconds)
        .AtMost(SwitchBudgetSeconds);
    Goal(fmt::format("From the shore to the camp, a level seen before ({} frames)", toCamp.frames))
        .Seconds(toCamp.seconds)
        .Beside("the first return, from its saved file", firstReturn.seconds)
        .AtMost(SwitchBudgetSeconds);
    Goal("Beside them, the frames of the loading screen's fade")
        .Seconds(std::max(toShore.fadeSeconds, toCamp.fadeSeconds))
        .Show();
    Goal("The first visit to the shore, from its entity list").Seconds(firstVisit.seconds).Show();
    Goal("The first return to the camp, from its saved file").Seconds(firstReturn.seconds).Show();
    driver.Finish();
}

GOALS(LevelSwitchMemory)
{
    test::DriverOptions options;
    options.scene = "MainMenu";
    test::Driver driver(options);
    StartInCamp(driver);
    double settledResident = 0;
    double settledHeap = 0;
    for (int done = 0; done < ManySwitches; ++done) {
        SwitchTo(driver, done % 2 == 0 ? Shore : Camp);
        if (done + 1 == SettledSwitches) {
            settledResident = ResidentBytes();
            settledHeap = HeapInUseBytes();
        }
    }
    const double finalResident = ResidentBytes();
    const double finalHeap = HeapInUseBytes();
    Goal("Resident memory after 200 switches between the camp and the shore")
        .Count(finalResident / 1e6, "MB")
        .AtMostTimes(MemoryGrowthAllowed, "after 10", settledResident / 1e6);
    Goal("Heap in use after 200 switches")
        .Count(finalHeap / 1e6, "MB")
        .AtMostTimes(MemoryGrowthAllowed, "after 10", settledHeap / 1e6);
    driver.Finish();
}
