/*
 * Handles what stands between the player and the game: the HUD, the cursor, the console, pausing,
 * and whether input is accepted at the moment. The input type drives the cursor, and the console's
 * state both locks the player's input and makes `WaitInput` refuse. `ReportBug` opens on the same
 * console toggle and then writes the working files. The HUD may be absent, so code here checks
 * `_hud` before using it.
 */
#include "game/Game.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/console/Console.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/levels/LevelNames.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr std::string_view PhoneHUD = "Mobile/Phone/Game_HUD_Mobile_Phone";
constexpr std::string_view TabletHUD = "Mobile/Game_HUD_Mobile_v02";

} // namespace

bool Game::ConsoleHelpVisible() const
{
    return _consoleHelpVisible && InputManager::inputType != InputType::KeyMouse;
}

void Game::LoadHUD()
{
    // The exchange empties the field before the object is destroyed, so code that runs during
    // destruction does not find the dying HUD in it.
    if (_hudObject)
        engine::DestroyImmediate(std::exchange(_hudObject, nullptr));
    // Cleared before the load, so that a missing template leaves null rather than a pointer into
    // the destroyed object.
    _hud = nullptr;
    const std::string name = GetHUDTemplateName();
    const Shared<engine::Template> hud = ResourceManager::Load<engine::Template>(name, ResourceManager::EXT_TEMPLATE);
    if (!hud) {
        Log::WarningOnce("The HUD {} is not there yet; the game runs without it", name);
        return;
    }
    _hudObject = engine::Instantiate(*hud, &GetSceneObject());
    _hud = _hudObject->GetComponent<PlayerHUD>();
}

std::string Game::GetHUDTemplateName() const
{
    return std::string(DeviceMetrics::IsDevicePhone() ? PhoneHUD : TabletHUD);
}

void Game::CheckCursor()
{
    // Any input type other than keyboard and mouse hides the cursor and locks it. With a mouse it
    // is visible, confined to the window in full screen and free otherwise.
    if (InputManager::inputType != InputType::KeyMouse) {
        engine::Cursor::SetLockMode(engine::CursorLockMode::Locked);
        engine::Cursor::SetVisible(false);
        return;
    }
    engine::Cursor::SetVisible(true);
    engine::Cursor::SetLockMode(engine::Display::IsFullScreen() ? engine::CursorLockMode::Confined
                                                                : engine::CursorLockMode::None);
}

void Game::SetInputType(int type)
{
    InputManager::SetInputType(static_cast<InputType>(type));
    // The cursor depends on the input type just set, so this has to come second.
    CheckCursor();
}

void Game::ToggleConsole()
{
    _console->Toggle();
    // Read after the toggle: opening the console locks the player's input, closing it releases the
    // lock.
    if (const Ref<PlayerControl> player = Player())
        player->LockInput = _console->IsActive();
}

void Game::SetPaused(bool paused)
{
    // Unpausing sets the scale to 1 whatever it was before the pause, so a slowed or sped-up game
    // returns to normal speed.
    engine::Time::SetScale(paused ? 0.0f : 1.0f);
}

void Game::Exit()
{
    engine::Application::Quit();
}

// True means that input may be acted on. An open console refuses first. With the turn check on, a
// living character in battle must have the turn and stand still. A dead character gets true at
// once, even under a modal window; in the remaining cases an open modal refuses.
bool Game::WaitInput(bool checkPlayerTurn) const
{
    if (_console->IsActive())
        return false;
    const Ref<PlayerControl> player = Player();
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    const bool alive = character && !character->IsDead();
    if (checkPlayerTurn && _battle->mInBattle && alive) {
        if (!_battle->IsOwnTurn(*character) || character->IsMoving())
            return false;
    } else if (character && character->IsDead()) {
        return true;
    }
    return !(_hud && _hud->HasModal());
}

// The working files as a save writes them before packing; nothing is packed or sent. While a level loads, its
// entities are not all there, and a loaded game that waits for the level switch would be written over by the one it
// replaces, so nothing is written then. Before the first level there are no level files to write.
void Game::ReportBug()
{
    ToggleConsole();
    if (_isLevelLoading || mLoadPlayer) {
        Log::Warning("A level is loading, so the game's files are not written; report again once it is there");
        return;
    }
    using SaveLoad::SaveGameLogic;
    const SaveGameLogic::Path folder = SaveGameLogic::WorkingDirectory();
    SaveGameLogic::SaveHeader(*this, folder / "save.dat");
    SaveGameLogic::SaveItems(folder / "player.dat", EntityComponent::SaveMask::Player, true);
    // The header and the player's items are already written by now. The level's name becomes a
    // file name below, so an unfit name, or a level that is not intact, ends the report with those
    // two files.
    if (!_levelIntact || !IsSafeLevelName(LevelName()))
        return;
    SaveGameLogic::SaveItems(folder / (LevelName() + ".dat"), EntityComponent::SaveMask::Level, true);
    SaveGameLogic::SaveFogOfWar(LevelName(), _fogOfWar);
}

Vector3 Game::GetPointOnTerrainByCursor() const
{
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Without a main camera, or when the ray hits nothing, the result is the zero vector, which a
    // caller cannot tell from a hit at the origin.
    if (!camera)
        return {};
    // Triggers are ignored so that invisible volumes do not stop the ray before it reaches solid
    // ground.
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), engine::Infinity,
                                 engine::Physics::DefaultLayers, engine::Triggers::Ignore);
    return hit ? hit->point : Vector3{};
}

} // namespace Zelk
