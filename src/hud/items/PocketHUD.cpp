#include "hud/items/PocketHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool PocketHUD::IsShown() const
{
    NotBuiltYet("PocketHUD::IsShown");
    return false;
}

void PocketHUD::OnDropLeftZone(const Ref<InventorySlot>&)
{
    NotBuiltYet("PocketHUD::OnDropLeftZone");
}

void PocketHUD::OnDropRightZone(const Ref<InventorySlot>&)
{
    NotBuiltYet("PocketHUD::OnDropRightZone");
}

} // namespace Zelk
