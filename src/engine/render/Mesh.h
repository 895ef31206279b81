#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/render/DeviceCopy.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

NAMED_ENUM(Topology, Triangles, Lines, Points);

/// Seen from its front, a triangle runs clockwise.
struct SubMesh {
    std::vector<std::uint32_t> indices;
    Topology topology = Topology::Triangles;
};

struct BoneWeight {
    std::array<std::uint16_t, 4> bones{};
    /// They add up to 1.
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Each list of vertex values is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    /// Whatever else a shader wants to know about a vertex.
    std::vector<Vector4> extras;
    std::vector<BoneWeight> boneWeights;
    /// For each bone, from the mesh's space into the bone's.
    std::vector<Matrix4> bindPoses;
    std::vector<SubMesh> subMeshes;

    /// The indices of a sub-mesh, which is added when it is missing.
    std::vector<std::uint32_t>& Indices(std::size_t subMesh = 0);

    /// Empties every list but keeps its memory and the sub-meshes, for a mesh that is refilled often.
    void Clear();

    /// Averages the triangles that meet at each vertex.
    void RecalculateNormals();

    /// Why it cannot be drawn; empty when it can.
    std::string FindFault() const;
};

/// One unit across, around the origin. A `Quad` stands and faces back; a `Plane` and a `Disc` lie and face up.
NAMED_ENUM(MeshShape, Quad, Plane, Disc, Cube, Sphere);

class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    /// Shared by all who ask for it.
    static const Shared<Mesh>& Of(MeshShape shape);

    const MeshData& Data() const { return _data; }
    /// Ask anew for each change, as asking is what marks the mesh as changed. It also undoes `SetBounds`.
    MeshData& Edit();
    /// Counts the changes.
    std::uint64_t Version() const { return _version; }

    int VertexCount() const { return static_cast<int>(_data.positions.size()); }
    int SubMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }

    /// The box around the vertices, unless another was set.
    const Bounds& GetBounds() const;
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    const DeviceCopy& OnDevice() const { return _onDevice; }

private:
    MeshData _data;
    std::uint64_t _version = 1;
    mutable std::optional<Bounds> _bounds;
    DeviceCopy _onDevice;
};

} // namespace engine
