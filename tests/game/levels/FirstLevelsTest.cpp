/*
 * Checks that the hand-made levels can be walked and are furnished, using the walk grid that
 * exists once StandInLevel has entered a level. The parameterised tests look at paths from the
 * entrance to the exits, at the scenery's colliders and at the records of the entity list.
 * Saltmarsh has a further test for its two gates and the car's stand, and the last fixture walks a
 * hero from level to level. Grid and scene lookups follow the level entered last, so a test enters
 * its level first.
 */
#include "combat/control/PlayerControl.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/events/GlobalEvents.h"
#include "game/Game.h"
#include "game/exits/LevelExits.h"
#include "rules/containers/DoorComponent.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"
#include "support/Characters.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelk::test {
namespace {

PathCell CellOf(const SceneObject& object)
{
    return Pathfinder::GetCell(object.GetTransform().Position());
}

std::string Describe(PathCell cell)
{
    return fmt::format("({},{})", cell.X, cell.Y);
}

/// Over the level's grid; empty when there is none.
std::vector<Node> PathBetween(const SceneObject& from, const SceneObject& to)
{
    // The lambda fills a local by reference and the local is returned right after, so this relies
    // on FindPath calling back before it returns. Without a call the path stays empty, which the
    // callers treat as no way through.
    std::vector<Node> path;
    if (const Ref<Pathfinder> grid = Pathfinder::Instance()) {
        grid->FindPath(
            1, from.GetTransform().Position(), to.GetTransform().Position(),
            [&](const std::vector<Node>& found) { path = found; }, true, false, false);
    }
    return path;
}

/// Over the level's grid, from its entrance; empty when there is none.
std::vector<Node> PathFromEntrance(const SceneObject& to)
{
    const Ref<SceneObject> entrance = engine::Scene::Find("EnterPoint");
    return entrance ? PathBetween(*entrance, to) : std::vector<Node>();
}

/// The hand-made levels, each entered at its EnterPoint.
class FirstLevelsTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

// Most of a level is open ground; scenery takes the rest.
constexpr double LeastWalkableShare = 0.6;

TEST_P(FirstLevelsTest, TheEntranceLeadsToEveryExitOverTheGridMadeFromTheScenery)
{
    StandInLevel(*this, std::string(GetParam()));
    ASSERT_EQ(Game::World()->LevelName(), GetParam());
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    ASSERT_TRUE(grid);
    const std::span<Node> cells = grid->GetMap();
    const auto walkable = std::ranges::count_if(cells, [](const Node& cell) { return cell.walkable; });
    // On a grid of 100 by 100 cells, more than 6000 and fewer than 10000 must be walkable. The
    // upper bound catches a grid that took no notice of the scenery.
    EXPECT_GT(static_cast<double>(walkable), LeastWalkableShare * static_cast<double>(cells.size()));
    EXPECT_LT(walkable, std::ssize(cells)) << "the scenery stands on some cells";

    const Ref<SceneObject> entrance = engine::Scene::Find("EnterPoint");
    ASSERT_TRUE(entrance);
    const Node* start = grid->FindNodeByCell(CellOf(*entrance).X, CellOf(*entrance).Y);
    ASSERT_TRUE(start && start->walkable) << Describe(CellOf(*entrance));

    const std::vector<Ref<LevelExit>> exits = engine::Scene::FindAll<LevelExit>();
    ASSERT_FALSE(exits.empty());
    for (const Ref<LevelExit>& exit : exits) {
        const SceneObject& area = exit->GetSceneObject();
        const PathCell goal = CellOf(area);
        const std::vector<Node> path = PathFromEntrance(area);
        ASSERT_FALSE(path.empty()) << area.Name();
        // The path has to end on the exit's own cell; comparing the described cells puts both
        // coordinates in the failure message.
        EXPECT_EQ(Describe({path.back().x, path.back().y}), Describe(goal)) << area.Name();
        EXPECT_TRUE(std::ranges::all_of(path, [](const Node& step) { return step.walkable; })) << area.Name();
    }
}

// A collider that misses every cell's centre, or lies on a layer that the grid does not read, lets people walk
// through the piece.
TEST_P(FirstLevelsTest, EveryPieceOfSceneryKeepsPeopleOffACell)
{
    StandInLevel(*this, std::string(GetParam()));
    Pathfinder& grid = *Pathfinder::Instance();
    const int scenery = engine::Layers::Find("Level");
    int pieces = 0;
    for (const Ref<engine::Collider>& collider : engine::Scene::FindAll<engine::Collider>()) {
        const SceneObject& object = collider->GetSceneObject();
        if (collider->IsTrigger() || object.Layer() != scenery)
            continue;
        ++pieces;
        // The box around the collider becomes a range of cells, both ends included: from (4,7) to
        // (5,9) that is 2 * 3 = 6 cells. One blocked cell among them is enough, and cells off the
        // grid, where the lookup gives null, do not count.
        const engine::Bounds bounds = collider->GetBounds();
        const PathCell low = Pathfinder::GetCell(bounds.Min());
        const PathCell high = Pathfinder::GetCell(bounds.Max());
        bool takesACell = false;
        for (int x = low.X; x <= high.X; ++x) {
            for (int y = low.Y; y <= high.Y; ++y) {
                const Node* cell = grid.FindNodeByCell(x, y);
                takesACell = takesACell || (cell && !cell->walkable);
            }
        }
        EXPECT_TRUE(takesACell) << object.Path();
    }
    // Without this, a level with no solid collider on the layer would pass on an empty loop.
    EXPECT_GT(pieces, 0);
}

// Where a chest stands, no scenery comes as near the cell's middle as the grid looks for it.
constexpr float ChestRoomHeight = 1;
// The sphere is 1.2 wide in a cell of 2, which leaves 0.4 free on either side for scenery next
// door. Centred at height 1, it spans 0.4 to 1.6 above the cell's position, clear of a floor at
// that level.
constexpr float ChestRoomRadius = 0.6f;
constexpr float CellSize = 2;

TEST_P(FirstLevelsTest, EveryRecordOfTheEntityListStandsInTheLevel)
{
    const std::string level(GetParam());
    const Shared<engine::JsonAsset> list = engine::Assets::Load<engine::JsonAsset>("Levels/" + level + "/Entities");
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->Document().IsArray());
    ASSERT_FALSE(list->Document().Items().empty()) << "the level is furnished";

