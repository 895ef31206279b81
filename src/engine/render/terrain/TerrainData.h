#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace engine {

/// A part of the ground: all of it, a rectangle, or what lies within `radius` of a point or a path.
struct TerrainArea {
    static void Describe(Type<TerrainArea>& type);

    /// 1 inside, falling to 0 over `fade` outside.
    float Coverage(Vector2 point, int seed) const;

    std::optional<Vector2> at;
    std::vector<Vector2> path;
    std::optional<Rect> rect;
    float radius = 0;
    float fade = 0;
    /// By how much the outline wanders.
    float ragged = 0;
    bool outside = false;
};

/// A step in making the heights.
struct TerrainShape : TerrainArea {
    static void Describe(Type<TerrainShape>& type);

    std::optional<float> level;
    float raise = 0;
    float noise = 0;
    float wavelength = 24;
};

/// A step in colouring the ground.
struct TerrainPaint : TerrainArea {
    static void Describe(Type<TerrainPaint>& type);

    Color color;
    /// The share of the area that it takes, in blotches about `wavelength` apart.
    float patches = 1;
    float wavelength = 12;
    float above = -Infinity;
    float below = Infinity;
    float steeperThan = 0;

    /// Tufts in a square unit.
    float grass = 0;
    std::optional<Color> grassColor;
    float grassHeight = 0.8f;
};

/// The heights and colours of a piece of ground, made from a short recipe; see docs/content/effects.md.
/// Points are x and z in the space of the object that shows it.
class TerrainData : public Asset {
public:
    /// The ground at one point.
    struct Cover {
        Color color;
        /// The paint whose grass grows there, if any.
        const TerrainPaint* paint = nullptr;
    };

    static void Describe(Type<TerrainData>& type);

    /// The corner with the lowest x and z.
    Vector2 Origin() const { return _origin; }
    Vector2 Size() const { return Vector2(_cells) * _cellSize; }
    float CellSize() const { return _cellSize; }
    Vector2Int CellCount() const { return _cells; }
    int Seed() const { return _seed; }
    const std::vector<TerrainPaint>& Paints() const { return _paints; }

    /// One more each way than there are cells, row by row with x running fastest. Each cell is two triangles, parted
    /// from (x + 1, z) to (x, z + 1).
    const std::vector<float>& Heights() const { return _heights; }
    /// A corner of the cells; one beyond the edge gives the nearest.
    Vector3 Corner(Vector2Int corner) const;

    /// These lie exactly on the triangles, and go on level beyond the edge.
    float HeightAt(Vector2 point) const;
    Vector3 NormalAt(Vector2 point) const;
    Cover CoverAt(Vector2 point) const;

    /// Grass is batched in patches of `DetailResolutionPerPatch` steps, where the longer side has `DetailResolution`.
    int DetailResolution() const { return _detailResolution; }
    int DetailResolutionPerPatch() const { return _detailResolutionPerPatch; }
    void SetDetailResolution(int resolution, int perPatch);

private:
    void OnLoaded() override;
    float ShapedHeight(Vector2 point) const;

    Vector2 _origin{0};
    Vector2 _size{64};
    float _cellSize = 2;
    int _seed = 0;
    Color _color = Color::Gray;
    std::vector<TerrainShape> _shapes;
    std::vector<TerrainPaint> _paints;
    int _detailResolution = 1024;
    int _detailResolutionPerPatch = 128;

    Vector2Int _cells{0};
    std::vector<float> _heights;
};

} // namespace engine
