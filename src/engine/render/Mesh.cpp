/*
 * Holds the lists that make up a mesh and derives normals, faults and bounds from them. Filling a
 * `MeshData` checks nothing, so `FindFault` compares list lengths and indices afterwards. `Edit`
 * raises the version and drops the stored bounds, and `GetBounds` measures the vertices again when
 * next asked.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

namespace engine {

std::vector<std::uint32_t>& MeshData::Indices(std::size_t subMesh)
{
    // Asking for sub-mesh 2 when there are none adds 0, 1 and 2. Growing may move the sub-meshes,
    // so references from earlier calls can become invalid.
    if (subMesh >= subMeshes.size())
        subMeshes.resize(subMesh + 1);
    return subMeshes[subMesh].indices;
}

void MeshData::Clear()
{
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    extras.clear();
    boneWeights.clear();
    bindPoses.clear();
    for (SubMesh& subMesh : subMeshes)
        subMesh.indices.clear();
}

void MeshData::RecalculateNormals()
{
    normals.assign(positions.size(), Vector3(0));
    for (const auto& [indices, topology] : subMeshes) {
        // Leftover indices that make no whole triangle are ignored: of 7, the loop uses the first
        // 6.
        for (std::size_t i = 0; topology == Topology::Triangles && i + 2 < indices.size(); i += 3) {
            const Vector3 first = positions.at(indices[i]);
            // Left at full length, which is twice the triangle's area, so larger triangles weigh
            // more. `at` throws on an index past the vertices before `normals` is written with it.
            const Vector3 facing = Cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
            for (std::size_t corner = i; corner < i + 3; ++corner)
                normals[indices[corner]] += facing;
        }
    }
    // A vertex without a triangle has a zero sum, which cannot be normalised.
    for (Vector3& normal : normals)
        normal = normal == Vector3(0) ? Axis::Up : glm::normalize(normal);
}

std::string MeshData::FindFault() const
{
    const std::size_t count = positions.size();
    for (const std::size_t size : {normals.size(), colors.size(), uvs.size(), extras.size(), boneWeights.size()}) {
        if (size != 0 && size != count)
            return fmt::format("it has a list of {} values for {} vertices", size, count);
    }
    for (const SubMesh& subMesh : subMeshes) {
        for (const std::uint32_t index : subMesh.indices) {
            if (index >= count)
                return fmt::format("it names vertex {} of {}", index, count);
        }
    }
    return {};
}

MeshData& Mesh::Edit()
{
    ++_version;
    _bounds.reset();
    return _data;
}

const Bounds& Mesh::GetBounds() const
{
    if (!_bounds) {
        // Starts at a real vertex, so the box of a mesh far from the origin does not stretch back
        // to it.
        Vector3 min = _data.positions.empty() ? Vector3(0) : _data.positions.front();
        Vector3 max = min;
        for (const Vector3& position : _data.positions) {
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        _bounds = Bounds::FromMinMax(min, max);
    }
    return *_bounds;
}

} // namespace engine
