#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Shared<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Shared<Mesh> mesh) { _mesh = std::move(mesh); }
    void SetShape(MeshShape shape) { _mesh = Mesh::Of(shape); }

    /// First swaps the mesh for a copy that belongs to this renderer alone.
    const Shared<Mesh>& GetMesh();

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    Shared<Mesh> _mesh;
    Ref<Mesh> _ownCopy;
};

} // namespace engine
