#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Canvas;
class Image;
} // namespace engine

namespace Zelk {

class CharacterComponent;

/// Places on a HUD canvas, counted in canvas units from its centre.
class HUDUtils {
public:
    /// A viewport point (0 to 1 across the view) on the canvas.
    static Vector3 ToHUDPosition(engine::Canvas& canvas, Vector2 viewportPosition);
    /// Through the given camera, else the main one; (0, 0) without either.
    static Vector2 WorldPointOnHUD(engine::Canvas& canvas, Vector3 worldPosition, const engine::Camera* camera);
    /// Like `WorldPointOnHUD`, but a point off the view or behind the camera lands on the canvas edge towards it.
    static Vector3 ReconstructWorldPointOnHUD(engine::Canvas& canvas, Vector3 worldPosition,
                                              const engine::Camera* camera);
    /// Where the ray from the viewport's centre towards the point meets the border `edgeBuffer` inside the viewport.
    static Vector3 ScreenPointEdgeClamp(engine::Canvas* canvas, Vector2 screenPos, float edgeBuffer);
};

/// Character portraits.
class HUDHelper {
public:
    /// The player's portrait also brings the player's hair in line with it.
    static void AssignAvaImage(engine::Image& image, CharacterComponent& character);
};

} // namespace Zelk
