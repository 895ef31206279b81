/*
 * Runs the game's work for each frame in a fixed order and reacts to focus and quitting. Update
 * settles the level's name first, because UpdateNextLevel compares it with the next one, and steps
 * the battle only after a possible level switch.
 */
#include "game/Game.h"

#include "combat/battle/Battle.h"
#include "combat/input/MouseInputManager.h"
#include "engine/app/Display.h"
#include "engine/input/Cursor.h"
#include "engine/scene/Scene.h"
#include "foundation/events/GameEvents.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "game/weather/Weather.h"

namespace Zelk {

void Game::Update()
{
    _mouseManager->Update();
    // Both names start out equal, so the scene that is already open does not count as a switch.
    if (!mLevelName) {
        mLevelName = engine::Scene::Name();
        mNextLevelName = *mLevelName;
    }
    CheckDaytime();
    UpdateNextLevel();
    _worldTime->UpdateTimers();
    UpdateStates();
    // UpdateNextLevel may have raised this flag earlier in the same call, so the battle already
    // rests in the frame in which a switch begins.
    if (!_isLevelLoading)
        _battle->Update();
    if (_services)
        _services->UpdateService();
}

// Raised in the frame in which the day flag turns, before the level switch and before the clock moves.
void Game::CheckDaytime()
{
    if (!_weather)
        return;
    // The old flag has to be read before UpdateTime, which may turn it; read later, the change
    // would go unseen.
    const bool wasDay = _weather->IsDay();
    _weather->UpdateTime(_worldTime->InDayTime());
    if (_weather->IsDay() != wasDay)
        _gameEvents->DoChangeDaytime();
}

void Game::UpdateTimers()
{
    _worldTime->UpdateTimers();
}

void Game::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    if (engine::Display::IsFullScreen())
        engine::Cursor::SetLockMode(engine::CursorLockMode::Confined);
    _mouseManager->OnFocus();
}

void Game::OnApplicationQuit()
{
    if (_services)
        _services->Shutdown();
}

} // namespace Zelk
