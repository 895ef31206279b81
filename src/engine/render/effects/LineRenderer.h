#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through points, which always shows the camera its face.
class LineRenderer : public Renderer {
public:
    LineRenderer();

    static void Describe(Type<LineRenderer>& type);

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    std::vector<Vector3> positions;
    /// Otherwise the positions are in the object's space.
    bool useWorldSpace = true;
    /// Both from 0 at the first position to 1 at the last.
    Curve width = Curve::Constant(0.1f);
    Gradient color;

private:
    Vector3 WorldPoint(std::size_t index) const;

    Mesh _mesh;
};

} // namespace engine
