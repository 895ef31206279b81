#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Draws a mesh that follows bones. It is posed once for all cameras, shadows and outlines, and only when seen.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    const Shared<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Shared<Mesh> mesh) { _mesh = std::move(mesh); }

    /// One for each bind pose of the mesh. Where one is missing, its vertices stay as modelled, at this object.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    /// The mesh as it stands now, in world space; one without bone weights as it is. There must be a mesh.
    const Mesh& Posed();

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    /// Brings all that follows from the mesh up to date, and answers whether the mesh can be skinned.
    bool Prepare() const;
    Matrix4 SkinMatrix(std::size_t bone) const;
    bool TakePose();

    Shared<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;

    mutable Ref<Mesh> _preparedMesh;
    mutable std::uint64_t _preparedVersion = 0;
    mutable bool _canSkin = false;
    /// For each bone, the box around the vertices that it moves, as modelled.
    mutable std::vector<std::optional<Bounds>> _boneBounds;
    mutable Shared<Mesh> _posed;
    mutable std::vector<Matrix4> _pose;
};

} // namespace engine
