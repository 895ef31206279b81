/*
 * Places the device's menu canvas under the backdrop and holds the game world in its menu state
 * frame by frame until the component is disabled. Start loads the canvas and then opens the
 * credits if a stored preference asks for them. LoadHud can also run again later, and on success
 * it starts the timed routine that slides the panel in. Update and OnDisable are a pair: what one
 * sets on the HUD, the player and the camera, the other reverts, so a change to one needs its
 * counterpart.
 */
#include "frontend/menu/MainMenu.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/device/DeviceMetrics.h"
#include "frontend/menu/MainMenuScreen.h"
#include "frontend/newgame/NewGameCreator.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/SlidingPanelHUD.h"
#include "rules/character/Character.h"

#include <cstdio>

namespace Zelk {

namespace {

void SetListening(CameraControl& camera, bool listening)
{
    if (const Ref<engine::AudioListener> listener = camera.GetComponentInChildren<engine::AudioListener>())
        listener->SetEnabled(listening);
}

bool AskedToQuitAtMenu()
{
    const std::vector<std::string>& arguments = engine::Application::Arguments();
    return std::ranges::find(arguments, MainMenu::QuitAtMenuOption) != arguments.end();
}

bool MadeCharacterIsDull()
{
    // No made character counts as dull, and so does one exactly at the limit. CheckNewGame and
    // ShowDifficultMenu test this with opposite senses, so for the same character at most one of
    // them opens its object.
    const Shared<Character> character = NewGameCreator::MadeCharacter();
    return !character || character->Stats().Intelligence() <= NewGameCreator::DullIntelligence;
}

} // namespace

void MainMenu::Describe(engine::Type<MainMenu>& type)
{
    type.Field("_levelNode", &MainMenu::_levelNode)
        .Operation("LoadHud", &MainMenu::LoadHud)
        .Operation("CheckNewGame", &MainMenu::CheckNewGame)
        .Operation("ShowDifficultMenu", &MainMenu::ShowDifficultMenu)
        .Operation("SetDifficult", &MainMenu::SetDifficult)
        .Operation("CreateNewGame", &MainMenu::CreateNewGame);
}

void MainMenu::Start()
{
    // The canvas comes first, because the credits request can only be met through the _credits
    // that LoadHud fills in.
    LoadHud();
    ShowCreditsOnRequest();
}

void MainMenu::LoadHud()
{
    // The exchange empties _canvas before the old object is destroyed, so an early return below
    // leaves null rather than a reference to a dead canvas.
    if (_canvas)
        engine::DestroyImmediate(std::exchange(_canvas, nullptr));
    // Both belonged to the old canvas. They are cleared before anything can fail, and the routine
    // and the credits request test them for null.
    _hud = nullptr;
    _credits = nullptr;
    const std::string_view name = DeviceMetrics::IsDevicePhone() ? PhoneCanvas : TabletCanvas;
    const Shared<engine::Template> canvas =
        ResourceManager::Load<engine::Template>(name, ResourceManager::EXT_TEMPLATE);
    if (!canvas) {
        Log::Error("{}: the menu canvas {} is not there", GetSceneObject().Path(), name);
        return;
    }
    _canvas = engine::Instantiate(*canvas, _levelNode ? &_levelNode->GetSceneObject() : &GetSceneObject());
    if (const Ref<MainMenuScreen> screen = _canvas->GetComponent<MainMenuScreen>()) {
        _hud = screen->Hud();
        _credits = screen->Credits();
    } else {
        Log::Error("{}: the menu canvas {} has no MainMenuScreen", GetSceneObject().Path(), name);
    }
    // A reload during the delay must not leave the earlier routine running beside the new one. The
    // wait starts over: a reload after 0.4 s brings the panel at about 1.4 s.
    _panelRoutine.Stop();
    _panelRoutine = StartRoutine(ShowPanelLater());
}

engine::Routine MainMenu::ShowPanelLater()
{
    co_await engine::RealSeconds(PanelDelaySeconds);
    // Read only after the wait. Without a panel object the routine ends here, before the quit
    // option is looked at.
    if (!_hud)
        co_return;
    if (const Ref<SlidingPanelHUD> panel = _hud->GetComponent<SlidingPanelHUD>())
        panel->Show();
    if (!AskedToQuitAtMenu())
        co_return;
    co_await engine::RealSeconds(QuitAtMenuSeconds);
    // Said whether or not the log is on, as a release build has it off.
    fmt::print(stderr, "The main menu is up, and the game closes as {} asks\n", QuitAtMenuOption);
    engine::Application::Quit();
}

void MainMenu::ShowCreditsOnRequest()
{
    if (engine::Preferences::GetInt(ShowCreditsKey) != 1 || !_credits)
        return;
    // Deleted only once there are credits to open, so a request that meets a failed canvas is kept
    // for a later menu.
    engine::Preferences::DeleteKey(ShowCreditsKey);
    _credits->SetActive(true);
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
    // Set again every frame, so a player or camera that appears after Start is caught as well.
    game->Player()->LockInput = true;
    if (const Ref<CameraControl>& camera = game->cameraControl()) {
        SetListening(*camera, false);
        camera->MainMenuMode = true;
    }
}

void MainMenu::OnDisable()
{
    // The world may already be gone when the menu is disabled, and then there is nothing to
    // revert.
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

void MainMenu::CheckNewGame(const Ref<SceneObject>& msg)
{
    if (msg && MadeCharacterIsDull())
        msg->SetActive(true);
}

void MainMenu::ShowDifficultMenu(const Ref<SceneObject>& difficultScreen)
{
    if (difficultScreen && !MadeCharacterIsDull())
        difficultScreen->SetActive(true);
}

void MainMenu::SetDifficult(Game::GameDifficult difficult)
{
    if (const Ref<Game>& game = Game::World())
        game->SetGameDifficult(difficult);
}

void MainMenu::CreateNewGame(Game::GameDifficult)
{
    if (const Ref<Game>& game = Game::World())
        game->NewGame(false);
}

} // namespace Zelk
