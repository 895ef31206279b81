#include "hud/overlays/WhoopHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void WhoopHUD::Describe(engine::Type<WhoopHUD>&) {}

void WhoopHUD::ClearAll()
{
    NotBuiltYet("WhoopHUD::ClearAll");
}

} // namespace Zelk
