#include "hud/HudModule.h"

#include "engine/core/Type.h"
#include "hud/targetinfo/TargetInfoHUD.h"
#include "hud/targetinfo/TargetInfoPool.h"

namespace Zelk {

void RegisterHudClasses()
{
    engine::Types::Register<TargetInfoHUD, TargetInfoPool>();
}

} // namespace Zelk
