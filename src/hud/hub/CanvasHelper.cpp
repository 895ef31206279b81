#include "hud/hub/CanvasHelper.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI::Utils {

Vector2 CanvasHelper::WorldToCanvas(const engine::Canvas&, const Vector3&, const Ref<engine::Camera>&)
{
    NotBuiltYet("CanvasHelper::WorldToCanvas");
    return Vector2{0};
}

} // namespace Zelk::UI::Utils
