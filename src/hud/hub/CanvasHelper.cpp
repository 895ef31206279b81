/*
 * Projects a world point through a camera and scales the result to the canvas.
 */
#include "hud/hub/CanvasHelper.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zelk::UI::Utils {

Vector2 CanvasHelper::WorldToCanvas(const engine::Canvas& canvas, const Vector3& worldPosition,
                                    const Ref<engine::Camera>& camera)
{
    const Ref<engine::Camera> viewer = camera ? camera : engine::Camera::Main();
    // Without any camera the answer is the canvas's centre.
    if (!viewer)
        return Vector2{0};
    const Vector3 viewport = viewer->WorldToViewportPoint(worldPosition);
    const Ref<engine::RectTransform> rect = canvas.GetComponent<engine::RectTransform>();
    const Vector2 size = rect ? rect->SizeDelta() : Vector2{0};
    // On an 800 by 600 canvas, viewport (0.75, 0.5) gives (600 - 400, 300 - 300) = (200, 0).
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

} // namespace Zelk::UI::Utils
