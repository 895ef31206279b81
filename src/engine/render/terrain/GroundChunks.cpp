/*
 * Cuts a terrain's cells into chunks and turns each into flat-shaded meshes at three levels of
 * detail. The constructor measures every chunk's bounds and errors up front, while a mesh is built
 * when MeshOf is first asked for it and then stays in its chunk. A caller turns the error it
 * accepts into a level with CoarsestLevelWithin and passes that to MeshOf. Measuring, meshing and
 * GroundSurface share one walk over the cells, so they agree on the triangles. The data is held by
 * reference and must outlive the chunks.
 */
#include "engine/render/terrain/GroundChunks.h"

#include "engine/core/Random.h"
#include "engine/render/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int ChunkCells = 16;
/// Wide cells blur the paint even where the ground is level. This much of their width counts as an error.
constexpr float BlurPerWidth = 0.15f;
/// By how much the brightness of neighbouring facets differs.
constexpr float FacetVariation = 0.018f;

using Corners = std::array<Vector2Int, 3>;

// Levels 0, 1 and 2 give steps of 1, 2 and 4 cells.
int StepOf(int level)
{
    return 1 << Clamp(level, 0, GroundChunk::LevelCount - 1);
}

/// Clockwise from above.
template<class Visitor>
void ForEachTriangle(Vector2Int first, Vector2Int last, int step, Visitor&& visit)
{
    for (int z = first.y; z < last.y; z += step) {
        for (int x = first.x; x < last.x; x += step) {
            // Clipping narrows the last squares where the step does not fit: from 16 to 21 in
            // steps of 4 they are 16 to 20 and 20 to 21. The diagonal is the one HeightAt uses, so
            // at step 1 the triangles match it.
            const Vector2Int far = glm::min(Vector2Int(x, z) + step, last);
            visit(Corners{{{x, z}, {x, far.y}, {far.x, z}}});
            visit(Corners{{{far.x, z}, {x, far.y}, far}});
        }
    }
}

void AddTriangle(MeshData& mesh, const std::array<Vector3, 3>& points)
{
    for (const Vector3& point : points) {
        mesh.Indices().push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(point);
    }
}

std::array<Vector3, 3> PointsOf(const TerrainData& data, const Corners& corners)
{
    return {data.Corner(corners[0]), data.Corner(corners[1]), data.Corner(corners[2])};
}

float HeightError(const TerrainData& data, const GroundChunk& chunk, int step)
{
    float error = 0;
    ForEachTriangle(chunk.firstCorner, chunk.lastCorner, step, [&](const Corners& corners) {
        const std::array<Vector3, 3> points = PointsOf(data, corners);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // At step 2, the middle of an edge from corner 0 to 2 is corner 1, which the coarse
            // triangle leaves out.
            const Vector3 middle = (points[i] + points[(i + 1) % points.size()]) / 2.0f;
            error = std::max(error, std::abs(middle.y - data.HeightAt({middle.x, middle.z})));
        }
    });
    return error;
}

GroundChunk ChunkAt(const TerrainData& data, Vector2Int firstCorner)
{
    GroundChunk chunk;
    chunk.firstCorner = firstCorner;
    chunk.lastCorner = glm::min(firstCorner + ChunkCells, data.CellCount());
    chunk.bounds = {data.Corner(firstCorner), Vector3(0)};
    for (int z = firstCorner.y; z <= chunk.lastCorner.y; ++z) {
        for (int x = firstCorner.x; x <= chunk.lastCorner.x; ++x)
            chunk.bounds.Encapsulate(data.Corner({x, z}));
    }
    // Level 0 keeps its error of 0. On level ground with cells 2 wide, blur alone gives level 1 an
    // error of 0.15 * 2 * 2 = 0.6, and level 2 one of 1.2.
    for (int level = 1; level < GroundChunk::LevelCount; ++level) {
        const float blur = BlurPerWidth * data.CellSize() * static_cast<float>(StepOf(level));
        chunk.errors[static_cast<std::size_t>(level)] = std::max(HeightError(data, chunk, StepOf(level)), blur);
    }
    return chunk;
}

class ChunkMesher {
public:
    ChunkMesher(const TerrainData& data, const GroundChunk& chunk)
        : _data(data),
          _chunk(chunk),
          _random(data.Seed() + chunk.firstCorner.x + chunk.firstCorner.y * data.CellCount().x)
    {}

