#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/overlays/ContextMenuHUD.h"

namespace Zelk {

/// One entry of the context menu: the finger that slides onto it selects its action.
class UMenuBtnHUD : public engine::Component {
public:
    static void Describe(engine::Type<UMenuBtnHUD>& type);

    ContextMenuHUD::MenuType menuType = ContextMenuHUD::MenuType::None;
    /// Its place in the gamepad's order.
    int controllerIdx = 0;
};

} // namespace Zelk
