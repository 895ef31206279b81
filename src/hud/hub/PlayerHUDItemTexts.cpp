#include "hud/hub/PlayerHUD.h"

#include "foundation/NotBuiltYet.h"
#include "hud/items/InventorySlot.h"

namespace Zelk {

void PlayerHUD::ShowItemSlotInfo(const Ref<InventorySlot>&, float, float, float)
{
    NotBuiltYet("PlayerHUD::ShowItemSlotInfo");
}

void PlayerHUD::HideItemSlotInfo()
{
    NotBuiltYet("PlayerHUD::HideItemSlotInfo");
}

void PlayerHUD::GetItemDesc(const Item&, std::string&, std::string&) const
{
    NotBuiltYet("PlayerHUD::GetItemDesc");
}

} // namespace Zelk
