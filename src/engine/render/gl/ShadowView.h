#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// The sun's view of the part of a scene in which a camera shows shadows.
struct ShadowView {
    /// Nothing when the camera sees none of `receivers`.
    static std::optional<ShadowView> Fit(const Camera& camera, const Bounds& receivers, Quaternion sunRotation,
                                         float distance, int texels);

    Matrix4 worldToClip;
    /// In world units.
    float texelSize = 0;
};

} // namespace engine::gl
