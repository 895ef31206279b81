/*
 * Pins down what the path searches of a grid return: the exact steps of a path, its cost within a
 * budget, the nearest of several destinations and the closest place to stand. Most tests draw a
 * grid as text, search it and compare the cells as text, so a change in how ties are broken shows
 * up as a different path. Some look at the open list that a search leaves behind, down to the
 * order of its heap. The last ones cover a grid that was never enabled and a repeated search that
 * must not allocate.
 */
#include "scene/path/PathData.h"
#include "scene/path/PathTest.h"
#include "support/AllocationCounter.h"

#include <unordered_map>

namespace Zelk::test {
namespace {

class PathSearchTest : public PathTest {};

TEST_F(PathSearchTest, PathsTakeTheStepsThatTheSearchOrderGives)
{
    struct Case {
        std::string_view what;
        std::vector<std::string> rows;
        PathCell from;
        PathCell to;
        std::string_view path;
    };
    const std::vector<Case> cases{
        {"to the walker's own cell", {"..."}, {1, 0}, {1, 0}, ""},
        {"to a corner neighbour", {"..", ".."}, {0, 0}, {1, 1}, "(1,1)d"},
        {"straight steps come first", {".....", ".....", "....."}, {0, 0}, {2, 1}, "(1,0) (2,1)d"},
        {"and the diagonals last", {".....", ".....", "....."}, {0, 0}, {4, 2}, "(1,0) (2,0) (3,1)d (4,2)d"},
        {"between two blocked corners", {".#.", "#..", "..."}, {0, 0}, {2, 2}, "(1,1)d (2,2)d"},
        {"round a wall", {"...", "##.", "..."}, {0, 2}, {0, 0}, "(1,2) (2,1)d (1,0)d (0,0)"},
        {"from a blocked cell", {"#.."}, {0, 0}, {2, 0}, ""},
        {"through a closed door", {".d."}, {0, 0}, {2, 0}, "(1,0) (2,0)"},
        {"past nobody else", {".8.", "888"}, {0, 0}, {2, 0}, ""},
        {"to someone's cell", {".8"}, {0, 0}, {1, 0}, "(1,0)"},
        {"with no way there", {".#."}, {0, 0}, {2, 0}, ""},
        {"off the grid", {"..."}, {-3, 0}, {2, 0}, ""},
    };
    // A path leaves out the cell it starts from and ends on the destination. An empty one can
    // therefore mean that the walker is already there, or that there is no way. A cell held by
    // someone else stops a path that would pass through it, but not one that ends on it.
    for (const Case& c : cases)
        EXPECT_EQ(Cells(Path(Grid(c.rows), c.from, c.to)), c.path) << c.what;
}

TEST_F(PathSearchTest, APathCarriesTheDestinationAsItStands)
{
    Pathfinder& grid = Grid({".8", "d."});
    const std::vector<Node> toSomeone = Path(grid, {0, 0}, {1, 0});
    ASSERT_EQ(toSomeone.size(), 1u);
    EXPECT_EQ(toSomeone[0].busyId, 8);
    EXPECT_NE(&toSomeone[0], grid.FindNodeByCell(1, 0)) << "a copy, never the grid's own cell";
    // The other direction of the same map: the closed door at (0, 1) is the destination, and the
    // copy in the path still says that it is lockable.
    const std::vector<Node> toDoor = Path(grid, {1, 1}, {0, 1});
    ASSERT_EQ(toDoor.size(), 1u);
    EXPECT_TRUE(toDoor[0].lockable);
    EXPECT_EQ(grid.mPathId, 0);
    EXPECT_EQ(grid.maxSearchRounds, 0);
    EXPECT_EQ(Cells(Path(Grid({".8."}), {0, 0}, {2, 0}, false)), "(1,0) (2,0)")
        << "who stands there counts only if asked";
}

TEST_F(PathSearchTest, ABlockedDestinationMovesToTheNearestWalkableCellAroundIt)
{
    // Only ring 2 around (3, 3) has open cells, (5, 1) and (1, 5), equally near to the walker at (0, 0): the lower
    // row wins. Beyond five rings nothing is looked for.
    Pathfinder& grid = Grid({".......", "#####.#", "#######", "#######", "#######", "#.#####", "#######"});
    const std::vector<Node> path = Path(grid, {0, 0}, {3, 3});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Cell(&path.back()), "(5,1)");
    std::vector<Node> none;
    // Called directly because the destination is a world position far outside the map, which is
    // not moved to a cell near the edge.
    grid.FindPath(
        Walker, At(0, 0), {2.1e9f, 0, 1}, [&](const std::vector<Node>& found) { none = found; }, true, true, false);
    EXPECT_TRUE(none.empty()) << "a destination far beyond the grid";
    // The only open cells are 0 and 1. From cell 8 the nearest is seven rings away, so the search
    // gives up; from cell 6 it is five away, the last ring that is still looked at.
    Pathfinder& far = Grid({"..#######"});
    EXPECT_EQ(Cells(Path(far, {0, 0}, {8, 0})), "");
    EXPECT_EQ(Cells(Path(far, {0, 0}, {6, 0})), "(1,0)");
}

TEST_F(PathSearchTest, AHeuristicAggressionBelowZeroCountsAsZero)
{
    Pathfinder& grid = Grid({".....", ".#...", "....."});
    const std::string plain = Cells(Path(grid, {0, 0}, {4, 2}));
    grid.HeuristicAggression = -5;
    EXPECT_EQ(Cells(Path(grid, {0, 0}, {4, 2})), plain);
    // The two cells are 4 columns and 2 rows apart, and 60 is 10 for each of those 6. An
    // aggression of 2 makes it 180, three times as much, which fits a factor of one plus the
    // aggression; with -5 counted as zero the factor is 1.
    EXPECT_EQ(grid.GetHeuristics(*grid.FindNodeByCell(0, 0), *grid.FindNodeByCell(4, 2)), 60);
    grid.HeuristicAggression = 2;
    EXPECT_EQ(grid.GetHeuristics(*grid.FindNodeByCell(0, 0), *grid.FindNodeByCell(4, 2)), 180);
}

TEST_F(PathSearchTest, CostlyCellsAreWalkedRoundWhenTheMapCostIsAsked)
{
    Pathfinder& grid = Grid({".....", ".....", "....."});
    // One cost for each of the 5 by 3 cells, stored column by column: the cell (x, y) is at y + x
    // * 3. The loop raises the middle row at columns 1 to 3, which are the places 4, 7 and 10.
    std::vector<std::uint8_t> costs(15, 1);
    for (int x = 1; x <= 3; ++x)
        costs[static_cast<std::size_t>(1 + x * 3)] = 9;
    const Shared<PathData> data = MakeShared<PathData>();
    data->SetCostData(costs);
    grid.SetPathData(data);

    EXPECT_EQ(Cells(Path(grid, {0, 1}, {4, 1})), "(1,1) (2,1) (3,1) (4,1)");
    // The last argument asks for the costs. The detour has four steps like the straight way, but
    // two of them are diagonal. Row 0 would be just as cheap as row 2, so the row chosen here
    // depends on the search order.
    EXPECT_EQ(Cells(Path(grid, {0, 1}, {4, 1}, true, true)), "(1,2)d (2,2) (3,2) (4,1)d");
}

TEST_F(PathSearchTest, ThePathCostCountsStepsWithinABudget)
{
    Pathfinder& grid = Grid({"......", "......", "......", "#.....", "..8..."});
    struct Case {
        PathCell from;
        PathCell to;
        int budget;
        int cost;
    };
    // A straight step counts 1 and a diagonal one 2, so (5, 2) costs 7 however the steps are
    // mixed. Minus 2 means that the budget ran out, as with 3 steps on a budget of 1. Minus 1
    // means that the cell cannot be an end or be reached: it is someone's, blocked or off the
    // grid.
    const std::vector<Case> cases{
        {{0, 0}, {3, 0}, 30, 3},  {{0, 0}, {5, 2}, 30, 7},  {{0, 0}, {0, 0}, 30, 0},  {{0, 0}, {3, 0}, 1, -2},
        {{0, 0}, {2, 4}, 30, -1}, {{0, 0}, {0, 3}, 30, -1}, {{0, 0}, {9, 0}, 30, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.FindPathCost(Walker, c.from.X, c.from.Y, c.to.X, c.to.Y, c.budget, nullptr, false), c.cost)
            << c.to.X << "," << c.to.Y << " within " << c.budget;
    }
    // All three neighbours of the start are blocked, so the search runs dry long before its budget
    // does and answers -1, not -2.
    Pathfinder& fenced = Grid({".#.", "##."});
    EXPECT_EQ(fenced.FindPathCost(Walker, 0, 0, 2, 0, 30, nullptr, false), -1);
}

TEST_F(PathSearchTest, TheCacheKeepsTheFirstCostFoundForACell)
{
    Pathfinder& grid = Grid({"......", "......"});
    std::unordered_map<int, int> cache;
    EXPECT_EQ(grid.FindPathCost(Walker, 0, 0, 3, 0, 30, &cache, false), 3);
    // The keys are cell ids, y + x * 2 on this grid, so 2, 4 and 6 are the cells (1, 0), (2, 0)
    // and (3, 0). Only the cells of the path are entered, without the start.
    EXPECT_EQ(cache, (std::unordered_map<int, int>{{2, 1}, {4, 2}, {6, 3}}));
    // From (2, 1) the cell (3, 0) is one diagonal away and would cost 2, but its entry from the
    // first search stays at 3. The cell (4, 0), id 8, is new and gets the cost of this search.
    EXPECT_EQ(grid.FindPathCost(Walker, 2, 1, 4, 0, 30, &cache, false), 3);
    EXPECT_EQ(cache.at(6), 3) << "the cell (3, 0) keeps its first cost";
    EXPECT_EQ(cache.at(8), 3);
}

TEST_F(PathSearchTest, TheFrontierOfABudgetedSearchStaysReadable)
{
    Pathfinder& grid = Grid({".......", ".......", ".......", ".......", "......8"});
    EXPECT_EQ(grid.FindPathCost(Walker, 3, 2, 6, 0, 2, nullptr, false), -2);
    // Kept as a copy, so that its size can be compared after the next call on the same grid.
    const std::vector<NodeSearch> frontier = grid.GetSortedOpenList();
    ASSERT_FALSE(frontier.empty());
    for (const NodeSearch& entry : frontier)
        EXPECT_EQ(grid.GetNodeFromOpenList(entry.id), grid.FindNodeByID(entry.id));
    EXPECT_EQ(grid.GetNodeFromOpenList(grid.GetIndex(3, 2)), nullptr) << "the start was taken out";
    EXPECT_EQ(grid.GetNodeFromOpenList(-1), nullptr);

    EXPECT_EQ(grid.FindPathCost(Walker, 0, 0, 6, 4, 30, nullptr, false), -1) << "the end is someone's";
    EXPECT_EQ(grid.GetSortedOpenList().size(), frontier.size()) << "an answer before the search leaves it be";
}

TEST_F(PathSearchTest, TheHeapIsLeftInTheOrderItsRulesGive)
{
    // Writes the entries as id:key in the order of the list. That is heap order, not sorted order:
    // the children of entry i are at 2i + 1 and 2i + 2, so a 34 may stand before a 20.
    const auto heap = [](const Pathfinder& grid) {
        std::string text;
        for (const NodeSearch& entry : grid.GetSortedOpenList())
            text += fmt::format("{}{}:{}", text.empty() ? "" : " ", entry.id, entry.f);
        return text;
    };

    // All eight neighbours of (1, 1) are opened before (2, 2) is taken out: equal keys never pass each other, and of
    // two equal children the left one rises.
    Pathfinder& open = Grid({"...", "...", "..."});
    EXPECT_EQ(open.FindPathCost(Walker, 1, 1, 2, 2, 30, nullptr, false), 2);
    // The keys fit 10 for a straight step and 14 for a diagonal one, plus 10 for each row and
    // column still to go. Cell 7, (2, 1), has 10 + 10 = 20, and cell 0 has 14 + 40 = 54. The end,
    // cell 8, had 14 + 0 and was the first neighbour taken out.
    EXPECT_EQ(heap(open), "7:20 6:34 5:20 0:54 1:40 3:40 2:34");

    // Leaving (0, 0) costs five times as much, so (1, 1) is first opened at 70 and then lowered to 60 from (1, 0).
    Pathfinder& costly = Grid({"...", "..."});
    const Shared<PathData> data = MakeShared<PathData>();
    data->SetCostData({5, 1, 1, 1, 1, 1});
    costly.SetPathData(data);
    const std::vector<Node*> ends{costly.FindNodeByCell(0, 1)};
    EXPECT_EQ(Cell(costly.FindPathDijkstra(Walker, At(0, 0), ends, true, false, true)), "(0,1)");
    // There is no estimate in these keys, only the cost so far. The cell (1, 0) was taken out at
    // 50, which gives 60 for the straight steps to cells 3 and 4 and 64 for the diagonal to cell
    // 5. The start and the end, cells 0 and 1, are gone as well.
    EXPECT_EQ(heap(costly), "3:60 5:64 4:60");
    for (int id = 0; id < 6; ++id)
        EXPECT_EQ(costly.GetNodeFromOpenList(id) != nullptr, id >= 3) << id;
}

TEST_F(PathSearchTest, TheFirstOfSeveralDestinationsIsTheCheapestToReach)
{
    Pathfinder& grid = Grid({"#......", "#.#####", "......."});
    std::vector<Node*> ends{grid.FindNodeByCell(6, 0), grid.FindNodeByCell(4, 2)};
    // The first end in the list, (6, 0), is five straight steps away, 50. The way to (4, 2) takes
    // three straight steps and a diagonal, 44, so the cost decides and not the order of the list.
    EXPECT_EQ(Cell(grid.FindPathDijkstra(Walker, At(1, 0), ends, true, false, false)), "(4,2)");
    EXPECT_EQ(Cell(grid.FindPathDijkstra(Walker, At(1, 0), {}, true, false, false)), "none");
    ends.push_back(grid.FindNodeByCell(0, 0));
    EXPECT_EQ(Cell(grid.FindPathDijkstra(Walker, At(0, 0), ends, true, false, false)), "(0,0)")
        << "a blocked start next to open ground is a start";

    std::vector<Node*> taken{grid.FindNodeByCell(1, 0), grid.FindNodeByCell(2, 0), grid.FindNodeByCell(1, 1)};
    EXPECT_EQ(Cell(grid.FindFirstFree(Walker, At(1, 0), taken, true, true, false)), "(3,0)")
        << "(3, 0) and (1, 2) are as cheap, and (3, 0) was opened first";
    EXPECT_EQ(Cell(grid.FindFirstFree(Walker, At(3, 0), taken, true, true, false)), "none");
}

TEST_F(PathSearchTest, TheClosestPlaceToStandIsOnTheRingAsked)
{
    // The 7 in the middle is the walker itself, so that cell is not taken as far as it is
    // concerned. The last argument rules the cell out all the same, and then the blocked ring 1
    // has nothing to offer.
    Pathfinder& grid = Grid({".....", ".###.", ".#7#.", ".###.", "....."});
    EXPECT_EQ(Cell(grid.FindClosestNode(At(2, 2), Walker, true, 1, false)), "(2,2)");
    EXPECT_EQ(Cell(grid.FindClosestNode(At(2, 2), Walker, true, 1, true)), "none");
    // All of ring 2 is open. The corner (0, 0) is returned although (2, 0) is nearer to the
    // middle, so distance is not what decides within a ring.
    EXPECT_EQ(Cell(grid.FindClosestNode(At(2, 2), Walker, true, 2, true)), "(0,0)");
    EXPECT_EQ(Cell(grid.FindClosestNode(At(2, 2), Walker, true, 0, true)), "none");
    // A ring far larger than the grid has to come back empty, as ring 0 does when the middle is
    // ruled out.
    EXPECT_EQ(Cell(grid.FindClosestNode(At(2, 2), Walker, true, 1 << 30, true)), "none");
    EXPECT_EQ(Cell(grid.FindClosestNode(At(9, 2), Walker, true, 1, true)), "none");

    EXPECT_EQ(Cell(grid.CheckClosestNode(At(1, 1))), "(1,1)") << "the blocked cell itself, next to open ground";
    Pathfinder& walled = Grid({"###", "###", "###"});
    EXPECT_EQ(Cell(walled.CheckClosestNode(At(1, 1))), "none");
}

TEST_F(PathSearchTest, AGridThatWasNeverEnabledFindsNothing)
{
    // Both cells are marked walkable in the level's data, so the empty answers below come from the
    // grid not being enabled and not from its map.
    const Ref<SceneObject> level = Build(R"({"components": {"Pathfinder": {"enabled": false, "Width": 2, "Height": 1,
        "Map": [[0, 0, 0, "w"], [0, 0, 0, "w"]]}}})");
    Pathfinder& grid = *level->GetComponent<Pathfinder>();
    EXPECT_EQ(grid.FindPathCost(Walker, 0, 0, 1, 0, 30, nullptr, false), -1);
    EXPECT_EQ(Cells(Path(grid, {0, 0}, {1, 0})), "");
    const std::vector<Node*> ends{grid.FindNodeByCell(1, 0)};
    EXPECT_EQ(grid.FindPathDijkstra(Walker, At(0, 0), ends, true, false, false), nullptr);
    EXPECT_EQ(grid.FindFirstFree(Walker, At(0, 0), ends, true, false, false), nullptr);
}

TEST_F(PathSearchTest, AWarmSearchTakesNoNewRecords)
{
    std::vector<std::string> rows(64, std::string(64, '.'));
    Pathfinder& grid = Grid(rows);
    // Corner to corner round a wall: it opens thousands of records and a long heap.
    for (int y = 0; y < 60; ++y)
        grid.FindNodeByCell(32, y)->walkable = false;
    // The wall in column 32 leaves only rows 60 to 63 open. The way round needs at least 63 + 60 +
    // 60 = 183 straight steps, and the budget is far above that.
    const auto search = [&] { return grid.FindPathCost(Walker, 0, 0, 63, 0, 1 << 20, nullptr, false); };
    const int cost = search();
    EXPECT_GT(cost, 63);
    // Made after the first search, which is allowed to allocate, so that only the second one is
    // counted.
    engine::test::AllocationCounter counter;
    EXPECT_EQ(search(), cost);
    EXPECT_EQ(counter.Count(), 0u);
}

} // namespace
} // namespace Zelk::test
