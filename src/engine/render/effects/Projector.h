#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace engine {

/// Casts its material along its object's z onto terrain and meshes: a decal. It cuts its shape out of the surfaces that
/// are there when it is first seen, and again whenever it has moved.
class Projector : public Renderer {
public:
    Projector();

    static void Describe(Type<Projector>& type);

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    /// The width, height and depth of what it reaches, around its object.
    Vector3 size{2, 2, 2};
    LayerMask ignoreLayers;

private:
    /// From a cube of one unit around the origin.
    Matrix4 BoxToWorld() const;
    void CutOut();

    Mesh _mesh;
    std::optional<Matrix4> _cutFor;
};

} // namespace engine
