#include "support/Playing.h"

#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "support/driver/Driver.h"

namespace bench {

using namespace Zelk;

bool PlayableIn(std::string_view level)
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return game && game->LevelName() == level && !game->IsLevelLoading() && hud && !hud->HasWaitState();
}

void StartInCamp(test::Driver& driver)
{
    driver.Frames(5);
    // The menu's panel slides in after a second; the new-game screen offers a character that may set out at once.
    driver.Seconds(1.5f);
    driver.Tap("NewGame");
    driver.Frames(2);
    driver.Tap("Start");
    driver.WaitUntil([] { return PlayableIn("TrainingCamp"); }, "the training camp with its HUD");
}

} // namespace bench
