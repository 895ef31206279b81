/*
 * Searches the walk grid for paths, path costs and nearest cells. A public search stores the
 * walker's id and rules in members, picks a root, and calls BeginSearch and then RunSearch, which
 * takes the cheapest open cell from a binary heap and opens its neighbours until the goal, the
 * budget or the open cells run out. Results are read back through the records' parent links. All
 * searches share the same records, listings and heap, so one must be finished with before the next
 * begins, and none may start before AllocateSearchArrays.
 */
#include "engine/core/Scalar.h"
#include "scene/path/PathData.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace Zelk {

namespace {

constexpr int StraightStepCost = 10;
// About 10 times the square root of 2, the length of a diagonal beside a straight step of 10.
constexpr int DiagonalStepCost = 14;
constexpr int StraightPathStep = 1;
// Counted lengths treat a diagonal as two steps; the search itself weighs it 14 to 10.
constexpr int DiagonalPathStep = 2;
constexpr float HeuristicStep = 10.0f;
/// How far around a destination that nobody can stand on a path looks for one that will do, in world units.
constexpr float EndCellReach = 10.0f;
constexpr int NoEndCellYet = 99999999;
/// Estimates are whole steps; anything at or past this is out of any grid's reach, and two of them and a path's cost
/// still fit an int.
constexpr float LargestEstimate = 536870912.0f;

/// The estimate's truncation: estimates are never negative, and the saturating conversion costs a call each time.
int TruncateEstimate(float value)
{
    return value < LargestEstimate ? static_cast<int>(value) : static_cast<int>(LargestEstimate);
}

/// Every whole number below this is exact in a float.
constexpr float ExactFloatLimit = 16777216.0f;

/// A cell's listing word holds the search in its upper bits and how the cell is listed in the lowest two.
constexpr int ListingBits = 2;
// Binary 11. Search 5 with a listing value of 1 is stored as 5 * 4 + 1 = 21, and 21 >> 2 gives 5
// back.
constexpr std::uint32_t ListingMask = (1u << ListingBits) - 1;
constexpr std::uint32_t SearchesBeforeWrap = 1u << (32 - ListingBits);

/// The heap of a first search on a fresh grid needs no more, on any level seen so far.
constexpr std::size_t HeapRoom = 1024;

} // namespace

void WalkNode::Reset(int id, WalkNode* from)
{
    ID = id;
    parent = from;
    diagonal = false;
    F = 0;
    H = 0;
    G = 0;
}

// Sizes every per-cell array to `Map`, so it has to run again whenever the grid is rebuilt. The
// node pointers are cleared because they could refer to the former cells or records.
void Pathfinder::AllocateSearchArrays()
{
    _records.assign(Map.size(), WalkNode());
    _listing.assign(Map.size(), 0);
    _heapPlace.assign(Map.size(), -1);
    _search = 0;
    _marks.assign(Map.size(), 0);
    _marking = 0;
    sortedOpenList.clear();
    sortedOpenList.reserve(std::min(Map.size(), HeapRoom));
    startNode = nullptr;
    endNode = nullptr;
    currentNode = nullptr;
    _mapReady = true;
}

// Unchecked: every id here is a cell of this grid, and the checks cost the searches a tenth of their time.
Pathfinder::Listed Pathfinder::ListedOf(int id) const
{
    const std::uint32_t listing = _listing.data()[id];
    // A word written by an earlier search reads as None, which is why a new search need not clear
    // the array.
    return (listing >> ListingBits) == _search ? static_cast<Listed>(listing & ListingMask) : Listed::None;
}

void Pathfinder::SetListed(int id, Listed listed)
{
    _listing.data()[id] = (_search << ListingBits) | static_cast<std::uint32_t>(listed);
}

// Stamps the cells with a new number, so marks from earlier calls lapse by themselves. Null and
// foreign nodes are skipped, and duplicates do no harm. When the counter wraps to 0 the array is
// wiped, since old stamps would otherwise match again.
void Pathfinder::MarkCells(std::span<Node* const> nodes)
{
    if (++_marking == 0) {
        std::fill(_marks.begin(), _marks.end(), 0);
        _marking = 1;
    }
    for (const Node* node : nodes) {
        if (node && node->ID >= 0 && static_cast<std::size_t>(node->ID) < _marks.size())
            _marks[static_cast<std::size_t>(node->ID)] = _marking;
    }
}

