/*
 * Each question fetches the game afresh and tests every link before following it, so a missing
 * game, camera control, HUD or dialog gives false instead of a null dereference. Nothing is kept
 * between calls.
 */
#include "scene/character/Surroundings.h"

#include "combat/camera/CameraControl.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk::Surroundings {

bool InWorldView()
{
    const Ref<Game>& game = Game::World();
    return game && game->cameraControl() && game->cameraControl()->WorldViewMode();
}

bool InMainMenuView()
{
    const Ref<Game>& game = Game::World();
    return game && game->cameraControl() && game->cameraControl()->MainMenuMode;
}

bool DrivingVehicle()
{
    const Ref<Game>& game = Game::World();
    return game && game->IsDriveVehicle();
}

bool DialogOpen()
{
    const Ref<Game>& game = Game::World();
    return game && game->HUD() && game->HUD()->Dialog() && game->HUD()->Dialog()->IsOpen();
}

} // namespace Zelk::Surroundings
