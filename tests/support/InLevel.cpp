/*
 * Brings a running game to a known place: a new game, a chosen level or a restart. Each function
 * asks for the change and then runs the frames it takes, so the caller finds it done on return.
 */
#include "support/InLevel.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/prototypes/Prototypes.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk::test {

void StartNewGame(engine::test::FreshEngine& engine)
{
    // The character is in the scene, under the name "Player", before the new game is asked for.
    const Shared<Character> made = MakeShared<Character>();
    made->SetCharProto(LoadPrototype<CharacterProto>("Entities/Character/", "Player"));
    engine::Scene::Create("Player")->AddComponent<CharacterComponent>()->SetEntity(made);
    Game::World()->NewGame(false);
    engine.RunFrames(LevelSwitchFrames);
}

void StandInLevel(engine::test::FreshEngine& engine, const std::string& level)
{
    engine.RunFrames(1);
    Game::World()->NextLevel(level, "EnterPoint", false, false);
    engine.RunFrames(LevelSwitchFrames);
}

void RestartGame(engine::test::FreshEngine& engine)
{
    // The old objects are destroyed at once, before the reset and before a new Game is made.
    for (const Ref<SceneObject>& root : engine::Scene::AllRoots())
        engine::DestroyImmediate(*root);
    ResetGame();
    // An empty scene in the overlay is enough for the load that follows.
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
