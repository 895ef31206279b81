/*
 * Builds the quads of sliced and tiled images and cuts finished quads down to a filled part.
 * AddSliced and AddTiled append to a mesh, and CutToFill afterwards replaces what the mesh holds,
 * so it must run last. The cutting turns each quad into a polygon, clips it by one or two
 * half-planes and splits the rest into quads again, with texture coordinates and colours carried
 * along.
 */
#include "engine/ui/drawing/ImageShapes.h"

#include "engine/ui/drawing/Clipping.h"

#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

constexpr float MaxTilesPerSide = 64;
constexpr float HalfTurn = 180;

using Cuts = std::array<Vector2, 4>;

// Four cuts per axis bound three cells: an area from 0 to 100 with borders of 10 and 20 is cut at
// 0, 10, 80 and 100.
Cuts CutsOf(const Rect& area, Vector2 low, Vector2 high)
{
    return {area.Min(), area.Min() + low, area.Max() - high, area.Max()};
}

Rect CellOf(const Cuts& cuts, int column, int row)
{
    return Rect::FromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

void AddPolygon(std::vector<Quad>& quads, const std::vector<PaintVertex>& polygon)
{
    const auto corner = [&](std::size_t index) {
        const PaintVertex& vertex = polygon[std::min(index, polygon.size() - 1)];
        return QuadCorner{vertex.position, vertex.uv, Color32::From(vertex.color)};
    };
    // Each quad takes two triangles of a fan, and an odd corner count repeats the last corner:
    // five give 0 1 2 3 and 0 3 4 4. Fewer than three corners give nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2)
        quads.push_back({corner(0), corner(i), corner(i + 1), corner(i + 2)});
}

void AddClipped(std::vector<Quad>& kept, const std::vector<Quad>& quads, std::initializer_list<HalfPlane> sides)
{
    std::vector<PaintVertex> polygon;
    std::vector<PaintVertex> scratch;
    for (const Quad& quad : quads) {
        polygon.clear();
        for (const QuadCorner& corner : quad)
            polygon.push_back({corner.position, corner.uv, corner.color.ToColor()});
        // Only what lies within all the sides is left.
        for (const HalfPlane& side : sides)
            ClipPolygon(polygon, side, scratch);
        AddPolygon(kept, polygon);
    }
}

/// The half of the plane that follows a direction clockwise.
HalfPlane ClockwiseOf(Vector2 center, float degreesFromTop)
{
    const float angle = degreesFromTop * DegreesToRadians;
    return {center, {std::cos(angle), -std::sin(angle)}};
}

void AddSweep(std::vector<Quad>& kept, const std::vector<Quad>& quads, Vector2 center, float from, float degrees)
{
    // Two half-planes can bound at most half a turn together, so a wider sweep is laid down in two
    // parts. For 270 degrees from the top, the right half comes first, then the 90 degrees that
    // follow from the bottom.
    if (degrees > HalfTurn) {
        AddClipped(kept, quads, {ClockwiseOf(center, from)});
        from += HalfTurn;
        degrees -= HalfTurn;
    }
    AddClipped(kept, quads, {ClockwiseOf(center, from), ClockwiseOf(center, from + degrees + HalfTurn)});
}

} // namespace

void AddSliced(QuadMesh& mesh, const Rect& area, const SpritePatch& patch, bool hollow)
{
    const Vector2 low(patch.border.x, patch.border.y);
    const Vector2 high(patch.border.z, patch.border.w);
    // One factor serves both axes, so corners keep their proportions: borders of 30 and 30 on a
    // width of 40 shrink to 20 each. The texture cuts below do not shrink, so a corner still shows
    // its whole border.
    const float shrink =
        std::min({1.0f, Divide(area.width, low.x + high.x, 1), Divide(area.height, low.y + high.y, 1)});
    const Vector2 uvPerUnit = patch.uv.Size() / patch.size;
    const Cuts places = CutsOf(area, low * shrink, high * shrink);
    const Cuts uvs = CutsOf(patch.uv, low * uvPerUnit, high * uvPerUnit);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = CellOf(places, column, row);
            if (cell.width > 0 && cell.height > 0 && (!hollow || row != 1 || column != 1))
                mesh.Add(cell, CellOf(uvs, column, row), patch.color);
        }
    }
}

void AddTiled(QuadMesh& mesh, const Rect& area, const SpritePatch& patch)
{
    // Tiles grow where there would be too many: 10-unit tiles over a width of 6400 become 100
    // units wide, which makes 64.
    const Vector2 tile = glm::max(patch.size, area.Size() / MaxTilesPerSide);
    const Vector2Int count(CeilToInt(area.width / tile.x), CeilToInt(area.height / tile.y));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 min = area.Min() + tile * Vector2(column, row);
            const Vector2 max = glm::min(area.Min() + tile * Vector2(column + 1, row + 1), area.Max());
            // The last tile is cut, not squeezed: over a width of 25, the third 10-unit tile is 5
            // wide and shows half of the texture.
            const Vector2 uvMax = patch.uv.Min() + patch.uv.Size() * (max - min) / tile;
            mesh.Add(Rect::FromMinMax(min, max), Rect::FromMinMax(patch.uv.Min(), uvMax), patch.color);
        }
    }
}

void CutToFill(QuadMesh& mesh, const Rect& area, ImageFill fill, float amount, float startAngle)
{
    if (fill == ImageFill::None || amount >= 1)
        return;
    // Leaves the mesh empty, which is already the answer for an amount of zero, and keeps the
    // source apart from the quads being added.
    const std::vector<Quad> whole = std::exchange(mesh.quads, {});
    if (amount <= 0)
        return;

    // At an amount of 0.25, an area from 0 to 100 is filled up to 25 from the low end or down to
    // 75 from the high one.
    const Vector2 fromLow = area.Min() + area.Size() * amount;
    const Vector2 fromHigh = area.Max() - area.Size() * amount;
    const float sweep = 2 * HalfTurn * amount;
    switch (fill) {
    case ImageFill::LeftToRight:
        return AddClipped(mesh.quads, whole, {{fromLow, {-1, 0}}});
    case ImageFill::RightToLeft:
        return AddClipped(mesh.quads, whole, {{fromHigh, {1, 0}}});
    case ImageFill::BottomToTop:
        return AddClipped(mesh.quads, whole, {{fromLow, {0, -1}}});
    case ImageFill::TopToBottom:
        return AddClipped(mesh.quads, whole, {{fromHigh, {0, 1}}});
    case ImageFill::Clockwise:
        return AddSweep(mesh.quads, whole, area.Center(), startAngle, sweep);
    case ImageFill::Anticlockwise:
        // The same sweep, begun earlier so that it ends at the start angle: a quarter from the top
        // covers -90 to 0 degrees.
        return AddSweep(mesh.quads, whole, area.Center(), startAngle - sweep, sweep);
    case ImageFill::None:
        break;
    }
}

} // namespace engine
