#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace Zelk::UI::Utils {

class CanvasHelper {
public:
    /// The point of the world in the canvas's units, from the canvas's centre; the main camera when `camera` is null.
    static Vector2 WorldToCanvas(const engine::Canvas& canvas, const Vector3& worldPosition,
                                 const Ref<engine::Camera>& camera);
};

} // namespace Zelk::UI::Utils
