/*
 * Tests the grid itself rather than the searches on it: looking up cells by position, cell or id,
 * the rules for stepping onto a cell, and reading a level's map and costs. Broken data has to be
 * reported and leave a grid that can still be asked but not walked on. The later tests place
 * objects on a grid, such as blockers, passages and places to stand, and watch how they change its
 * cells or choose among them. Levels and objects are built from JSON text, and expected errors are
 * collected with TakeErrors.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "scene/path/PathData.h"
#include "scene/path/PathTest.h"

namespace Zelk::test {
namespace {

using testing::HasSubstr;

class PathfinderTest : public PathTest {};

TEST_F(PathfinderTest, LooksUpOnlyCellsOfTheGridAndClampsWhenAsked)
{
    Pathfinder& grid = Grid({"...", "..."});
    // Cells are 2 wide, so three columns reach from 0 up to but not including 6. A position on the
    // far edge already belongs to the next cell, which does not exist.
    const Vector3 farEdge(2 * 3, 0, 1);
    const Vector3 justBelowZero(-0.01f, 0, 1);
    EXPECT_EQ(grid.FindNode(farEdge), nullptr);
    EXPECT_EQ(grid.FindNode(justBelowZero), nullptr);
    // The cell is rounded down, not towards zero; otherwise a position just left of the grid would
    // count as column 0.
    EXPECT_EQ(Pathfinder::GetCell(justBelowZero), (PathCell{-1, 0}));
    EXPECT_EQ(Cell(grid.FindAnyNode(farEdge)), "(2,0)");
    EXPECT_EQ(Cell(grid.FindNodeByCellClamped(-4, 9)), "(0,1)");
    EXPECT_EQ(Cell(grid.FindNode({5.9f, 0, 3.9f})), "(2,1)");
    EXPECT_EQ(grid.FindNodeIDByCell(3, 0), -1);
    // An id is y + x * height. The six cells have the ids 0 to 5, so 6 and -1 are the first ones
    // outside.
    EXPECT_EQ(grid.FindNodeIDByCell(1, 1), 1 + 1 * 2);
    EXPECT_EQ(grid.FindNodeByID(6), nullptr);
    EXPECT_EQ(grid.FindNodeByID(-1), nullptr);
    // These coordinates do not fit an int as cells, and still have to end as not found.
    EXPECT_EQ(grid.FindNode({1e30f, 0, -1e30f}), nullptr);
    EXPECT_EQ(grid.FindNodeByID(5)->GetPosition(), Vector3(5, 0, 3));
}

TEST_F(PathfinderTest, StepsRiseAndDropByLessThanTheLimits)
{
    Pathfinder& grid = Grid({".."});
    Node from;
    Node to;
    // With the limits as they start out, a step of exactly 1 is refused in both directions.
    const std::vector<std::pair<float, bool>> cases{{0, true}, {0.99f, true}, {1, false}, {-0.99f, true}, {-1, false}};
    for (const auto& [rise, allowed] : cases) {
        to.yCoord = rise;
        EXPECT_EQ(grid.CheckClimbFalldownLimits(from, to), allowed) << rise;
    }
    // A level step is not below a climb limit of 0, but it is still within the drop limit, which
    // is left as it was.
    grid.ClimbLimit = 0;
    to.yCoord = 0;
    EXPECT_TRUE(grid.CheckClimbFalldownLimits(from, to)) << "a level step needs only one limit";
}

TEST_F(PathfinderTest, OccupancyCountsOnlyWhenAskedAndNeverForTheOccupant)
{
    struct Case {
        bool walkable;
        bool lockable;
        int busy;
        bool withBypass;
        bool withoutBypass;
        bool lockedForWalker;
    };
    // With bypass a cell held by someone else cannot be walked on; without it only the ground
    // counts. For the walker a cell is locked if it is a door or is held by someone else, but a
    // door it stands in itself is not. Blocked ground is never walkable and does not count as
    // locked.
    const std::vector<Case> cases{
        {true, false, 0, true, true, false},          {true, true, 0, true, true, true},
        {true, false, Walker, true, true, false},     {true, true, Walker, true, true, false},
        {true, false, Walker + 1, false, true, true}, {false, false, 0, false, false, false},
    };
    for (const Case& c : cases) {
        Node node;
        node.walkable = c.walkable;
        node.lockable = c.lockable;
        node.busyId = c.busy;
        EXPECT_EQ(node.CanWalkable(Walker, true), c.withBypass) << c.busy;
        EXPECT_EQ(node.CanWalkable(Walker, false), c.withoutBypass) << c.busy;
        EXPECT_EQ(node.isLockable(Walker), c.lockedForWalker) << c.busy << c.lockable;
    }
}

TEST_F(PathfinderTest, ReadsTheLevelsGridAndWorksOutWhereEachCellIs)
{
    // Written before the level is built, because the Pathfinder names it as its path data.
    WriteContent("Levels/Test/Costs.asset.json", R"({"class": "PathData", "CostData": [1, 2, 3, 4]})");
    const Ref<SceneObject> level = Build(R"({"components": {"Pathfinder": {
        "Width": 2, "Height": 2, "ClimbLimit": 0.5, "_pathData": "Levels/Test/Costs",
        "Map": [[0.5, 0.25, 0.75, "wv"], [0, 0, 0, ""], [1, 1, 1, "wl"], [0, 0, 0, "v"]]}}})");
    Pathfinder& grid = *level->GetComponent<Pathfinder>();

    const Node& cell = *grid.FindNodeByCell(0, 0);
    EXPECT_EQ(cell.GetPosition(), Vector3(1, 0.5f, 1));
    EXPECT_EQ(cell.zMin, 0.25f);
    EXPECT_EQ(cell.zMax, 0.75f);
    EXPECT_TRUE(cell.walkable && cell.visibility && !cell.lockable);
    // Each entry of the map is a height, a lower and an upper bound and flag letters, column by
    // column. The third entry is therefore (1, 0), with id 2: "w" makes it walkable, "l" lockable,
    // and without "v" its visibility is off.
    const Node& door = *grid.FindNodeByCell(1, 0);
    EXPECT_EQ(door.ID, 2);
    EXPECT_EQ(door.GetPosition(), Vector3(3, 1, 1));
    EXPECT_TRUE(door.walkable && door.lockable && !door.visibility);
    EXPECT_FALSE(grid.FindNodeByCell(1, 1)->walkable);
    EXPECT_EQ(grid.ClimbLimit, 0.5f);
    ASSERT_NE(grid.GetPathData(), nullptr);
    EXPECT_EQ(grid.GetPathData()->CostData()[3], 4);

    EXPECT_EQ(grid.MapOutRect().width, 2);
    EXPECT_EQ(engine::Shader::Globals().GetVector("_MapOutRect"), engine::Vector4(0, 0, 2, 2));
    EXPECT_EQ(Pathfinder::Instance().Get(), &grid);

    // Writing gives back the entry that was read, with its flags in the same order.
    Json written = grid.WriteGrid();
    EXPECT_EQ(written["Map"][0].ToString(), R"([0.5,0.25,0.75,"wv"])");
}

TEST_F(PathfinderTest, AGridOfTheWrongSizeIsReportedAndNobodyWalksOnIt)
{
    struct Case {
        std::string_view fields;
        std::string_view error;
        int cells;
    };
    // Three cells for a 2 by 2 grid are dropped and replaced by four blocked ones. A size with a
    // zero in it becomes a single cell. A missing map is no error, but its six cells are blocked
    // too.
    const std::vector<Case> cases{
        {R"("Width": 2, "Height": 2, "Map": [[0, 0, 0, "w"], [0, 0, 0, "w"], [0, 0, 0, "w"]])", "holds 3 cells", 4},
        {R"("Width": 0, "Height": 5, "Map": [[0, 0, 0, "w"]])", "cannot be 0 by 5", 1},
        {R"("Width": 3, "Height": 2)", "", 6},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> level = Build(fmt::format(R"({{"components": {{"Pathfinder": {{{}}}}}}})", c.fields));
        Pathfinder& grid = *level->GetComponent<Pathfinder>();
        const std::vector<std::string> errors = TakeErrors();
        if (c.error.empty())
            EXPECT_TRUE(errors.empty());
        else
            EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(c.error))) << c.fields;
        ASSERT_EQ(grid.GetMap().size(), static_cast<std::size_t>(c.cells)) << c.fields;
        for (const Node& node : grid.GetMap())
            EXPECT_FALSE(node.walkable) << c.fields;
        // A clamped lookup still finds a cell, which is why even a grid without a usable size
        // keeps one.
        EXPECT_NE(grid.FindAnyNode({-5, 0, 99}), nullptr);
    }
}

TEST_F(PathfinderTest, AGridThatWasNeverEnabledAnswersTheClampedLookupsWithACellWhereNobodyStands)
{
    struct Case {
        std::string_view fields;
        std::string_view cell;
        /// Once it is enabled.
        std::size_t errors;
    };
    const std::vector<Case> cases{
        {R"("Width": 3, "Height": 2)", "(2,0)", 0},
        {R"("Width": 3, "Height": 2, "Map": [[0, 0, 0, "w"], [0, 0, 0, "w"], [0, 0, 0, "w"], [0, 0, 0, "w"],
            [0, 0, 0, "w"], [0, 0, 0, "w"]])",
         "(2,0)", 0},
        {R"("Width": 0, "Height": 0)", "(0,0)", 1},
    };
    for (const auto& [fields, cell, errors] : cases) {
        const Ref<SceneObject> level =
            Build(fmt::format(R"({{"components": {{"Pathfinder": {{"enabled": false, {}}}}}}})", fields));
        Pathfinder& grid = *level->GetComponent<Pathfinder>();
        // The position is far to the right and below row 0, so it is clamped to the last column
        // and row 0. The cell carries those coordinates, but cannot be walked on even if the map
        // marks it walkable.
        Node* const node = grid.FindAnyNode({99, 0, -5});
        ASSERT_NE(node, nullptr) << fields;
        EXPECT_EQ(Cell(node), cell) << fields;
        EXPECT_FALSE(node->CanWalkable(7, false)) << fields;
        EXPECT_FALSE(node->isLockable(7)) << fields;
        // What is written to such a cell must not last: the next lookup again shows nobody there.
        node->busyId = 7;
        EXPECT_EQ(grid.FindNodeByCellClamped(99, -5)->busyId, 0) << fields;

        // Once the grid is enabled, the same lookup gives the grid's own cell. A bad size is
        // reported only now, which is the one error of the last case.
        grid.SetEnabled(true);
        EXPECT_EQ(grid.FindNodeByCellClamped(99, -5), grid.FindNodeByCell(grid.Width() - 1, 0)) << fields;
        EXPECT_EQ(TakeErrors().size(), errors) << fields;
    }
}

TEST_F(PathfinderTest, CostsThatDoNotFitTheGridAreReportedAndLeftOut)
{
    // Two costs for a grid of three cells. The error names the asset, and the grid goes on without
    // any path data.
    WriteContent("Levels/Test/Short.asset.json", R"({"class": "PathData", "CostData": [9, 9]})");
    const Ref<SceneObject> level = Build(
        R"({"components": {"Pathfinder": {"Width": 1, "Height": 3, "_pathData": "Levels/Test/Short",
            "Map": [[0, 0, 0, "w"], [0, 0, 0, "w"], [0, 0, 0, "w"]]}}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Levels/Test/Short")));
    EXPECT_EQ(level->GetComponent<Pathfinder>()->GetPathData(), nullptr);

    // A cost has to fit a byte, so 256 is one too many and the whole asset fails to load.
    WriteContent("Levels/Test/Wide.asset.json", R"({"class": "PathData", "CostData": [256]})");
    EXPECT_EQ(engine::Assets::Load<PathData>("Levels/Test/Wide"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("from 0 to 255")));
}

TEST_F(PathfinderTest, ABlockerLocksTheCellsItsColliderCoversUntilItLetsGo)
{
    Pathfinder& grid = Grid({"....", "....", "...."});
    grid.FindNodeByCell(1, 1)->walkable = false;
    // From x 1.5 to 3.5: one cell wide, but over the centre of column 1 only. Column 0 is tested and left alone.
    const Ref<SceneObject> crate = Build(R"({"position": [2.5, 0, 2], "components": {
        "BoxCollider": {"size": [2, 1, 3]}, "PathBlocker": {"unCellOnDisable": true}}})");
    RunFrames();

    // Lists the blocked cells in the order of the map, column by column.
    const auto blocked = [&] {
        std::string cells;
        for (const Node& node : grid.GetMap())
            cells += node.walkable ? "" : fmt::format("({},{})", node.x, node.y);
        return cells;
    };
    // The crate reaches from 0.5 to 3.5 in z and so covers the centres of rows 0 and 1, at 1 and
    // 3, but not that of row 2 at 5. The cell (1, 1) was blocked beforehand and is in the list
    // either way.
    EXPECT_EQ(blocked(), "(1,0)(1,1)");
    grid.FindNodeByCell(0, 0)->walkable = false;
    crate->GetComponent<PathBlocker>()->Lock();
    EXPECT_EQ(blocked(), "(0,0)(1,0)(1,1)") << "a second lock changes nothing";
    // Opened again by hand, so that the empty list below speaks only of the cells under the crate.
    grid.FindNodeByCell(0, 0)->walkable = true;

    crate->SetActive(false);
    EXPECT_EQ(blocked(), "") << "a cell is given back walkable even when it was not before";
}

TEST_F(PathfinderTest, PassagePointsMarkTheirCellsAndTellWhenSomeoneStandsThere)
{
    Pathfinder& grid = Grid({"...", "..."});
    // The door stands at the origin, so the children's positions are also their places in the
    // world: A is in cell (0, 0), B in (1, 0), and the third is left of the grid.
    const Ref<SceneObject> door = Build(R"({"components": {"PathPoints": {"Points": ["A", "B", "Off"]}},
        "children": [{"name": "A", "position": [1, 0, 1]}, {"name": "B", "position": [3, 0, 1]},
                     {"name": "Off", "position": [-3, 0, 1]}]})");
    PathPoints& passage = *door->GetComponent<PathPoints>();

    passage.Lock(true);
    EXPECT_TRUE(grid.FindNodeByCell(0, 0)->lockable && grid.FindNodeByCell(1, 0)->lockable);
    EXPECT_FALSE(grid.FindNodeByCell(2, 0)->lockable);
    // Being in the passage goes by cell, not by distance: this position is off the centre of B's
    // cell but inside it.
    EXPECT_TRUE(passage.In({3.5f, 0, 0.5f}));
    EXPECT_FALSE(passage.In({5, 0, 1}));
    EXPECT_TRUE(passage.In({-9, 0, 1})) << "off the grid, like the third point";

    EXPECT_TRUE(passage.CanLock());
    // One person on any cell of the passage is enough to keep it from being locked, here on B's.
    grid.FindNodeByCell(1, 0)->busyId = Walker;
    EXPECT_FALSE(passage.CanLock());
}

TEST_F(PathfinderTest, TheNearestPlaceToUseAnObjectFromStandsOnWalkableGround)
{
    Grid({"#..", "..."});
    const Ref<SceneObject> chest = Build(R"({"name": "Chest", "components": {"PlacePoints": {
        "_points": ["Blocked", "Far", "Near"], "_altPoints": ["Blocked"]}},
        "children": [{"name": "Blocked", "position": [1, 0, 1]}, {"name": "Far", "position": [5, 0, 3]},
                     {"name": "Near", "position": [3, 0, 1]}]})");
    const PlacePoints& places = *chest->GetComponent<PlacePoints>();

    // The spot on the blocked cell (0, 0) is closest to the origin; of the two on open ground, the
    // one at (3, 0, 1) is closer than the one at (5, 0, 3).
    EXPECT_EQ(places.GetNearest({0, 0, 0}, false)->Name(), "Near") << "the nearer blocked spot is passed over";
    EXPECT_EQ(places.GetNearest({0, 0, 0}, true)->Name(), "Blocked") << "the one spot, whatever its ground";
    EXPECT_EQ(places.Count(true), 1);
    // The first list has three points, 0 to 2, so 3 is past its end and gives null.
    EXPECT_EQ(places.Get(3, false), nullptr);

    // Two points on purpose, since a single one is returned without a look at its ground. A is on
    // the blocked cell and B is off the grid, so the object itself is the answer.
    const Ref<SceneObject> crate = Build(R"({"name": "Crate", "components": {"PlacePoints": {
        "_points": ["A", "B"]}}, "children": [{"name": "A", "position": [1, 0, 1]}, {"name": "B", "position": [-1, 0, 1]}]})");
    EXPECT_EQ(crate->GetComponent<PlacePoints>()->GetNearest({}, false)->Name(), "Crate");
}

} // namespace
} // namespace Zelk::test