    StandInLevel(*this, level);
    for (const Json& record : list->Document().Items()) {
        const std::string& name = record["name"].AsString();
        const Ref<SceneObject> object = engine::Scene::Find(name);
        ASSERT_TRUE(object) << name;
        const Ref<EntityComponent> component = object->GetComponent<EntityComponent>();
        ASSERT_TRUE(component && component->GetEntity()) << name;
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        const Node* cell = grid->FindNode(object->GetTransform().Position());
        ASSERT_TRUE(cell) << name;
        // The blocker makes its cell unwalkable, so the walkable flag cannot tell whether scenery
        // stands there too. A physics query on the Level layer answers that instead, and the
        // continue skips the open-ground check below, which a chest would fail.
        if (object->GetComponent<PathBlocker>()) {
            // A chest holds its own cell, which no scenery may share.
            const Vector3 room = cell->GetPosition() + Vector3(0, ChestRoomHeight, 0);
            EXPECT_THAT(engine::Physics::OverlapSphere(room, ChestRoomRadius, engine::LayerMask::Of({"Level"})),
                        testing::IsEmpty())
                << name << " stands on open ground";
            EXPECT_FALSE(cell->walkable) << name << " keeps people off its cell";
            continue;
        }
        EXPECT_TRUE(cell->walkable) << name << " stands on open ground";
        if (object->GetComponent<DoorComponent>()) {
            // A door fills a gap in a wall, and its doorway is closed while it is shut.
            EXPECT_TRUE(cell->lockable) << name;
            // One cell to either side along the door's own right axis: a door at x = 10 with its
            // right along x looks at x = 8 and x = 12. A neighbour off the grid fails too.
            const Vector3 along = object->GetTransform().Right() * CellSize;
            for (const Vector3& side : {cell->GetPosition() - along, cell->GetPosition() + along}) {
                const Node* wall = grid->FindNode(side);
                EXPECT_TRUE(wall && !wall->walkable) << name << " stands between walls";
            }
        }
    }
}