bool Pathfinder::IsMarked(int id) const
{
    return _marks[static_cast<std::size_t>(id)] == _marking;
}

void Pathfinder::BeginSearch(const Node& root)
{
    // The search number has 30 bits in the listing word. On reaching 2^30 it restarts at 1, not 0,
    // because 0 is what a wiped word holds.
    if (++_search == SearchesBeforeWrap) {
        std::fill(_listing.begin(), _listing.end(), 0);
        _search = 1;
    }
    sortedOpenList.clear();
    // The root alone is reset here; OpenCell overwrites the other records when it first meets
    // them. Its null parent is what ends every walk back along the path.
    _records.data()[root.ID].Reset(root.ID, nullptr);
    SetListed(root.ID, Listed::Open);
    BHInsertNode({root.ID, 0});
}

// Needs BeginSearch first, since the listing words are built from the current search number. The
// goal is tested when a cell is taken out, not when it is opened, because a cheaper way to an open
// cell may still turn up.
Pathfinder::Outcome Pathfinder::RunSearch(const Search& search)
{
    _estimateScale = EstimateScale();
    const Expansion step = BeginExpansion(search);
    int budget = search.budget;
    while (!sortedOpenList.empty()) {
        const int id = BHGetLowest();
        currentNode = &_records.data()[id];
        _listing.data()[id] = step.closedWord;
        if (IsGoal(search, *currentNode))
            return Outcome::Reached;
        // The budget counts cells taken out: with 3, the third may still be the goal, and
        // otherwise the search stops there.
        if (search.bounded && --budget < 1)
            return Outcome::OverBudget;
        if (search.diagonal)
            NeighbourCheck(step);
        else
            NonDiagonalNeighborCheck(step);
    }
    return Outcome::Exhausted;
}

// Gathers what stays constant during one search, so that the inner loop reads a local struct
// instead of members. The cost data must hold a byte for each cell, as OpenCell indexes it by node
// id without a check.
Pathfinder::Expansion Pathfinder::BeginExpansion(const Search& search) const
{
    Expansion step;
    step.cells = Map.data();
    step.costs = search.useMapCost && _pathData ? _pathData->CostData().data() : nullptr;
    step.openWord = (_search << ListingBits) | static_cast<std::uint32_t>(Listed::Open);
    step.closedWord = (_search << ListingBits) | static_cast<std::uint32_t>(Listed::Closed);
    step.pathId = mPathId;
    step.bypass = mByPass;
    step.estimate = search.estimate == Estimate::ToTarget;
    step.climbLimit = ClimbLimit;
    step.falldown = MaxFalldownHeight;
    step.scale = _estimateScale;
    // A whole scale times any distance on the grid is exact in a float, so whole steps give the same estimate.
    const auto widest = static_cast<float>(std::max(_width, _height));
    // For example, a scale of 30 on a grid 500 wide gives 15000, far below the limit, so the
    // integer path is used.
    if (step.scale == static_cast<float>(static_cast<int>(step.scale)) && step.scale * widest < ExactFloatLimit)
        step.wholeScale = static_cast<int>(step.scale);
    if (step.estimate && endNode) {
        step.endX = endNode->x;
        step.endY = endNode->y;
    }
    return step;
}

bool Pathfinder::IsGoal(const Search& search, const WalkNode& record) const
{
    switch (search.goal) {
    case Goal::Target:
        return record.ID == endNode->ID;
    case Goal::AnyMarked:
        return IsMarked(record.ID);
    case Goal::FirstUnmarked:
        return !IsMarked(record.ID);
    }
    return false;
}

void Pathfinder::NeighbourCheck(const Expansion& step)
{
    const Node& current = step.cells[currentNode->ID];
    const int cx = current.x;
    const int cy = current.y;
    const bool inside = cx > 0 && cx < _width - 1 && cy > 0 && cy < _height - 1;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            if (row == 0 && column == 0)
                continue;
            const bool diagonal = row != 0 && column != 0;
            // Ids run down the columns: with a height of 100, cell (3, 7) is 307, its neighbour in
            // the next column 407 and in the next row 308. At the border the sum would wrap, as
            // 399 + 1 is 400, the cell (4, 0), so those cells go through the checked lookup.
            if (inside)
                OpenCell(step, current, current.ID + row + column * _height, diagonal);
            else
                OpenNeighbour(step, current, cx + column, cy + row, diagonal);
        }
    }
}

