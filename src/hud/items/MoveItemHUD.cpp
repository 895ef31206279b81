#include "hud/items/MoveItemHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool MoveItemHUD::IsShown() const
{
    NotBuiltYet("MoveItemHUD::IsShown");
    return false;
}
} // namespace Zelk
