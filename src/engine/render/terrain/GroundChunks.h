#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class TerrainData;

/// A square of a terrain's cells that is culled, and picks its level of detail, as one.
struct GroundChunk {
    static constexpr int LevelCount = 3;

    int CoarsestLevelWithin(float error) const;

    Vector2Int firstCorner;
    Vector2Int lastCorner;
    Bounds bounds;
    /// By how much each level is off, in units.
    std::array<float, LevelCount> errors{};
    std::array<Shared<Mesh>, LevelCount> meshes;
};

/// A terrain's ground as flat-shaded meshes, in the space of its data.
class GroundChunks {
public:
    explicit GroundChunks(const TerrainData& data);

    const Bounds& GetBounds() const { return _bounds; }
    std::span<GroundChunk> Chunks() { return _chunks; }
    /// Builds it when it is first asked for.
    const Mesh& MeshOf(GroundChunk& chunk, int level) const;

private:
    const TerrainData& _data;
    std::vector<GroundChunk> _chunks;
    Bounds _bounds;
};

/// The bare triangles of one level over which a box reaches.
MeshData GroundSurface(const TerrainData& data, const Bounds& box, int level);

} // namespace engine