void Pathfinder::NonDiagonalNeighborCheck(const Expansion& step)
{
    const Node& current = step.cells[currentNode->ID];
    const int cx = current.x;
    const int cy = current.y;
    OpenNeighbour(step, current, cx, cy - 1, false);
    OpenNeighbour(step, current, cx - 1, cy, false);
    OpenNeighbour(step, current, cx + 1, cy, false);
    OpenNeighbour(step, current, cx, cy + 1, false);
}

void Pathfinder::OpenNeighbour(const Expansion& step, const Node& current, int x, int y, bool diagonal)
{
    const int id = FindNodeIDByCell(x, y);
    // A negative id means that the neighbour lies off the grid.
    if (id >= 0)
        OpenCell(step, current, id, diagonal);
}

// Inlined into the neighbour loops: the call alone cost a tenth of a search.
[[gnu::always_inline]] inline void Pathfinder::OpenCell(const Expansion& step, const Node& current, int id,
                                                        bool diagonal)
{
    // A taken-out cell is never opened again. Asking that first spares most looks into the larger array of cells.
    const std::uint32_t listing = _listing.data()[id];
    if (listing == step.closedWord)
        return;
    const Node& next = step.cells[id];
    // The root never passes through this test, so a search can start from a cell that is held or
    // not walkable.
    if (!next.walkable || (step.bypass && next.busyId != 0 && next.busyId != step.pathId))
        return;
    // The climb and fall limits, as CheckClimbFalldownLimits has them.
    const float rise = next.yCoord - current.yCoord;
    // Negated, so that a NaN height is no way through.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!((rise >= 0 && rise < step.climbLimit) || (rise <= 0 && -rise < step.falldown)))
        return;

    WalkNode* const from = currentNode;
    const int base = diagonal ? DiagonalStepCost : StraightStepCost;
    // The cell being left sets the price: a byte of 3 makes a diagonal step out of it cost 3 * 14
    // = 42.
    const int g = from->G + (step.costs ? base * step.costs[from->ID] : base);
    WalkNode& record = _records.data()[id];
    if (listing == step.openWord) {
        // A cheaper way to an open cell replaces its parent. `H` depends on the cell alone and is
        // kept, so `F` can only fall, as BHSortNode requires.
        if (g < record.G) {
            record.parent = from;
            record.diagonal = diagonal;
            record.G = g;
            record.F = g + record.H;
            BHSortNode(id, record.F);
        }
        return;
    }
    record.ID = id;
    record.parent = from;
    const int columns = std::abs(next.x - step.endX);
    const int rows = std::abs(next.y - step.endY);
    if (!step.estimate)
        record.H = 0;
    else if (step.wholeScale > 0)
        record.H = step.wholeScale * (columns + rows);
    else
        record.H = TruncateEstimate(step.scale * static_cast<float>(columns)) +
                   TruncateEstimate(step.scale * static_cast<float>(rows));
    record.G = g;
    record.F = g + record.H;
    record.diagonal = diagonal;
    _listing.data()[id] = step.openWord;
    BHInsertNode({id, record.F});
}

float Pathfinder::EstimateScale() const
{
    // An aggression of 0 or less gives 10 per cell, the price of a plain straight step; 2 gives
    // 30, which pulls the search harder towards the target.
    return static_cast<float>(std::max(HeuristicAggression, 0)) * HeuristicStep + HeuristicStep;
}

int Pathfinder::GetHeuristics(const Node& from, const Node& to) const
{
    return EstimateBetween(EstimateScale(), from, to);
}

// Each axis is truncated by itself, as in OpenCell, so both give the same figure: 3 columns and 2
// rows at a scale of 10 make 50.
int Pathfinder::EstimateBetween(float scale, const Node& from, const Node& to)
{
    const auto columns = static_cast<float>(std::abs(from.x - to.x));
    const auto rows = static_cast<float>(std::abs(from.y - to.y));
    return TruncateEstimate(scale * columns) + TruncateEstimate(scale * rows);
}

// The entry comes in a register: read back from the heap just after it was written there, it would wait on the store.
void Pathfinder::MoveUp(int position, NodeSearch entry)
{
    NodeSearch* const heap = sortedOpenList.data();
    int* const places = _heapPlace.data();
    while (position > 0) {
        const int parent = (position - 1) / 2;
        const NodeSearch above = heap[parent];
        if (!(entry.f < above.f))
            break;
        heap[position] = above;
        places[above.id] = position;
        position = parent;
    }
    heap[position] = entry;
    places[entry.id] = position;
}

