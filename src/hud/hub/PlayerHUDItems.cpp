#include "hud/hub/PlayerHUD.h"

#include "foundation/NotBuiltYet.h"
#include "hud/items/InventorySlot.h"
#include "rules/inventory/Inventory.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void PlayerHUD::ShowInventory()
{
    NotBuiltYet("PlayerHUD::ShowInventory");
}

void PlayerHUD::ShowPocket(CharacterComponent&, Zelk::Inventory&, bool, const std::string&, const Action<>&,
                           const Ref<CharacterComponent>&)
{
    NotBuiltYet("PlayerHUD::ShowPocket");
}

void PlayerHUD::BeginItemMenu(const Ref<InventorySlot>&)
{
    NotBuiltYet("PlayerHUD::BeginItemMenu");
}

void PlayerHUD::EndItemMenu(const Ref<InventorySlot>&)
{
    NotBuiltYet("PlayerHUD::EndItemMenu");
}

void PlayerHUD::UseSlotItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("PlayerHUD::UseSlotItem");
}

void PlayerHUD::BeginItemDrag(const Ref<InventorySlot>&)
{
    NotBuiltYet("PlayerHUD::BeginItemDrag");
}

bool PlayerHUD::EndItemDrag(const Ref<InventorySlot>&)
{
    NotBuiltYet("PlayerHUD::EndItemDrag");
    return false;
}

void PlayerHUD::HighlightSlotForItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("PlayerHUD::HighlightSlotForItem");
}

void PlayerHUD::StopHighlightSlot()
{
    NotBuiltYet("PlayerHUD::StopHighlightSlot");
}

bool PlayerHUD::ItemDragging() const
{
    NotBuiltYet("PlayerHUD::ItemDragging");
    return false;
}

} // namespace Zelk
