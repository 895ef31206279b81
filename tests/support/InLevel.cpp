#include "support/InLevel.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/weather/Weather.h"

namespace Zelk::test {

void StandInLevel(engine::test::FreshEngine& engine, const std::string& level)
{
    engine.RunFrames(1);
    Game::World()->NextLevel(level, "EnterPoint", false, false);
    engine.RunFrames(LevelSwitchFrames);
}

void RestartGame(engine::test::FreshEngine& engine)
{
    for (const Ref<SceneObject>& root : engine::Scene::AllRoots())
        engine::DestroyImmediate(*root);
    ResetGame();
    engine.WriteContent("Scenes/Menu.scene.json", "{}");
    engine::Scene::Load("Menu");
    engine.RunFrames(1);
    const Ref<SceneObject> object = engine::Scene::Create("Game");
    object->AddComponent<Weather>();
    object->AddComponent<Game>();
    engine.RunFrames(2);
    Game::World()->SetPaused(true);
}

} // namespace Zelk::test
