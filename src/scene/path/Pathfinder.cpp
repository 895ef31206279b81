/*
 * Holds a level's walk grid: builds or adopts its cells, turns world positions into cells and
 * back, and marks cells walkable or blocked. Enabling and SetGrid both run CreateMap, which
 * settles the size, bakes if no cells were given, checks what it has, fills in the derived fields
 * and then sizes the search arrays; the output rectangle is published afterwards. Lookups go from
 * position to cell to index to node, and the pointers they return point into Map, so they do not
 * outlive a replacement of the grid.
 */
#include "scene/path/Pathfinder.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"
#include "scene/path/PathData.h"

#include <algorithm>

namespace Zelk {

namespace {

/// Far beyond any level; it keeps the search arrays within reason when a level's size is mistyped.
constexpr std::int64_t MostCells = std::int64_t{4096} * 4096;
/// How far under a cell's centre the ray starts that tests whether a collider covers the cell, and how far it goes.
constexpr float CoverRayDepth = 10.0f;
constexpr float CoverRayLength = 1000.0f;

// A function-local static is built on first use, so the slot does not depend on initialization
// order between source files. It is returned by reference because callers assign through it.
Ref<Pathfinder>& TheInstance()
{
    static Ref<Pathfinder> instance;
    return instance;
}

} // namespace

void Pathfinder::Describe(engine::Type<Pathfinder>& type)
{
    // WriteGrid writes the keys Width, Height, MaxFalldownHeight, ClimbLimit, HeuristicAggression
    // and Map; a name changed here has to change there too.
    type.Field("Map", &Pathfinder::Map)
        .Field("MaxFalldownHeight", &Pathfinder::MaxFalldownHeight)
        .Field("ClimbLimit", &Pathfinder::ClimbLimit)
        .Field("HeuristicAggression", &Pathfinder::HeuristicAggression)
        .Field("Width", &Pathfinder::_width)
        .Field("Height", &Pathfinder::_height)
        .Field("_pathData", &Pathfinder::_pathData)
        .Field("DisallowedTags", &Pathfinder::DisallowedTags)
        .Field("IgnoreTags", &Pathfinder::IgnoreTags)
        .Field("_enableOutMap", &Pathfinder::_enableOutMap)
        .Field("_overrideOutMap", &Pathfinder::_overrideOutMap)
        .Field("_overrideOutMapRect", &Pathfinder::_overrideOutMapRect)
        .Field("bake", &Pathfinder::_bake);
}

Ref<Pathfinder> Pathfinder::Instance()
{
    return TheInstance();
}

void Pathfinder::ResetProcessState()
{
    TheInstance() = nullptr;
}

void Pathfinder::OnCreate()
{
    TheInstance() = this;
}

void Pathfinder::OnEnable()
{
    TheInstance() = this;
    // Must precede publishing, since it may reduce an unusable size to 1 by 1 and the rectangle is
    // taken from the size.
    CreateMap();
    PublishMapOutRect();
}

void Pathfinder::CreateMap()
{
    // Widened before multiplying: 70000 by 70000 is 4.9 billion, which would overflow an int and
    // could slip past the limit.
    if (_width < 1 || _height < 1 || static_cast<std::int64_t>(_width) * _height > MostCells) {
        Log::Error("{}: a walk grid cannot be {} by {} cells; it has one cell, where nobody can walk", Whereabouts(),
                   _width, _height);
        _width = 1;
        _height = 1;
        Map.clear();
    }
    // Cells that are already there win over a bake. Enabling again therefore keeps the present
    // grid, as Map is never empty after the first time.
    if (Map.empty() && _bake) {
        Map = BakeWalkGrid(*_bake, _width, _height, ClimbLimit);
        if (std::none_of(Map.begin(), Map.end(), [](const Node& node) { return node.walkable; }))
            Log::Warning("{}: nobody can walk on the grid made here; its ground must lie at positive x and z, on the "
                         "layers that \"bake\" names",
                         Whereabouts());
    }
    const bool hasMap = TakeAuthoredMap();

    const auto cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    if (!hasMap)
        Map.assign(cells, Node());
    // Columns outside and rows inside visit the cells in index order: with a height of 3, cell (2,
    // 1) has index 1 + 2 * 3 = 7.
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            Node& node = Map[static_cast<std::size_t>(GetIndex(x, y))];
            const Vector2 centre = GetPostionByCell(x, y);
            if (!hasMap) {
                node = Node(x, y, 0, GetIndex(x, y), centre.x, centre.y, false, false, 0);
                continue;
            }
            // What the level brought stays: the heights, and whether one may walk, stand and see there.
            node.x = x;
            node.y = y;
            node.ID = GetIndex(x, y);
            node.xCoord = centre.x;
            node.zCoord = centre.y;
            node.busyId = 0;
        }
    }
    // Comes last because the arrays have to match the final number of cells.
    AllocateSearchArrays();
}

