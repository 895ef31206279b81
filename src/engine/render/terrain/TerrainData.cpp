/*
 * Makes ground from a recipe of shapes and paints, and answers for its height, slope and colour at
 * any point. OnLoaded checks the size and runs the shapes in order for each corner, storing the
 * heights that the queries then interpolate. Colours are not stored: CoverAt runs the paints
 * afresh on each call. Every shape and paint draws its noise from a seed set by its place in the
 * list, so inserting or reordering steps changes the patterns of others.
 */
#include "engine/render/terrain/TerrainData.h"

#include "engine/core/Type.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MaxCellsPerSide = 1024;
constexpr float OutlineWavelength = 9;
/// The part of the noise's range over which a patch blends in.
constexpr float PatchEdge = 0.08f;

/// From about -1 to 1: a broad swell with a finer one on top.
float Noise(Vector2 point, float wavelength, int seed)
{
    // The seed picks a place in one fixed noise field. The remainder keeps the offset small enough
    // for a float to hold fine detail, and seeds 997 apart give the same noise.
    const auto shift = static_cast<float>(seed % 997);
    const Vector2 at = point / std::max(wavelength, 0.01f) + Vector2(17.31f, 41.77f) * (shift + 1);
    const float broad = PerlinNoise(at.x, at.y) - 0.5f;
    const float fine = PerlinNoise(at.x * 2.3f, at.y * 2.3f) - 0.5f;
    return broad * 2 + fine * 0.8f;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to)
{
    // A path's last point is paired with itself, so the length may be 0 here.
    const float along = Divide(Dot(point - from, to - from), SqrMagnitude(to - from));
    return Distance(point, Lerp(from, to, along));
}

