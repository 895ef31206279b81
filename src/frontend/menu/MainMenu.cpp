#include "frontend/menu/MainMenu.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "foundation/NotBuiltYet.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

namespace {

void SetListening(CameraControl& camera, bool listening)
{
    if (const Ref<engine::AudioListener> listener = camera.GetComponentInChildren<engine::AudioListener>())
        listener->SetEnabled(listening);
}

} // namespace

void MainMenu::Describe(engine::Type<MainMenu>& type)
{
    type.Operation("NewGame", &MainMenu::NewGame);
}

void MainMenu::Start()
{
    NotBuiltYet("MainMenu::Start");
}

void MainMenu::Update()
{
    // The HUD stays hidden even before the menu's own character becomes the player.
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (const Ref<PlayerHUD>& hud = game->HUD())
        hud->SetHUDVisible(false);
    if (!game->Player())
        return;
    game->Player()->LockInput = true;
    if (const Ref<CameraControl>& camera = game->cameraControl()) {
        SetListening(*camera, false);
        camera->MainMenuMode = true;
    }
}

void MainMenu::OnDisable()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (game->Player())
        game->Player()->LockInput = false;
    if (const Ref<PlayerHUD>& hud = game->HUD())
        hud->SetHUDVisible(true);
    if (const Ref<CameraControl>& camera = game->cameraControl()) {
        SetListening(*camera, true);
        camera->MainMenuMode = false;
    }
}

void MainMenu::NewGame()
{
    if (const Ref<Game>& game = Game::World())
        game->NewGame(false);
}

} // namespace Zelk