void Pathfinder::BHInsertNode(NodeSearch entry)
{
    sortedOpenList.push_back(entry);
    MoveUp(static_cast<int>(sortedOpenList.size()) - 1, entry);
}

int Pathfinder::BHGetLowest()
{
    if (sortedOpenList.empty())
        return -1;
    const int lowest = sortedOpenList.front().id;
    int* const places = _heapPlace.data();
    places[lowest] = -1;
    // The last entry fills the gap at the top and sinks, changing places with its smaller child
    // until neither child is smaller. If it was the sole entry, it is the lowest itself and there
    // is nothing to sink.
    const NodeSearch moving = sortedOpenList.back();
    sortedOpenList.pop_back();
    const int count = static_cast<int>(sortedOpenList.size());
    if (count == 0)
        return lowest;

    NodeSearch* const heap = sortedOpenList.data();
    int position = 0;
    for (;;) {
        const int left = 2 * position + 1;
        if (left >= count)
            break;
        const int right = left + 1;
        const int child = right < count && heap[right].f < heap[left].f ? right : left;
        const NodeSearch below = heap[child];
        if (!(below.f < moving.f))
            break;
        heap[position] = below;
        places[below.id] = position;
        position = child;
    }
    heap[position] = moving;
    places[moving.id] = position;
    return lowest;
}

// The cell must be in the heap and `f` must not be higher than before, because the entry is moved
// upwards only.
void Pathfinder::BHSortNode(int id, int f)
{
    MoveUp(_heapPlace.data()[id], {id, f});
}

// Calls back exactly once, before it returns, with an empty path when there is none or when the
// walker is already there. `mPathId` is cleared after the callback, so it still holds this
// walker's id during it.
void Pathfinder::FindPath(int pathId, const Vector3& startPoint, const Vector3& endPoint, const PathHandler& callback,
                          bool diagonal, bool bypass, bool useMapCost)
{
    mPathId = pathId;
    mByPass = bypass;
    MoveDiagonal = diagonal;
    SetStartAndEndNode(startPoint, endPoint);

    std::vector<Node> path;
    // FindEndNode runs only when the cell under the end point is missing or not walkable, and the
    // test of `startNode` must come first because the estimates there are measured from it.
    if (startNode && ((endNode && endNode->walkable) || FindEndNode(endPoint))) {
        // From the destination back to the walker, so each step costs what the cell stepped into costs.
        std::swap(startNode, endNode);
        BeginSearch(*startNode);
        const Search search{.goal = Goal::Target, .diagonal = MoveDiagonal, .useMapCost = useMapCost};
        if (RunSearch(search) == Outcome::Reached)
            path = BuildPath(*currentNode);
    }
    maxSearchRounds = 0;
    callback(path);
    mPathId = 0;
}

void Pathfinder::SetStartAndEndNode(const Vector3& startPoint, const Vector3& endPoint)
{
    // Without search arrays there is no start node, and that alone makes FindPath give up.
    startNode = _mapReady ? CheckClosestNode(startPoint) : nullptr;
    endNode = FindNode(endPoint);
}

bool Pathfinder::FindEndNode(const Vector3& endPoint)
{
    const PathCell centre = GetCell(endPoint);
    const int rings = static_cast<int>(EndCellReach / CellSize);
    // No ring around a point this far off the grid reaches a cell, and the rings' bounds would no longer fit an int.
    const bool farOff =
        centre.X < -rings || centre.X >= _width + rings || centre.Y < -rings || centre.Y >= _height + rings;
    Node* best = nullptr;
    int bestEstimate = NoEndCellYet;
    // Rings widen one at a time, and the first with a walkable cell wins. The count lives in a
    // member that FindPath resets to 0, so each path starts again at ring 1.
    while (!farOff && !best && maxSearchRounds < rings)
        EndNodeNeighbourCheck(centre, ++maxSearchRounds, best, bestEstimate);
    if (best)
        endNode = best;
    // If no ring helps, the cell under the end point is kept, walkable or not, and the path leads
    // to it.
    return endNode != nullptr;
}

