/*
 * Sets a list of objects active or inactive according to whether the game is in the main menu. The
 * choice is made in `OnEnable`, so a later change of mode has no effect until the component is
 * enabled again.
 */
#include "hud/hub/SceneObjectsOnGameStateDisabler.h"

#include "engine/core/Type.h"
#include "game/Game.h"

namespace Zelk {

void SceneObjectsOnGameStateDisabler::Describe(engine::Type<SceneObjectsOnGameStateDisabler>& type)
{
    type.Field("_disableState", &SceneObjectsOnGameStateDisabler::_disableState)
        .Field("_objects", &SceneObjectsOnGameStateDisabler::_objects);
}

bool SceneObjectsOnGameStateDisabler::InDisableState() const
{
    const Ref<Game>& game = Game::World();
    // Without a game world this is false, so the state counts as `Game`.
    const bool mainMenu = game && game->IsMainMenuMode();
    switch (_disableState) {
    case DisableState::MainMenu:
        return mainMenu;
    case DisableState::Game:
        return !mainMenu;
    }
    return false;
}

void SceneObjectsOnGameStateDisabler::OnEnable()
{
    const bool active = !InDisableState();
    for (const Ref<SceneObject>& object : _objects) {
        // Empty entries are skipped, and objects already in the wanted state are not set again.
        if (object && object->ActiveSelf() != active)
            object->SetActive(active);
    }
}

} // namespace Zelk
