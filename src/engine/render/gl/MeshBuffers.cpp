/*
 * Keeps a mesh's vertices and indices in GL buffers and records their layout in a vertex array.
 * Bind compares versions and uploads again only when the mesh has changed or a shader first needs
 * smooth normals; otherwise binding the vertex array is enough. All vertex lists share one buffer,
 * one list after another, while the per-instance rows come from the buffer that the caller passes
 * in.
 */
#include "engine/render/gl/MeshBuffers.h"

#include "engine/core/Log.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/hash.hpp>

#include <span>
#include <unordered_map>

namespace engine::gl {
namespace {

// The width counts floats, so a Vector3 gives 12 / 4 = 3. The bytes are a view, so the list must
// outlive the stream.
struct Stream {
    template<class T>
    Stream(Attribute place, const std::vector<T>& values)
        : attribute(place), width(sizeof(T) / sizeof(float)), bytes(std::as_bytes(std::span(values)))
    {}

    Attribute attribute;
    GLint width;
    std::span<const std::byte> bytes;
};

const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes the offset in a pointer
}

/// One normal for all the vertices at a place, so that a flat-shaded mesh can swell without cracking.
std::vector<Vector3> SmoothNormals(const MeshData& mesh)
{
    // Positions are matched exactly. At a cube's corner the normals (1, 0, 0), (0, 1, 0) and (0,
    // 0, 1) add up to (1, 1, 1), about 0.58 per axis once normalized.
    std::unordered_map<Vector3, Vector3> sums(mesh.normals.size());
    for (std::size_t i = 0; i < mesh.normals.size(); ++i)
        sums[mesh.positions[i]] += mesh.normals[i];

    std::vector<Vector3> normals(mesh.normals.size());
    for (std::size_t i = 0; i < normals.size(); ++i)
        normals[i] = Normalized(sums[mesh.positions[i]]);
    return normals;
}

} // namespace

MeshBuffers* MeshBuffers::Bind(const Mesh& mesh, GLuint instanceBuffer, bool withSmoothNormals)
{
    auto& buffers = mesh.OnDevice().Get<MeshBuffers>();
    // Bound before any upload, as it records the attribute pointers and the index buffer set
    // there.
    glBindVertexArray(buffers._layout);

    if (buffers._version != mesh.Version() || (withSmoothNormals && !buffers._hasSmoothNormals)) {
        const std::string fault = mesh.Data().FindFault();
        // Stored for a faulty mesh too, so it is not examined again until it changes.
        buffers._version = mesh.Version();
        buffers._hasSmoothNormals = withSmoothNormals;
        buffers._isSound = fault.empty();
        if (buffers._isSound)
            buffers.Upload(mesh.Data(), instanceBuffer);
        else
            Log::ErrorOnce("The mesh {} cannot be drawn: {}", mesh.Whereabouts(), fault);
    }
    return buffers._isSound ? &buffers : nullptr;
}

void MeshBuffers::SetMissingValues()
{
    // These belong to the context and not to a vertex array, so setting them once serves every
    // mesh whose array is disabled.
    glVertexAttrib3f(Normal, 0, 1, 0);
    glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
    glVertexAttrib4f(Extra, 0, 0, 0, 0);
}

void MeshBuffers::Upload(const MeshData& mesh, GLuint instanceBuffer)
{
    // Goes before the indices: an empty _firstIndices marks the first upload, and UploadIndices
    // fills it.
    UploadVertices(mesh);
    UploadIndices(mesh);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < std::tuple_size_v<Instance>; ++row) {
        glEnableVertexAttribArray(ModelRow + row);
        glVertexAttribPointer(ModelRow + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), Offset(row * sizeof(Vector4)));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(ModelRow + row, 1);
    }
}

void MeshBuffers::UploadVertices(const MeshData& mesh)
{
    const std::vector<Vector3> smoothNormals = _hasSmoothNormals ? SmoothNormals(mesh) : std::vector<Vector3>();
    const Stream streams[] = {{Position, mesh.positions}, {Normal, mesh.normals},
                              {VertexColor, mesh.colors}, {UV, mesh.uvs},
                              {Extra, mesh.extras},       {SmoothNormal, smoothNormals}};
    std::size_t size = 0;
    for (const Stream& stream : streams)
        size += stream.bytes.size();

    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // A mesh uploaded a second time is expected to keep changing, hence the streaming hint.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, _firstIndices.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    std::size_t offset = 0;
    for (const auto& [attribute, width, bytes] : streams) {
        if (bytes.empty()) {
            // An earlier upload may have enabled it; disabled, it yields the constant from
            // SetMissingValues.
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, width, GL_FLOAT, GL_FALSE, 0, Offset(offset));
        offset += bytes.size();
    }
}

void MeshBuffers::UploadIndices(const MeshData& mesh)
{
    // Read before the list is cleared below, or every upload would look like the first.
    const GLenum usage = _firstIndices.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    std::size_t count = 0;
    _firstIndices.clear();
    for (const SubMesh& subMesh : mesh.subMeshes) {
        // Sub-meshes of 36 and 6 indices start at 0 and 36.
        _firstIndices.push_back(count);
        count += subMesh.indices.size();
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, count * sizeof(GLuint), nullptr, usage);
    for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) {
        const std::span indices(mesh.subMeshes[i].indices);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, _firstIndices[i] * sizeof(GLuint), indices.size_bytes(),
                        indices.data());
    }
}

} // namespace engine::gl