// Returns whether Map fits the size, whether its cells were authored or baked. It also drops costs
// of another size, which is why SetPathData calls it and ignores the result.
bool Pathfinder::TakeAuthoredMap()
{
    const auto cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    if (_pathData && _pathData->CostData().size() != cells) {
        Log::Error("{}: the costs of {} are for {} cells, but the grid has {}; its steps cost the same everywhere",
                   Whereabouts(), _pathData->ResourcePath(), _pathData->CostData().size(), cells);
        _pathData = nullptr;
    }
    if (Map.empty())
        return false;
    if (Map.size() != cells) {
        Log::Error("{}: the walk grid holds {} cells, but {} by {} needs {}; nobody can walk on it", Whereabouts(),
                   Map.size(), _width, _height, cells);
        return false;
    }
    return true;
}

void Pathfinder::PublishMapOutRect()
{
    // The derived rectangle is stored in the same field as an authored one, so MapOutRect answers
    // with whatever was published.
    if (!_overrideOutMap)
        _overrideOutMapRect = {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    const engine::Rect& rect = _overrideOutMapRect;
    engine::Shader::Globals().SetVector("_MapOutRect", engine::Vector4(rect.x, rect.y, rect.width, rect.height));
}

// An empty map is allowed: CreateMap then bakes one or fills the grid with blocked cells.
void Pathfinder::SetGrid(int width, int height, std::vector<Node> map)
{
    _width = width;
    _height = height;
    Map = std::move(map);
    CreateMap();
    PublishMapOutRect();
}

// Costs are measured against the current size, so a new grid has to be set before its costs. Null
// removes the costs.
void Pathfinder::SetPathData(Shared<PathData> costs)
{
    _pathData = std::move(costs);
    TakeAuthoredMap();
}

Json Pathfinder::WriteGrid() const
{
    Json cells = Json::Array();
    for (const Node& node : Map)
        cells.Add(node.Write());
    Json grid = Json::Object();
    grid.Set("Width", Json::Number(_width));
    grid.Set("Height", Json::Number(_height));
    grid.Set("MaxFalldownHeight", Json::Number(MaxFalldownHeight));
    grid.Set("ClimbLimit", Json::Number(ClimbLimit));
    grid.Set("HeuristicAggression", Json::Number(HeuristicAggression));
    grid.Set("Map", std::move(cells));
    return grid;
}

const PathData* Pathfinder::GetPathData() const
{
    return _pathData.Get();
}

PathCell Pathfinder::GetCell(const Vector3& position)
{
    // Rounds down rather than towards zero: x = -0.5 gives column -1, off the grid, where
    // truncation would give column 0.
    return {engine::FloorToInt(position.x / CellSize), engine::FloorToInt(position.z / CellSize)};
}

// The result's y is world Z. Column 2 has its centre at 2 * 2 + 1 = 5.
Vector2 Pathfinder::GetPostionByCell(int x, int y)
{
    constexpr float HalfCell = CellSize * 0.5f;
    return {CellSize * static_cast<float>(x) + HalfCell, CellSize * static_cast<float>(y) + HalfCell};
}

Node* Pathfinder::FindNode(const Vector3& position)
{
    const PathCell cell = GetCell(position);
    return FindNodeByCell(cell.X, cell.Y);
}

Node* Pathfinder::FindNodeByCell(int x, int y)
{
    const int id = FindNodeIDByCell(x, y);
    return id < 0 ? nullptr : FindNodeByID(id);
}

Node* Pathfinder::FindNodeByID(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= Map.size())
        return nullptr;
    return &Map[static_cast<std::size_t>(id)];
}

