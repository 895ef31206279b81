#include "hud/HudModule.h"

#include "engine/core/Type.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "hud/overlays/TargetInfoPool.h"
#include "hud/uikit/LocText.h"

namespace Zelk {

void RegisterHudClasses()
{
    engine::Types::Register<PlayerHUD, TargetInfoHUD, TargetInfoPool, LocText>();
}

} // namespace Zelk
