/*
 * Runs the game frame by frame and checks effects that hang on the order within a frame or on
 * calls made between frames: the turn of the day, running scripts, cleared entities, seasonal
 * objects and the cursor. The fixture registers a script node that waits until it is stopped, so a
 * test can count a script that does not end by itself.
 */
#include "game/Game.h"

#include "combat/input/InputManager.h"
#include "engine/input/Cursor.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/events/GameEvents.h"
#include "game/scripts/ScriptRunner.h"
#include "game/time/WorldTime.h"
#include "game/world/PublicEventComponent.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::IsEmpty;

namespace {

/// Waits until it is stopped.
class WaitingNode final : public StateNode {
    void Start() override { Wait(); }
};

class GameFrameTest : public test::GameTest {
protected:
    GameFrameTest() { ClassCreator::Register<WaitingNode>(); }

    const Ref<Game>& game = Game::World();
};

TEST_F(GameFrameTest, TheDayTurnsInTheFrameAfterTheClockCrossesSix)
{
    int turns = 0;
    game->gameEvents().onChangeDaytime.Add(this, [&turns] { ++turns; });
    RunFrames(1);
    // Drops whatever the first frame raised, so the count covers the crossing alone.
    turns = 0;
    // Ten milliseconds short of six. The next frame checks the time of day first and moves the
    // clock over the hour afterwards, so the event comes with the second frame and is not repeated
    // in the three after it.
    game->worldTime().SetStartWorldTime(6 * WorldTime::HourInMs - 10);
    RunFrames(1);
    EXPECT_EQ(turns, 0) << "the weather looks before the clock moves";
    RunFrames(1);
    EXPECT_EQ(turns, 1);
    RunFrames(3);
    EXPECT_EQ(turns, 1);
}

TEST_F(GameFrameTest, RestingStopsTheScriptsOfEveryBehaviour)
{
    const Ref<BehaviorComponent> guard = engine::Scene::Create("Guard")->AddComponent<CharacterComponent>();
    RunFrames(1);
    Play(R"({"wait": {"class": "WaitingNode"}})", &guard->GetSceneObject());
    ASSERT_EQ(game->Scripts().RunningCount(), 1);

    game->ScrollTime(3 * WorldTime::HourInMs, false);
    EXPECT_EQ(game->Scripts().RunningCount(), 1) << "time that only passes leaves the scripts alone";
    // Both calls move the clock by the same three hours; the second argument alone makes this one
    // a rest that stops scripts.
    game->ScrollTime(3 * WorldTime::HourInMs, true);
    EXPECT_EQ(game->Scripts().RunningCount(), 0);
}

TEST_F(GameFrameTest, ClearedEntitiesAreGoneWithinTheFrame)
{
    engine::Scene::Create("Crate")->AddComponent<EntityComponent>();
    engine::Scene::Create("Hero")->AddComponent<CharacterComponent>();
    ASSERT_EQ(Game::GetAllEntities().size(), 2u);
    // No frame runs between this call and the check, so the entities must have left the list by
    // the time it returns.
    Game::ClearItems(EntityComponent::SaveMask::Level);
    EXPECT_THAT(Game::GetAllEntities(), IsEmpty()) << "a character that is not the player's is the level's";
}

TEST_F(GameFrameTest, SeasonalDecorationsShowOnlyInTheirSeason)
{
    const Ref<SceneObject> pumpkins =
        Build(R"({"components": {"PublicEventComponent": {"publicEvent": "Pumpkin"}}, "children": [{}, {}]})");
    RunFrames(1);
    EXPECT_FALSE(pumpkins->Child(0).ActiveSelf());
    game->SetPublicEvent(Game::PublicEvent::Pumpkin);
    RunFrames(1);
    EXPECT_TRUE(pumpkins->Child(1).ActiveSelf());
    EXPECT_TRUE(game->HasPublicEvent(Game::PublicEvent::Pumpkin));
}

TEST_F(GameFrameTest, AGamepadHidesAndLocksTheCursor)
{
    game->SetInputType(static_cast<int>(InputType::Xbox));
    EXPECT_FALSE(engine::Cursor::Visible());
    EXPECT_EQ(engine::Cursor::LockMode(), engine::CursorLockMode::Locked);
    game->SetInputType(static_cast<int>(InputType::KeyMouse));
    EXPECT_TRUE(engine::Cursor::Visible());
    EXPECT_NE(engine::Cursor::LockMode(), engine::CursorLockMode::Locked);
}

} // namespace
