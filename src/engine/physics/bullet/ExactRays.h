#pragma once

#include "engine/core/Geometry.h"

#include <optional>

class btCollisionShape;

namespace engine {

struct SurfaceHit {
    float distance;
    Vector3 normal;
};

/// A ray, in the shape's own space, against a box, a sphere or a capsule. One that starts inside misses.
/// Bullet's iterative test would let some rays slip through a wide, flat box such as a floor.
std::optional<SurfaceHit> RaycastConvex(const btCollisionShape& shape, const Ray& ray);

} // namespace engine
