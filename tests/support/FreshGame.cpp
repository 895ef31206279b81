/*
 * Registers the game's classes, then resets the game before building a "Game" object, and resets
 * it again at the end.
 */
#include "support/FreshGame.h"

#include "engine/scene/Scene.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/weather/Weather.h"

namespace Zelk::test {

FreshGame::FreshGame(Weather weather)
{
    RegisterGameClasses();
    ResetGame();
    Localization::Setup("en", true);
    const Ref<SceneObject> game = engine::Scene::Create("Game");
    // Inside this class plain `Weather` is the enum, hence the qualified component.
    if (weather == Weather::With)
        game->AddComponent<Zelk::Weather>();
    game->AddComponent<Game>();
}

FreshGame::~FreshGame()
{
    ResetGame();
}

} // namespace Zelk::test
