/*
 * Builds small scenes from JSON text in which a Pathfinder carries an empty "bake" entry, then
 * checks the grid made from the scene's colliders. The tests take the grid from the scene, draw it
 * as one character per cell and compare the drawing with the expected one; node heights and a path
 * are checked beside it. The last test writes a made grid to JSON, builds a second scene from that
 * alone and compares the two grids node by node.
 */
#include "engine/core/Json.h"
#include "scene/path/PathTest.h"

namespace Zelk::test {
namespace {

/// Open ground of 6 by 6 cells, and a seventh column with none. A wall stands on column 2 from row 0 to row 3, a
/// fence as high as a knee on cell (4, 1), a kerb low enough to step over on cell (0, 4), and a deck half a unit
/// high over part of cell (4, 4).
constexpr std::string_view Yard = R"({"name": "Yard", "children": [
    {"name": "Ground", "layer": "Terrain", "position": [6, -0.5, 6], "components": {"BoxCollider": {"size": [12, 1, 12]}}},
    {"name": "Deck", "layer": "Terrain", "position": [8.75, 0.25, 9], "components": {"BoxCollider": {"size": [1.5, 0.5, 2]}}},
    {"name": "Wall", "layer": "Level", "position": [5, 1.5, 4], "components": {"BoxCollider": {"size": [2, 3, 8]}}},
    {"name": "Fence", "layer": "Level", "position": [9, 0.4, 3], "components": {"BoxCollider": {"size": [2, 0.8, 2]}}},
    {"name": "Kerb", "layer": "Level", "position": [1, 0.15, 9], "components": {"BoxCollider": {"size": [2, 0.3, 2]}}},
    {"name": "Grid", "components": {"Pathfinder": {"Width": 7, "Height": 6, "bake": {}}}}
]})";

class WalkGridBakeTest : public PathTest {
protected:
    /// Each row, row 0 first: '.' walkable, 'o' not walkable but seen through, '#' neither.
    static std::vector<std::string> Picture(Pathfinder& grid)
    {
        std::vector<std::string> rows(static_cast<std::size_t>(grid.Height()));
        for (int y = 0; y < grid.Height(); ++y) {
            for (int x = 0; x < grid.Width(); ++x) {
                const Node& cell = *grid.FindNodeByCell(x, y);
                // Walkable is asked first, so a walkable cell is drawn as '.' whatever its
                // visibility says.
                rows[static_cast<std::size_t>(y)] += cell.walkable ? '.' : cell.visibility ? 'o' : '#';
            }
        }
        return rows;
    }
};

TEST_F(WalkGridBakeTest, ALevelWithoutAGridHasOneMadeFromItsColliders)
{
    const Ref<SceneObject> yard = Build(Yard);
    Pathfinder& grid = *Pathfinder::Instance();
    // Six cells over twelve units of ground make each cell two units wide. The wall spans x 4 to 6
    // and z 0 to 8, hence column 2 in rows 0 to 3.
    EXPECT_EQ(Picture(grid), (std::vector<std::string>{
                                 "..#...#",
                                 "..#.o.#",
                                 "..#...#",
                                 "..#...#",
                                 "......#",
                                 "......#",
                             }));
    const Node& deck = *grid.FindNodeByCell(4, 4);
    EXPECT_EQ(deck.yCoord, 0.5f);
    EXPECT_EQ(deck.zMin, 0.0f);
    EXPECT_EQ(deck.zMax, 0.5f);

    // Start and goal lie on either side of the wall in row 0, so the path has to go round through
    // row 4 or 5, the rows where column 2 is open.
    const std::vector<Node> path = Path(grid, {0, 0}, {4, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Cell(&path.back()), "(4,0)");
    for (const Node& step : path)
        EXPECT_TRUE(step.walkable && (step.x != 2 || step.y >= 4)) << Cells(path);
}

TEST_F(WalkGridBakeTest, AGridMadeWhereThereIsNoGroundIsReported)
{
    Build(R"({"children": [{"name": "Grid", "components": {"Pathfinder": {"Width": 2, "Height": 2, "bake": {}}}}]})");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("nobody can walk on the grid made here")));
}

TEST_F(WalkGridBakeTest, AMadeGridReadsBackAsItWasWritten)
{
    Build(Yard);
    Pathfinder& made = *Pathfinder::Instance();
    Json level = Json::Object();
    // The second level has no colliders, so its nodes can come only from the written grid.
    level.Edit("components").Set("Pathfinder", made.WriteGrid());
    Pathfinder& read = *Build(level.ToString())->GetComponent<Pathfinder>();

    // Must hold before the loop, which indexes both maps by the size of the first.
    ASSERT_EQ(read.GetMap().size(), made.GetMap().size());
    EXPECT_EQ(Picture(read), Picture(made));
    for (std::size_t i = 0; i < made.GetMap().size(); ++i) {
        const Node& a = made.GetMap()[i];
        const Node& b = read.GetMap()[i];
        // The floats are compared exactly, so the JSON text has to carry them without loss.
        EXPECT_EQ(std::tie(a.yCoord, a.zMin, a.zMax, a.lockable), std::tie(b.yCoord, b.zMin, b.zMax, b.lockable)) << i;
    }
}

} // namespace
} // namespace Zelk::test
