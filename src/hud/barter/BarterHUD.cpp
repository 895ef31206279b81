#include "hud/barter/BarterHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool BarterHUD::IsShown() const
{
    NotBuiltYet("BarterHUD::IsShown");
    return false;
}

void BarterHUD::Close()
{
    NotBuiltYet("BarterHUD::Close");
}

} // namespace Zelk
