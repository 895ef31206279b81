/*
 * Each operation of the bar passes its own name to `NotBuiltYet` and uses none of its arguments.
 */
#include "hud/targetinfo/TargetInfoHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void TargetInfoHUD::Init(Mode, int, int, const engine::Color&)
{
    NotBuiltYet("TargetInfoHUD::Init");
}

void TargetInfoHUD::Free()
{
    NotBuiltYet("TargetInfoHUD::Free");
}

void TargetInfoHUD::SetHP(int)
{
    NotBuiltYet("TargetInfoHUD::SetHP");
}

void TargetInfoHUD::SetCTH(int)
{
    NotBuiltYet("TargetInfoHUD::SetCTH");
}

} // namespace Zelk