    // Works once per mesher, as it moves the mesh out.
    MeshData Build(int step)
    {
        ForEachTriangle(_chunk.firstCorner, _chunk.lastCorner, step,
                        [this](const Corners& corners) { AddFacet(corners); });
        return std::move(_mesh);
    }

private:
    void AddFacet(const Corners& corners)
    {
        const std::array<Vector3, 3> points = PointsOf(_data, corners);
        const float brightness = 1 + _random.Range(-FacetVariation, FacetVariation);
        AddTriangle(_mesh, points);
        const Color color = (ColorAt(corners[0]) + ColorAt(corners[1]) + ColorAt(corners[2])) * (brightness / 3);

        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::size_t next = (i + 1) % corners.size();
            if (IsOnRim(corners[i], corners[next]))
                AddSkirt(corners[i], corners[next]);
        }
        // Resizing fills only the new vertices, so this has to follow the skirts. A facet with one
        // skirt adds 3 + 6 vertices, and the skirt is shaded like the ground above it.
        _mesh.colors.resize(_mesh.positions.size(), color.WithAlpha(1));
        _mesh.normals.resize(_mesh.positions.size(), Normalized(Cross(points[1] - points[0], points[2] - points[0])));
    }

    /// Hangs from the rim, and hides the gap towards a neighbour at another level.
    void AddSkirt(Vector2Int fromCorner, Vector2Int toCorner)
    {
        const Vector3 from = _data.Corner(fromCorner);
        const Vector3 to = _data.Corner(toCorner);
        const Vector3 drop(0, -2 * _chunk.errors.back(), 0);
        // Taking the edge backwards turns the skirt's face away from the chunk.
        AddTriangle(_mesh, {to, from, from + drop});
        AddTriangle(_mesh, {to, from + drop, to + drop});
    }

    bool IsOnRim(Vector2Int from, Vector2Int to) const
    {
        // Both ends must lie on the same outer line. A diagonal changes in x and in z, so it never
        // counts.
        const auto along = [&](int axis) {
            return from[axis] == to[axis] &&
                   (from[axis] == _chunk.firstCorner[axis] || from[axis] == _chunk.lastCorner[axis]);
        };
        return along(0) || along(1);
    }

    Color ColorAt(Vector2Int corner)
    {
        const Vector2Int within = corner - _chunk.firstCorner;
        // Neighbouring triangles share corners, so each colour is worked out once. Rows are 17
        // wide: corner (3, 2) is at 3 + 2 * 17 = 37.
        std::optional<Color>& color = _colors[static_cast<std::size_t>(within.x + within.y * (ChunkCells + 1))];
        if (const Vector3 point = _data.Corner(corner); !color)
            color = _data.CoverAt({point.x, point.z}).color;
        return *color;
    }

    const TerrainData& _data;
    const GroundChunk& _chunk;
    RandomGenerator _random;
    std::array<std::optional<Color>, static_cast<std::size_t>(ChunkCells + 1) * (ChunkCells + 1)> _colors;
    MeshData _mesh;
};

} // namespace

int GroundChunk::CoarsestLevelWithin(float error) const
{
    // Stops at the first level that is too far off. With errors of 0, 0.6 and 1.2, an allowance of
    // 1 gives level 1.
    std::size_t level = 0;
    while (level + 1 < errors.size() && errors[level + 1] <= error)
        ++level;
    return static_cast<int>(level);
}

GroundChunks::GroundChunks(const TerrainData& data) : _data(data), _bounds{data.Corner({0, 0}), Vector3(0)}
{
    for (int z = 0; z < data.CellCount().y; z += ChunkCells) {
        for (int x = 0; x < data.CellCount().x; x += ChunkCells)
            _bounds.Encapsulate(_chunks.emplace_back(ChunkAt(data, {x, z})).bounds);
    }
}

const Mesh& GroundChunks::MeshOf(GroundChunk& chunk, int level) const
{
    Shared<Mesh>& mesh = chunk.meshes[static_cast<std::size_t>(Clamp(level, 0, GroundChunk::LevelCount - 1))];
    if (!mesh)
        mesh = MakeShared<Mesh>(ChunkMesher(_data, chunk).Build(StepOf(level)));
    return *mesh;
}

MeshData GroundSurface(const TerrainData& data, const Bounds& box, int level)
{
    const int step = StepOf(level);
    const auto cornerBefore = [&](Vector3 point) {
        const Vector2 cells = (Vector2(point.x, point.z) - data.Origin()) / data.CellSize();
        // Rounds down to a multiple of the step, as in 11 / 4 * 4 = 8. Chunks start at multiples
        // of 16, so these triangles fall on the drawn ones.
        return glm::clamp(Vector2Int(FloorToInt(cells.x), FloorToInt(cells.y)), Vector2Int(0), data.CellCount()) /
               step * step;
    };

    MeshData mesh;
    ForEachTriangle(cornerBefore(box.Min()), glm::min(cornerBefore(box.Max()) + step, data.CellCount()), step,
                    [&](const Corners& corners) { AddTriangle(mesh, PointsOf(data, corners)); });
    return mesh;
}

} // namespace engine
