#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// The places of the vertex inputs, as the prelude of every shader declares them.
enum Attribute : GLuint { Position, Normal, VertexColor, UV, Extra, SmoothNormal, ModelRow };

/// What differs between the copies that one call draws: the top three rows of the model matrix.
using Instance = std::array<Vector4, 3>;

/// A mesh on the device.
class MeshBuffers : public DeviceCopy::Resource {
public:
    /// Brings it up to date and binds it. Null, after one error, for a faulty mesh.
    static MeshBuffers* Bind(const Mesh& mesh, GLuint instanceBuffer, bool withSmoothNormals);

    /// What shaders read for the lists that a mesh does not have.
    static void SetMissingValues();

    /// Where a sub-mesh starts among all of the indices.
    std::size_t FirstIndex(int subMesh) const { return _firstIndices[subMesh]; }

private:
    void Upload(const MeshData& mesh, GLuint instanceBuffer);
    void UploadVertices(const MeshData& mesh);
    void UploadIndices(const MeshData& mesh);

    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
    std::vector<std::size_t> _firstIndices;
    std::uint64_t _version = 0;
    bool _hasSmoothNormals = false;
    bool _isSound = false;
};

} // namespace engine::gl
