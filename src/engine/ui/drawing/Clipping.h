#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct PaintVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// The side of a line that its normal points to.
struct HalfPlane {
    Vector2 point;
    Vector2 normal;

    /// Negative outside.
    float Depth(Vector2 position) const { return glm::dot(position - point, normal); }
};

/// Cuts a convex polygon down to the half-plane. `scratch` only lends its memory.
void ClipPolygon(std::vector<PaintVertex>& polygon, const HalfPlane& keep, std::vector<PaintVertex>& scratch);

} // namespace engine
