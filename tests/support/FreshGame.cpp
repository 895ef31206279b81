#include "support/FreshGame.h"

#include "engine/scene/Scene.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "game/Game.h"

namespace Zelk::test {

FreshGame::FreshGame()
{
    RegisterGameClasses();
    ResetGame();
    Localization::Setup("en", true);
    engine::Scene::Create("Game")->AddComponent<Game>();
}

FreshGame::~FreshGame()
{
    ResetGame();
}

} // namespace Zelk::test