// Visits just the ring at `radius`: the edge rows in full, the rows between at their two ends.
// Radius 2 gives 2 * 5 + 3 * 2 = 16 cells. The one with the lowest estimate to the walker is kept,
// the first on a tie.
void Pathfinder::EndNodeNeighbourCheck(PathCell centre, int radius, Node*& best, int& bestEstimate)
{
    const int firstRow = std::max(centre.Y - radius, 0);
    const int lastRow = std::min(centre.Y + radius, _height - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const bool edgeRow = row == centre.Y - radius || row == centre.Y + radius;
        const int step = edgeRow ? 1 : 2 * radius;
        for (int column = centre.X - radius; column <= centre.X + radius; column += step) {
            Node* const candidate = FindNodeByCell(column, row);
            if (!candidate || !candidate->walkable)
                continue;
            const int estimate = GetHeuristics(*candidate, *startNode);
            if (estimate < bestEstimate) {
                best = candidate;
                bestEstimate = estimate;
            }
        }
    }
}

// The search ran from the destination, so following the parents from the walker's record already
// gives walking order, and nothing needs reversing.
std::vector<Node> Pathfinder::BuildPath(const WalkNode& goal) const
{
    std::size_t steps = 0;
    for (const WalkNode* record = &goal; record->parent; record = record->parent)
        ++steps;
    std::vector<Node> path;
    if (steps == 0)
        return path;

    // The walker's own cell comes first and goes last, once it has told the second step whether it is diagonal.
    path.reserve(steps + 1);
    for (const WalkNode* record = &goal; record->parent; record = record->parent)
        path.emplace_back(Map[static_cast<std::size_t>(record->ID)], record->diagonal);
    Node& destination = path.emplace_back(*startNode, false);
    // Changes the path's copy, not the grid, for a destination that was kept although nobody can
    // stand on it.
    destination.walkable = true;
    // The records tell how the search entered each cell, which is the reverse of the walk, so the
    // flag is worked out again from the cell before. For (0, 0), (1, 1), (2, 1) the second is
    // diagonal and the third is not, and the result starts at (1, 1).
    for (std::size_t i = 1; i < path.size(); ++i)
        path[i].diagonal = path[i].x != path[i - 1].x && path[i].y != path[i - 1].y;
    path.erase(path.begin());
    return path;
}

// Gives the counted length of the path, -1 when an end is unusable or no way exists, and -2 when
// `maxRange` cells were taken out without reaching the goal. Cells held by others always block
// here.
int Pathfinder::FindPathCost(int pathId, int x, int y, int ex, int ey, int maxRange,
                             std::unordered_map<int, int>* cache, bool useMapCost)
{
    mByPass = true;
    mPathId = pathId;
    Node* const start = FindNodeByCell(x, y);
    Node* const end = FindNodeByCell(ex, ey);
    if (!_mapReady || !start || !end || !start->CanWalkable(pathId, true) || !end->CanWalkable(pathId, true))
        return -1;

    startNode = start;
    endNode = end;
    BeginSearch(*start);
    const Search search{.goal = Goal::Target, .useMapCost = useMapCost, .bounded = true, .budget = maxRange};
    switch (RunSearch(search)) {
    case Outcome::Reached:
        return CountPathCost(*currentNode, cache);
    case Outcome::OverBudget:
        return -2;
    case Outcome::Exhausted:
        break;
    }
    return -1;
}

int Pathfinder::CountPathCost(const WalkNode& goal, std::unordered_map<int, int>* cache) const
{
    int total = 0;
    for (const WalkNode* record = &goal; record->parent; record = record->parent)
        total += record->diagonal ? DiagonalPathStep : StraightPathStep;
    if (cache) {
        // Walking back from the goal, the sum up to each cell is what is left once the later steps are taken off.
        int upToHere = total;
        for (const WalkNode* record = &goal; record->parent; record = record->parent) {
            // For straight, diagonal, straight the total is 4, and the cells from the goal back
            // get 4, 3 and 1. Entries already present are kept. The sums count from this search's
            // start, so one cache suits one start cell.
            cache->try_emplace(record->ID, upToHere);
            upToHere -= record->diagonal ? DiagonalPathStep : StraightPathStep;
        }
    }
    return total;
}

