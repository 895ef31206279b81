#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

#include <variant>
#include <vector>

namespace engine {

class Mesh;

/// What a collider tells the physics world about itself. Sizes are in world units.
struct ColliderShape {
    struct Nothing {};

    struct Box {
        Vector3 size;
    };

    struct Sphere {
        float radius;
    };

    struct Capsule {
        float radius;
        float height;
        int axis;
    };

    struct Triangles {
        Shared<Mesh> mesh;
        Vector3 scale;
    };

    /// A grid of heights in rows along x. Its centre lies half way between the lowest and the highest.
    struct Heights {
        std::vector<float> values;
        Vector2Int count;
        Vector3 scale;
    };

    std::variant<Nothing, Box, Sphere, Capsule, Triangles, Heights> form;
    /// In the object's own space.
    Vector3 center;
};

} // namespace engine
