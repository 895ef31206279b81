#include "support/GameTest.h"

#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk::test {

GameTest::GameTest()
{
    RegisterGameClasses();
    ResetGame();
    Localization::Setup("en", true);
    const Ref<SceneObject> game = engine::Scene::Create("Game");
    game->AddComponent<Weather>();
    game->AddComponent<Game>();
}

GameTest::~GameTest()
{
    ResetGame();
}

void GameTest::Play(std::string_view states, const Ref<SceneObject>& owner)
{
    Json document;
    const std::string entry = document.Set("states", Json::Parse(states)).Members().at(0).key;
    Game::World()->PlayState(StateNode::LoadSequence(document, entry), owner, false);
}

} // namespace Zelk::test