// Without an estimate cells come out in order of true cost, so the first marked one is the
// cheapest to reach. The result is the grid's own cell, not a copy.
Node* Pathfinder::FindPathDijkstra(int pathId, const Vector3& startPoint, std::span<Node* const> endNodes,
                                   bool diagonal, bool bypass, bool useMapCost)
{
    mPathId = pathId;
    mByPass = bypass;
    MoveDiagonal = diagonal;
    Node* const root = _mapReady ? CheckClosestNode(startPoint) : nullptr;
    if (!root || endNodes.empty())
        return nullptr;
    // A root that is itself an end needs no search. Null entries are passed over.
    for (const Node* end : endNodes) {
        if (end && end->ID == root->ID)
            return root;
    }

    MarkCells(endNodes);
    startNode = root;
    BeginSearch(*root);
    const Search search{
        .goal = Goal::AnyMarked, .estimate = Estimate::None, .diagonal = MoveDiagonal, .useMapCost = useMapCost};
    if (RunSearch(search) != Outcome::Reached)
        return nullptr;
    return &Map[static_cast<std::size_t>(currentNode->ID)];
}

Node* Pathfinder::FindFirstFree(int pathId, const Vector3& startPoint, std::span<Node* const> avoid, bool diagonal,
                                bool bypass, bool useMapCost)
{
    mPathId = pathId;
    mByPass = bypass;
    MoveDiagonal = diagonal;
    Node* const root = _mapReady ? CheckClosestNode(startPoint) : nullptr;
    if (!root)
        return nullptr;

    MarkCells(avoid);
    startNode = root;
    BeginSearch(*root);
    const Search search{
        .goal = Goal::FirstUnmarked, .estimate = Estimate::None, .diagonal = MoveDiagonal, .useMapCost = useMapCost};
    // A root that is not in `avoid` meets the goal at once, but has no parent and gives null: the
    // walker's own cell is not an answer.
    if (RunSearch(search) != Outcome::Reached || !currentNode->parent)
        return nullptr;
    return &Map[static_cast<std::size_t>(currentNode->ID)];
}

// Tries the cell under the point and then the single ring at `radius`, not the rings between, and
// returns the first free cell in row order. Covering an area takes one call for each radius.
Node* Pathfinder::FindClosestNode(const Vector3& point, int pathId, bool bypass, int radius, bool ownerIsObstacleToo)
{
    const PathCell centre = GetCell(point);
    Node* const under = FindNodeByCell(centre.X, centre.Y);
    if (!under)
        return nullptr;
    // No holder has the id 0, so asking with it makes the owner's own cell count as taken too;
    // this matters just when `bypass` is set.
    const int asking = ownerIsObstacleToo ? 0 : pathId;
    const auto isFree = [&](const Node* node) { return node && node->CanWalkable(asking, bypass) && !node->lockable; };
    if (isFree(under))
        return under;
    // A ring wider than the grid lies wholly outside it.
    if (radius < 0 || radius >= std::max(_width, _height))
        return nullptr;

    const int firstRow = std::max(centre.Y - radius, 0);
    const int lastRow = std::min(centre.Y + radius, _height - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const bool edgeRow = row == centre.Y - radius || row == centre.Y + radius;
        const int step = edgeRow ? 1 : 2 * radius;
        for (int column = centre.X - radius; column <= centre.X + radius; column += std::max(step, 1)) {
            Node* const node = FindNodeByCell(column, row);
            if (isFree(node))
                return node;
        }
    }
    return nullptr;
}

// Returns the cell under the point even if it is not walkable, provided one of its eight
// neighbours is, so that a walker on a blocked cell can still step out. The neighbour itself is
// not returned; off the grid or walled in gives null.
Node* Pathfinder::CheckClosestNode(const Vector3& point)
{
    const PathCell centre = GetCell(point);
    Node* const under = FindNodeByCell(centre.X, centre.Y);
    if (!under || under->walkable)
        return under;
    for (int row = centre.Y - 1; row <= centre.Y + 1; ++row) {
        for (int column = centre.X - 1; column <= centre.X + 1; ++column) {
            const Node* const neighbour = FindNodeByCell(column, row);
            if (neighbour && neighbour != under && neighbour->walkable)
                return under;
        }
    }
    return nullptr;
}

Node* Pathfinder::GetNodeFromOpenList(int id)
{
    // The range is checked first because ListedOf indexes without checks. The answer describes the
    // latest search, until the next one begins.
    if (id < 0 || static_cast<std::size_t>(id) >= _listing.size() || ListedOf(id) != Listed::Open)
        return nullptr;
    return &Map[static_cast<std::size_t>(id)];
}

} // namespace Zelk
