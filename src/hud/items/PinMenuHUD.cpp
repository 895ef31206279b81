#include "hud/items/PinMenuHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void PinMenuHUD::Show(const PINFunction&)
{
    NotBuiltYet("PinMenuHUD::Show");
}

bool PinMenuHUD::IsShown() const
{
    NotBuiltYet("PinMenuHUD::IsShown");
    return false;
}

} // namespace Zelk
