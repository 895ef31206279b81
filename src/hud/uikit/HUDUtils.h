#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace Zelk {

/// World points on a HUD canvas, in canvas units from its centre.
class HUDUtils {
public:
    /// With no camera given, the main camera; with none at all, the centre.
    static Vector2 WorldPointOnHUD(const engine::Canvas& canvas, const Vector3& worldPosition,
                                   const Ref<engine::Camera>& camera);
    /// For markers of what is off the screen, behind the camera included.
    static Vector3 ReconstructWorldPointOnHUD(const engine::Canvas& canvas, const Vector3& worldPosition,
                                              const Ref<engine::Camera>& camera);
};

} // namespace Zelk
