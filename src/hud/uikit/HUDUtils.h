#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class Canvas;
class Image;
} // namespace engine

namespace Zelk {

class CharacterComponent;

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

/// Portraits of characters.
class HUDHelper {
public:
    /// A character without a portrait leaves the image empty.
    static void AssignAvaImage(engine::Image& image, const CharacterComponent& character);
};

} // namespace Zelk
