#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "support/AllocationCounter.h"
#include "support/Goal.h"
#include "support/driver/Driver.h"

using namespace Zelk;
using namespace bench;

namespace {

constexpr int WarmUpFrames = 300;
constexpr int CountedFrames = 100;

/// A new game in the training camp, once the loading picture has gone and the HUD waits for the player.
bool ReadyInCamp()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return game && game->LevelName() == "TrainingCamp" && !game->IsLevelLoading() && hud && !hud->HasWaitState();
}

} // namespace

GOALS(HUDFrame)
{
    test::DriverOptions options;
    options.scene = "MainMenu";
    test::Driver driver(options);
    driver.Frames(5);
    // The menu's panel slides in after a second; the new-game screen offers a character that may set out at once.
    driver.Seconds(1.5f);
    driver.Tap("NewGame");
    driver.Frames(2);
    driver.Tap("Start");
    driver.WaitUntil(ReadyInCamp, "the training camp with its HUD");
    const engine::test::AllocationCounter arriving;
    driver.Frames(CountedFrames);
    const std::size_t firstAllocations = arriving.Count();
    driver.Frames(WarmUpFrames - CountedFrames);

    const engine::test::AllocationCounter counter;
    driver.Frames(CountedFrames);
    const std::size_t allocations = counter.Count();
    Goal("Allocations in 100 idle frames in the camp, with the HUD shown")
        .Count(allocations)
        .Beside("the first 100 after arriving", firstAllocations)
        .AtMost(0);
    Goal("An idle frame in the camp, with the HUD shown").Seconds(Measure([&] { driver.Frames(1); })).Show();
    driver.Finish();
}
