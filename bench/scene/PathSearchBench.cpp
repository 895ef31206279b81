/*
 * Times the pathfinder against Boost.Graph's A* on a seeded random grid, then checks how much its
 * searches allocate and how far the size of the grid weighs on a short search. The pathfinder's
 * grid is the source for the rest: the queries are drawn from its walkable cells and the reference
 * graph is built from its nodes, so both searches answer the same questions. The order within the
 * benchmark matters, as the timing also warms up the pathfinder whose allocations are counted
 * next.
 */
#include "engine/scene/Scene.h"
#include "scene/path/Pathfinder.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <algorithm>
#include <functional>
#include <random>

using namespace bench;
using namespace Zelk;

namespace {

constexpr int WideGrid = 256;
constexpr int BlockedPercent = 25;
constexpr int QueryCount = 100;
constexpr int WalkerId = 1;
// Above any sum of steps of 10 and 14 on these grids: a path through all 262144 cells of the
// 512x512 one, at 14 each, comes to 3670016.
constexpr int Unbounded = 1 << 30;
constexpr std::uint32_t Seed = 20261228;

struct Query {
    PathCell from;
    PathCell to;
};

/// A grid of the given size, each cell blocked with the given chance, always the same for one seed.
Pathfinder& MakeGrid(int size, int blockedPercent)
{
    std::mt19937 dice(Seed);
    // With 25 percent, draws of 0 to 24 block a cell and 25 to 99 leave it walkable; with 0
    // percent no cell is blocked.
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<Node> cells(static_cast<std::size_t>(size * size));
    for (Node& cell : cells)
        cell.walkable = percent(dice) >= blockedPercent;
    const Ref<Pathfinder> grid = engine::Scene::Create("Grid")->AddComponent<Pathfinder>();
    grid->SetGrid(size, size, std::move(cells));
    return *grid;
}

std::vector<Query> MakeQueries(Pathfinder& grid)
{
    // A seed apart from the grid's, so that the ends are not picked by the same numbers that
    // blocked the cells.
    std::mt19937 dice(Seed + 1);
    // One range serves both coordinates, so the grid must be square.
    std::uniform_int_distribution<int> coordinate(0, grid.Width() - 1);
    const auto walkableCell = [&] {
        // Draws until a cell is walkable, so a grid without any would keep this going forever.
        for (;;) {
            const PathCell cell{coordinate(dice), coordinate(dice)};
            if (grid.FindNodeByCell(cell.X, cell.Y)->walkable)
                return cell;
        }
    };
    std::vector<Query> queries;
    while (queries.size() < QueryCount) {
        const Query query{walkableCell(), walkableCell()};
        // Both searches would comb the whole grid for an end that cannot be reached; that measures nothing new.
        if (grid.FindPathCost(WalkerId, query.from.X, query.from.Y, query.to.X, query.to.Y, Unbounded, nullptr, false) >
            0)
            queries.push_back(query);
    }
    return queries;
}

Vector3 Centre(PathCell cell)
{
    const Vector2 centre = Pathfinder::GetPostionByCell(cell.X, cell.Y);
    return {centre.x, 0, centre.y};
}

/// The same grid as a graph of the walkable cells, searched by Boost.Graph's A* with the same steps and estimate.
class BoostGraphSearch {
public:
    // Every cell gets a vertex, so that numbers follow from coordinates, but blocked cells get no
    // edges. The graph is directed, and each pair of neighbours is joined both ways because the
    // loop comes to it once from either cell. `_size` must be declared before `_graph`, whose size
    // is computed from it.
    explicit BoostGraphSearch(Pathfinder& grid) : _size(grid.Width()), _graph(static_cast<std::size_t>(_size * _size))
    {
        for (int x = 0; x < _size; ++x) {
            for (int y = 0; y < _size; ++y) {
                if (!grid.FindNodeByCell(x, y)->walkable)
                    continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        // Null beyond the edge of the grid, so border cells simply get fewer
                        // edges.
                        const Node* next = grid.FindNodeByCell(x + dx, y + dy);
                        if ((dx != 0 || dy != 0) && next && next->walkable)
                            boost::add_edge(Vertex(x, y), Vertex(x + dx, y + dy), dx != 0 && dy != 0 ? 14 : 10, _graph);
                    }
                }
            }
        }
        _predecessors.resize(boost::num_vertices(_graph));
        _distances.resize(boost::num_vertices(_graph));
    }

    /// The number of steps from one cell to the other.
    int Search(const Query& query)
    {
        const std::size_t goal = Vertex(query.to.X, query.to.Y);
        try {
            // Each search first resets every predecessor to the vertex itself, which is why the
            // two buffers can be reused. If the goal is never examined, the search runs dry and
            // returns normally, and the result is 0.
            boost::astar_search(
                _graph, Vertex(query.from.X, query.from.Y), Estimate{goal, _size},
                boost::predecessor_map(_predecessors.data()).distance_map(_distances.data()).visitor(StopAt{goal}));
        } catch (const Found&) {
            int steps = 0;
            // The start is still its own predecessor, which ends the walk back; a query from a
            // cell to itself gives 0 steps.
            for (std::size_t at = goal; _predecessors[at] != at; at = _predecessors[at])
                ++steps;
            return steps;
        }
        return 0;
    }

private:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int>>;
    struct Found {};

    struct Estimate : boost::astar_heuristic<Graph, int> {
        Estimate(std::size_t to, int size) : goal(to), width(size) {}
        int operator()(std::size_t vertex) const
        {
            // Undoes `Vertex`: the quotient is x and the remainder y. Both are made signed before
            // subtracting, since an unsigned difference would wrap. Differences of 3 and 4 cells
            // give an estimate of 70, with no allowance for diagonal steps.
            const int dx = static_cast<int>(vertex / width) - static_cast<int>(goal / width);
            const int dy = static_cast<int>(vertex % width) - static_cast<int>(goal % width);
            return 10 * (std::abs(dx) + std::abs(dy));
        }
        std::size_t goal;
        std::size_t width;
    };

    struct StopAt : boost::default_astar_visitor {
        explicit StopAt(std::size_t to) : goal(to) {}
        // A vertex is examined when it leaves the queue, and by then the goal's predecessors are
        // set. Throwing is how a visitor ends a Boost search early; `Search` catches it.
        void examine_vertex(std::size_t vertex, const Graph&) const
        {
            if (vertex == goal)
                throw Found{};
        }
        std::size_t goal;
    };

    // On a grid 256 wide, cell (2, 5) is vertex 517. `Estimate` relies on this layout.
    std::size_t Vertex(int x, int y) const { return static_cast<std::size_t>(y + x * _size); }

    int _size;
    Graph _graph;
    std::vector<std::size_t> _predecessors;
    std::vector<int> _distances;
};

// Builds an open grid and returns a query straight across its middle: from (27, 32) to (37, 32)
// for size 64. The function keeps a bare pointer to the grid, so it must not be called after the
// scene is gone.
std::function<void()> ShortQuery(int size)
{
    Pathfinder* const grid = &MakeGrid(size, 0);
    const Query tenCells{{size / 2 - 5, size / 2}, {size / 2 + 5, size / 2}};
    return [grid, tenCells] {
        benchmark::DoNotOptimize(grid->FindPathCost(WalkerId, tenCells.from.X, tenCells.from.Y, tenCells.to.X,
                                                    tenCells.to.Y, Unbounded, nullptr, false));
    };
}

} // namespace

GOALS(PathSearch)
{
    // Comes before the first grid, which needs a scene to be created in, and outlives the pointers
    // to it.
    engine::test::FreshEngine engine;
    Pathfinder& grid = MakeGrid(WideGrid, BlockedPercent);
    const std::vector<Query> queries = MakeQueries(grid);
    BoostGraphSearch reference(grid);

    std::size_t steps = 0;
    const Pathfinder::PathHandler countSteps = [&steps](const std::vector<Node>& path) { steps += path.size(); };
    const auto ours = [&] {
        for (const Query& query : queries)
            grid.FindPath(WalkerId, Centre(query.from), Centre(query.to), countSteps, true, true, false);
    };
    const auto theirs = [&] {
        for (const Query& query : queries)
            benchmark::DoNotOptimize(reference.Search(query));
    };
    const Comparison paths = MeasureByTurns(ours, theirs);
    Goal("100 paths on 256x256 with 25% blocked")
        .Seconds(paths.figure)
        .AtMostTimes(1.0 / 3, "Boost.Graph's A*", paths.baseline);

    // The timing above has already run these paths many times, so this count is of a warmed-up
    // pathfinder too. Each count is read before the next goal is put together, whose strings may
    // allocate as well.
    const engine::test::AllocationCounter duringFirstPaths;
    ours();
    const auto firstPathAllocations = static_cast<double>(duringFirstPaths.Count());
    const engine::test::AllocationCounter duringPaths;
    ours();
    const auto pathAllocations = static_cast<double>(duringPaths.Count());
    Goal("Allocations of 100 warm paths, the lists handed out among them")
        .Count(pathAllocations)
        .Beside("those of the same 100 measured before", firstPathAllocations)
        .AtMost(QueryCount);

    const auto costs = [&] {
        for (const Query& query : queries)
            benchmark::DoNotOptimize(grid.FindPathCost(WalkerId, query.from.X, query.from.Y, query.to.X, query.to.Y,
                                                       Unbounded, nullptr, false));
    };
    // An uncounted round first, so that memory which is acquired once and kept does not count
    // against the goal of none.
    costs();
    const engine::test::AllocationCounter duringCosts;
    costs();
    const auto costAllocations = static_cast<double>(duringCosts.Count());
    Goal("Allocations of 100 warm path costs")
        .Count(costAllocations)
        .Beside("those of 100 warm paths", pathAllocations)
        .AtMost(0);

    // The larger grid has 64 times the cells, so any work per query that touches the whole grid
    // would far exceed the factor of 1.5.
    const Comparison shortQuery = MeasureByTurns(ShortQuery(512), ShortQuery(64));
    Goal("A 10-cell path cost on 512x512").Seconds(shortQuery.figure).AtMostTimes(1.5, "on 64x64", shortQuery.baseline);
}
