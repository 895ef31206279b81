/*
 * Shades the cells that a character can reach with its action points. ShowMovesCells searches for
 * them only when the character or the points change or after MarkAsDirty, and hands a square of
 * flags to SetZone. Draw then rebuilds the mesh from those flags on each Update, reading heights,
 * walkability and occupancy afresh from the grid, so such changes show without a new search.
 */
#include "combat/overlays/CellRenderer.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <unordered_map>

namespace Zelk {

namespace {

/// Each path-cost search from the character gives up after this many cells.
constexpr int ZoneSearchRange = 30;
constexpr Color ZoneCellColor{1, 1, 1, 0.2f};
/// Keeps the overlay just above the ground that it shades.
constexpr Vector3 ZoneLift{0, 0.025f, 0};
// Corners start at this height; MergeHeight replaces it where walkable ground lies higher.
constexpr Vector3 HiddenCorner{0, CellRenderer::HiddenHeight, 0};

/// Whether the character can reach the cell with the action points it has, by the cached or a new search.
bool IsReachable(Pathfinder& grid, const CharacterComponent& character, PathCell from, int x, int y, int ap,
                 std::unordered_map<int, int>& costs)
{
    const int id = grid.FindNodeIDByCell(x, y);
    if (id < 0)
        return false;
    // One cost table serves the whole zone, so a cell whose cost an earlier search has entered
    // needs no search of its own.
    auto found = costs.find(id);
    if (found == costs.end()) {
        grid.FindPathCost(character.GetPathId(), from.X, from.Y, x, y, ZoneSearchRange, &costs, !character.InBattle());
        found = costs.find(id);
    }
    // A cell still missing after its search counts as out of reach.
    return found != costs.end() && ap >= found->second;
}

} // namespace

void CellRenderer::Describe(engine::Type<CellRenderer>& type)
{
    type.Field("mMaterial", &CellRenderer::mMaterial);
}

CellRenderer::CellRenderer() : _mesh(MakeShared<engine::Mesh>()) {}

void CellRenderer::ShowMovesCells(CharacterComponent& character, int ap)
{
    if (_gridsOwner.Get() != &character) {
        _gridsOwner = Ref<CharacterComponent>(&character);
        _isDirty = true;
        _lastAP = ap;
    } else if (ap != _lastAP) {
        _isDirty = true;
        _lastAP = ap;
    } else if (!_isDirty) {
        return;
    }
    _isDirty = false;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;
    const PathCell from = character.GetCell();
    // A negative count reaches nothing, not even the character's own cell.
    const int reach = std::max(ap, 0);
    // The square has the character's cell in the middle: a reach of 2 gives a side of 5 and 25
    // flags.
    const int side = 2 * reach + 1;
    std::unordered_map<int, int> costs;
    std::vector<bool> flags;
    flags.reserve(static_cast<std::size_t>(side * side));
    for (int y = from.Y - reach; y <= from.Y + reach; ++y) {
        for (int x = from.X - reach; x <= from.X + reach; ++x) {
            const int dx = x - from.X;
            const int dy = y - from.Y;
            // Cuts the square to a disc before the costly search. With a reach of 2, the offset
            // (2, 0) passes with 4 <= 4, and (2, 1) fails with 5.
            const bool inDisc = dx * dx + dy * dy <= reach * reach;
            flags.push_back(inDisc && IsReachable(*grid, character, from, x, y, ap, costs));
        }
    }
    SetZone(from.X - reach, from.Y - reach, side, side, std::move(flags));
}

void CellRenderer::MarkAsDirty()
{
    _isDirty = true;
}

void CellRenderer::ClearZone()
{
    _cells.reset();
}

void CellRenderer::SetZone(int x, int y, int sizeX, int sizeY, std::vector<bool> cells)
{
    // Neighbouring cells share corners, so each direction has one more corner than cells: 5 by 5
    // cells need 36.
    const auto corners = static_cast<std::size_t>((sizeX + 1) * (sizeY + 1));
    if (sizeX != _sizeX || sizeY != _sizeY || _vertices.empty()) {
        _vertices.assign(corners, HiddenCorner);
        _uv.assign(corners, Vector2{0});
        _colors.assign(corners, Color{});
    }
    _cells = std::move(cells);
    // Despite the name, this is the zone's lowest x, and `_centerY` its lowest y. IsOpen and
    // AddCell subtract them to get columns and rows.
    _centerX = x;
    _centerY = y;
    _sizeX = sizeX;
    _sizeY = sizeY;
}

float CellRenderer::MergeHeight(float a, float b, bool walkable)
{
    // A corner shared by several cells ends at the height of the highest walkable one: 1.0 and 1.4
    // give 1.4 in either order. Cells that cannot be walked on do not raise it.
    return walkable ? std::max(a, b) : a;
}

bool CellRenderer::IsOpen(int x, int y) const
{
    const int column = x - _centerX;
    const int row = y - _centerY;
    if (!_cells || column < 0 || row < 0 || column >= _sizeX || row >= _sizeY)
        return false;
    // Row by row, in the order in which ShowMovesCells pushes the flags: column 1, row 2 in a zone
    // 5 wide is flag 11.
    const auto index = static_cast<std::size_t>(row * _sizeX + column);
    return index < _cells->size() && (*_cells)[index];
}

void CellRenderer::Update()
{
    Draw();
}

void CellRenderer::Draw()
{
    if (!mMaterial || !_cells)
        return;
    BuildMesh();
    engine::MeshPlacement placement;
    // The vertices are already in world coordinates, so the matrix only adds the small lift.
    placement.matrix = engine::Compose(ZoneLift, Quaternion{1, 0, 0, 0}, Vector3{1});
    placement.layer = 0;
    engine::Graphics::DrawMesh(_mesh, mMaterial, placement);
}

void CellRenderer::BuildMesh()
{
    if (!_cells)
        return;
    // MergeHeight only raises a corner, so heights left from the last build would survive if they
    // were not reset here.
    std::fill(_vertices.begin(), _vertices.end(), HiddenCorner);
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (grid) {
        const std::span<const Node> map = grid->GetMap();
        for (int y = _centerY; y < _centerY + _sizeY; ++y) {
            for (int x = _centerX; x < _centerX + _sizeX; ++x) {
                // A cell beyond the grid's edge has no node, whatever its linear index would find.
                if (x < 0 || y < 0 || x >= grid->Width() || y >= grid->Height())
                    continue;
                AddCell(x, y, map, grid->Height());
            }
        }
    }
    engine::MeshData& data = _mesh->Edit();
    data.Clear();
    data.positions = _vertices;
    data.uvs = _uv;
    data.colors = _colors;
    data.Indices() = _indexes;
    data.RecalculateNormals();
    const Vector3 boundsMax{CellSize * static_cast<float>(_centerX + _sizeX), 0,
                            CellSize * static_cast<float>(_centerY + _sizeY)};
    _mesh->SetBounds(engine::Bounds::FromMinMax(Vector3{0}, boundsMax));
    // AddCell only appends, so the list has to be empty again before the next build.
    _indexes.clear();
}

void CellRenderer::AddCell(int x, int y, std::span<const Node> map, int gridHeight)
{
    // The grid's map runs column by column, unlike the zone's flags: with a height of 100, cell
    // (2, 3) is node 203.
    const auto index = static_cast<std::size_t>(y + x * gridHeight);
    if (index >= map.size())
        return;
    const Node& node = map[index];
    const int row = y - _centerY;
    const int column = x - _centerX;
    const int stride = _sizeX + 1;
    // In a zone 5 wide the stride is 6, so the far corner (1, 1) of the cell in row 1, column 2 is
    // vertex 2 * 6 + 2 + 1 = 15.
    auto corner = [&](int i, int j) { return static_cast<std::uint32_t>((row + j) * stride + column + i); };
    // Corners are set for closed cells too; only the triangles below decide what is seen.
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const std::uint32_t v = corner(i, j);
            _vertices[v].x = CellSize * static_cast<float>(x + i);
            _vertices[v].z = CellSize * static_cast<float>(y + j);
            _vertices[v].y = MergeHeight(_vertices[v].y, node.yCoord, node.walkable);
            _uv[v] = Vector2{static_cast<float>(column + i), static_cast<float>(row + j)};
            _colors[v] = ZoneCellColor;
        }
    }
    // Two triangles with the same winding split the cell along the diagonal from (0, 0) to (1, 1).
    // An occupied or unreachable cell adds none and stays a gap.
    if (node.walkable && node.busyId == 0 && IsOpen(x, y))
        _indexes.insert(_indexes.end(),
                        {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

} // namespace Zelk
