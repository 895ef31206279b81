#include "hud/uikit/HUDUtils.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

Vector2 HUDUtils::WorldPointOnHUD(const engine::Canvas&, const Vector3&, const Ref<engine::Camera>&)
{
    NotBuiltYet("HUDUtils::WorldPointOnHUD");
    return Vector2(0);
}

Vector3 HUDUtils::ReconstructWorldPointOnHUD(const engine::Canvas&, const Vector3&, const Ref<engine::Camera>&)
{
    NotBuiltYet("HUDUtils::ReconstructWorldPointOnHUD");
    return Vector3(0);
}

void HUDHelper::AssignAvaImage(engine::Image&, const CharacterComponent&)
{
    NotBuiltYet("HUDHelper::AssignAvaImage");
}

} // namespace Zelk