float DistanceToRect(Vector2 point, const Rect& rect)
{
    // Negative inside. For a 10 by 4 rectangle around the origin, (8, 1) is 3 away, and (4, 1)
    // gives -1 for the nearest side.
    const Vector2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.0f;
    return Magnitude(glm::max(beyond, Vector2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

/// The share of the paint at a point where its area lets it lie.
float PatchCoverage(const TerrainPaint& paint, Vector2 point, int seed)
{
    // Without this, the blend at the edge would still thin the paint where the noise is highest.
    if (paint.patches >= 1)
        return 1;
    const float level = Clamp01(0.5f + 0.6f * Noise(point, paint.wavelength, seed));
    // With `patches` at 0.3, the paint is full at a level of 0.22, half at 0.3 and gone at 0.38.
    return InverseLerp(paint.patches + PatchEdge, paint.patches - PatchEdge, level);
}

} // namespace

void TerrainArea::Describe(Type<TerrainArea>& type)
{
    type.Field("at", &TerrainArea::at)
        .Field("path", &TerrainArea::path)
        .Field("rect", &TerrainArea::rect)
        .Field("radius", &TerrainArea::radius)
        .Field("fade", &TerrainArea::fade)
        .Field("ragged", &TerrainArea::ragged)
        .Field("outside", &TerrainArea::outside);
}

float TerrainArea::Coverage(Vector2 point, int seed) const
{
    // An area with no outline covers everything, even when `outside` is set.
    if (!at && !rect && path.empty())
        return 1;

    // The nearest of the point, rectangle and path counts, so together they form one joined area.
    float distance = at ? Distance(point, *at) : Infinity;
    if (rect)
        distance = std::min(distance, DistanceToRect(point, *rect));
    for (std::size_t i = 0; i < path.size(); ++i)
        distance = std::min(distance, DistanceToSegment(point, path[i], path[std::min(i + 1, path.size() - 1)]));
    if (ragged > 0)
        distance += ragged * Noise(point, OutlineWavelength, seed);

    // With a radius of 5 and a fade of 4, a distance of 7 is halfway and gives 0.5. Without a
    // fade, the fallback of 1 makes a hard edge.
    const float inside = distance <= radius ? 1 : SmoothStep(1, 0, Divide(distance - radius, fade, 1));
    return outside ? 1 - inside : inside;
}

void TerrainShape::Describe(Type<TerrainShape>& type)
{
    type.Extends<TerrainArea>()
        .Field("level", &TerrainShape::level)
        .Field("raise", &TerrainShape::raise)
        .Field("noise", &TerrainShape::noise)
        .Field("wavelength", &TerrainShape::wavelength);
}

void TerrainPaint::Describe(Type<TerrainPaint>& type)
{
    type.Extends<TerrainArea>()
        .Field("color", &TerrainPaint::color)
        .Field("patches", &TerrainPaint::patches)
        .Field("wavelength", &TerrainPaint::wavelength)
        .Field("above", &TerrainPaint::above)
        .Field("below", &TerrainPaint::below)
        .Field("steeperThan", &TerrainPaint::steeperThan)
        .Field("grass", &TerrainPaint::grass)
        .Field("grassColor", &TerrainPaint::grassColor)
        .Field("grassHeight", &TerrainPaint::grassHeight);
}

void TerrainData::Describe(Type<TerrainData>& type)
{
    type.Field("origin", &TerrainData::_origin)
        .Field("size", &TerrainData::_size)
        .Field("cellSize", &TerrainData::_cellSize)
        .Field("seed", &TerrainData::_seed)
        .Field("color", &TerrainData::_color)
        .Field("shapes", &TerrainData::_shapes)
        .Field("paints", &TerrainData::_paints)
        .Field("detailResolution", &TerrainData::_detailResolution)
        .Field("detailResolutionPerPatch", &TerrainData::_detailResolutionPerPatch);
}

void TerrainData::OnLoaded()
{
    // Rounds up, so a side of 65 with cells of 2 gets 33 cells and is really 66 long.
    _cells = {CeilToInt(Divide(_size.x, _cellSize)), CeilToInt(Divide(_size.y, _cellSize))};
    if (_cellSize <= 0 || std::min(_cells.x, _cells.y) < 1 || std::max(_cells.x, _cells.y) > MaxCellsPerSide)
        throw ContentError("size: each side must be from 1 to " + std::to_string(MaxCellsPerSide) + " cells long");
    // Loading fills the fields directly, so their limits are applied here.
    SetDetailResolution(_detailResolution, _detailResolutionPerPatch);

    _heights.clear();
    for (int z = 0; z <= _cells.y; ++z) {
        for (int x = 0; x <= _cells.x; ++x)
            _heights.push_back(ShapedHeight(_origin + Vector2(x, z) * _cellSize));
    }
}

float TerrainData::ShapedHeight(Vector2 point) const
{
    float height = 0;
    int seed = _seed;
    for (const TerrainShape& shape : _shapes) {
        // The seed moves on even for a shape that is skipped, so a shape's noise is the same at
        // every point.
        const float coverage = shape.Coverage(point, ++seed);
        if (coverage <= 0)
            continue;
        // Without a level, the shape builds on the height so far. From height 2, a level of 5
        // raised by 1 at half coverage gives 4.
        const float shaped =
            shape.level.value_or(height) + shape.raise + shape.noise * Noise(point, shape.wavelength, seed);
        height = coverage >= 1 ? shaped : Lerp(height, shaped, coverage);
    }
    return height;
}

Vector3 TerrainData::Corner(Vector2Int corner) const
{
    corner = glm::clamp(corner, Vector2Int(0), _cells);
    const Vector2 point = _origin + Vector2(corner) * _cellSize;
    return {point.x, _heights.at(static_cast<std::size_t>(corner.x + corner.y * (_cells.x + 1))), point.y};
}

float TerrainData::HeightAt(Vector2 point) const
{
    // Clamping makes the ground go on level beyond the edge. On the far edge the cell is one past
    // the last, and Corner clamps its neighbours back.
    const Vector2 grid = glm::clamp((point - _origin) / _cellSize, Vector2(0), Vector2(_cells));
    const Vector2Int cell(FloorToInt(grid.x), FloorToInt(grid.y));
    const Vector2 within = grid - Vector2(cell);
    const auto height = [&](int x, int z) { return Corner(cell + Vector2Int(x, z)).y; };

    // This is the triangle at the low corner. With heights of 0 there, 4 along x and 2 along z,
    // the point (0.25, 0.5) gives 1 + 1 = 2.
    if (within.x + within.y <= 1)
        return height(0, 0) + (height(1, 0) - height(0, 0)) * within.x + (height(0, 1) - height(0, 0)) * within.y;
    return height(1, 1) + (height(0, 1) - height(1, 1)) * (1 - within.x) +
           (height(1, 0) - height(1, 1)) * (1 - within.y);
}

Vector3 TerrainData::NormalAt(Vector2 point) const
{
    // A small step mostly stays on one triangle, so the result is that facet's normal.
    const float step = _cellSize / 64;
    const float height = HeightAt(point);
    return Normalized(
        Vector3(height - HeightAt(point + Vector2(step, 0)), step, height - HeightAt(point + Vector2(0, step))));
}

TerrainData::Cover TerrainData::CoverAt(Vector2 point) const
{
    const float height = HeightAt(point);
    const float slope = Angle(NormalAt(point), Axis::Up);

    Cover cover{_color};
    // Paints go on counting where the shapes stopped, so no two steps share a seed number.
    int seed = _seed + static_cast<int>(_shapes.size());
    for (const TerrainPaint& paint : _paints) {
        ++seed;
        if (height < paint.above || height > paint.below || slope < paint.steeperThan)
            continue;
        const float area = paint.Coverage(point, seed);
        const float share = area > 0 ? area * PatchCoverage(paint, point, seed) * paint.color.a : 0;
        cover.color = Lerp(cover.color, paint.color.WithAlpha(1), share);
        // The last paint with at least half a share decides the grass, so a bare paint on top
        // clears it. The pointer is into `_paints` and lasts no longer than they do.
        if (share >= 0.5f)
            cover.paint = &paint;
    }
    return cover;
}

void TerrainData::SetDetailResolution(int resolution, int perPatch)
{
    // The resolution comes first, as it limits the patch: 100 and 128 become 100 and 100.
    _detailResolution = std::max(resolution, 1);
    _detailResolutionPerPatch = Clamp(perPatch, 1, _detailResolution);
}

} // namespace engine