int Pathfinder::FindNodeIDByCell(int x, int y) const
{
    // Both coordinates are tested because a bad row can still form a valid index: with a height of
    // 10, (0, 10) would give 10, which is cell (1, 0).
    if (x < 0 || x >= _width || y < 0 || y >= _height)
        return -1;
    return GetIndex(x, y);
}

Node* Pathfinder::FindNodeByCellClamped(int x, int y)
{
    if (_mapReady)
        return FindNodeByCell(engine::Clamp(x, 0, _width - 1), engine::Clamp(y, 0, _height - 1));
    // Such a cell as enabling makes where the level brings none; a size below one counts as one.
    const int column = std::max(0, std::min(x, _width - 1));
    const int row = std::max(0, std::min(y, _height - 1));
    const Vector2 centre = GetPostionByCell(column, row);
    // One member serves all these answers, so the next such call overwrites the node returned
    // before.
    _noCell = Node(column, row, 0, GetIndex(column, row), centre.x, centre.y, false, false, 0);
    return &_noCell;
}

Node* Pathfinder::FindAnyNode(const Vector3& position)
{
    const PathCell cell = GetCell(position);
    return FindNodeByCellClamped(cell.X, cell.Y);
}

// Order matters, as climbing and dropping have separate limits, both exclusive. With each at 1, a
// difference of 0.9 passes either way and 1.0 fails.
bool Pathfinder::CheckClimbFalldownLimits(const Node& current, const Node& next) const
{
    const float rise = next.yCoord - current.yCoord;
    if (rise >= 0 && rise < ClimbLimit)
        return true;
    return rise <= 0 && -rise < MaxFalldownHeight;
}

void Pathfinder::LockByCollider(engine::Collider& collider, bool walkable, std::vector<int>& lockCells)
{
    const engine::Bounds bounds = collider.GetBounds();
    const PathCell first = GetCell({bounds.Min().x, 0, bounds.Min().z});
    // Counted from the cells of both corners, so that bounds that cross into a cell by less than their width still
    // test it; each cell is locked only where the collider really covers it.
    const PathCell last = GetCell({bounds.Max().x, 0, bounds.Max().z});
    // Only the grid's own cells, however far the bounds reach.
    for (int x = std::max(first.X, 0); x <= std::min(last.X, _width - 1); ++x) {
        for (int y = std::max(first.Y, 0); y <= std::min(last.Y, _height - 1); ++y) {
            Node* const node = FindNodeByCell(x, y);
            // Null when the grid has a size but no cells yet.
            if (!node)
                continue;
            // Tests the cell's centre from 10 below its ground to 990 above. A collider from x =
            // 3.9 to 6.1 spans columns 1 to 3 but can cover only the centre at 5, so columns 1 and
            // 3 stay as they are.
            const engine::Ray up{node->GetPosition() - Vector3(0, CoverRayDepth, 0), {0, 1, 0}};
            if (!collider.Raycast(up, CoverRayLength))
                continue;
            lockCells.push_back(node->ID);
            node->walkable = walkable;
        }
    }
}

void Pathfinder::LockByCellList(const std::vector<int>& cells, bool walkable)
{
    for (const int id : cells) {
        // Indices outside the present grid are skipped, so a list kept from a larger grid does no
        // harm.
        if (Node* const node = FindNodeByID(id))
            node->walkable = walkable;
    }
}

void Pathfinder::ResetBusy()
{
    for (Node& node : Map)
        node.busyId = 0;
}

} // namespace Zelk