// The level name becomes part of the test name, so it may hold letters, digits and underscores but
// no path separators.
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevelsTest, testing::Values("TrainingCamp", "Beginning", "Saltmarsh"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

// The world map leads in at either gate, and a car that drives in stands on open ground clear of the road.
constexpr int CarStandCells = 2;

class SettlementTest : public GameTest {};

TEST_F(SettlementTest, SaltmarshIsCrossedFromEitherGateToBothExitsOntoTheWorldMap)
{
    StandInLevel(*this, "Saltmarsh");
    const std::vector<Ref<LevelOut>> exits = engine::Scene::FindAll<LevelOut>();
    ASSERT_EQ(exits.size(), 2u);
    for (const std::string_view gate : {"EnterPoint", "EnterPointEast"}) {
        const Ref<SceneObject> entrance = engine::Scene::Find(gate);
        ASSERT_TRUE(entrance) << gate;
        for (const Ref<LevelOut>& exit : exits) {
            EXPECT_EQ(exit->LevelPath, "WorldMap");
            EXPECT_EQ(exit->EnterPoint, Game::WorldMapEntrance) << "the party comes out where it went in";
            const std::vector<Node> path = PathBetween(*entrance, exit->GetSceneObject());
            ASSERT_FALSE(path.empty()) << gate << " to " << exit->GetSceneObject().Name();
            EXPECT_EQ(Describe({path.back().x, path.back().y}), Describe(CellOf(exit->GetSceneObject())));
        }
    }

    const Ref<SceneObject> stand = engine::Scene::Find("EnterVehiclePoint");
    ASSERT_TRUE(stand);
    const PathCell middle = CellOf(*stand);
    Pathfinder& grid = *Pathfinder::Instance();
    // With 2 cells each way this is a square of 5 by 5: around (10,20), x runs from 8 to 12 and y
    // from 18 to 22. A cell off the grid fails too.
    for (int x = middle.X - CarStandCells; x <= middle.X + CarStandCells; ++x) {
        for (int y = middle.Y - CarStandCells; y <= middle.Y + CarStandCells; ++y) {
            const Node* cell = grid.FindNodeByCell(x, y);
            EXPECT_TRUE(cell && cell->walkable) << Describe({x, y});
        }
    }
}

/// A player who walks the path from each level's entrance to its exit arrives in the other level.
class WalkBetweenLevelsTest : public GameTest {
protected:
    // Both members are built before this body runs, so the listener can append to arrivals at
    // once. It is in place before a test enters its first level, so that arrival is recorded as
    // well. The control gets its character before the game gets the control.
    WalkBetweenLevelsTest()
    {
        GlobalEvents::AddListener<GlobalEvents::LevelLoaded>(this, [this](const GlobalEvents::LevelLoaded& loaded) {
            arrivals.push_back(loaded.levelName + "@" + loaded.levelEnterance);
        });
        hero->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
        const Ref<PlayerControl> control = hero->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(hero);
        Game::World()->SetPlayer(control);
    }

    void WalkTo(std::string_view exitName)
    {
        const Ref<SceneObject> exit = engine::Scene::Find(exitName);
        ASSERT_TRUE(exit) << exitName;
        const std::vector<Node> path = PathFromEntrance(*exit);
        ASSERT_FALSE(path.empty()) << exitName;
        for (const Node& step : path) {
            hero->GetTransform().SetPosition(step.GetPosition());
            RunFrames(1);
        }
        // The hero now stands on the last cell of the path. Twice the standing time lets the
        // exit's wait run out with room to spare, and the frames after it let the switch finish
        // before the next WalkTo searches the new level.
        RunSeconds(LevelExit::StandSeconds * 2);
        RunFrames(LevelSwitchFrames);
    }

    // The body is kinematic, so gravity does not pull it off the positions that WalkTo sets.
    Ref<CharacterComponent> hero =
        Build(
            R"({"name": "Hero", "components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}, "Animator": {},
                "CharacterSkeleton": {}}})")
            ->AddComponent<CharacterComponent>();
    std::vector<std::string> arrivals;
};

TEST_F(WalkBetweenLevelsTest, TheCampAndTheShoreLeadToEachOther)
{
    StandInLevel(*this, "TrainingCamp");
    WalkTo("ToBeginning");
    WalkTo("ToTrainingCamp");
    // The first entry comes from StandInLevel and the other two from the walks. A switch to the
    // right level at a wrong entrance would still fail, by the text after the @.
    EXPECT_THAT(arrivals,
                testing::ElementsAre("TrainingCamp@EnterPoint", "Beginning@EnterPoint", "TrainingCamp@EnterPoint"));
}

} // namespace
} // namespace Zelk::test
