#include "hud/items/BombTimerHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool BombTimerHUD::IsShown() const
{
    NotBuiltYet("BombTimerHUD::IsShown");
    return false;
}

void BombTimerHUD::Show(const Shared<Explosive>&, const Action<int>&)
{
    NotBuiltYet("BombTimerHUD::Show");
}

} // namespace Zelk
