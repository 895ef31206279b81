/*
 * Exposes a context menu entry's action and gamepad position as named fields.
 */
#include "hud/uikit/UMenuBtnHUD.h"

#include "engine/core/Type.h"

namespace Zelk {

void UMenuBtnHUD::Describe(engine::Type<UMenuBtnHUD>& type)
{
    type.Field("menuType", &UMenuBtnHUD::menuType).Field("controllerIdx", &UMenuBtnHUD::controllerIdx);
}

} // namespace Zelk
