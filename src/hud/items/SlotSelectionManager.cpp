#include "hud/items/SlotSelectionManager.h"

#include "foundation/NotBuiltYet.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/InventorySlot.h"

namespace Zelk {

void SlotSelectionManager::Clear()
{
    NotBuiltYet("SlotSelectionManager::Clear");
}

void SlotSelectionManager::AddLeft(const Ref<BackpackHUD>&)
{
    NotBuiltYet("SlotSelectionManager::AddLeft");
}

void SlotSelectionManager::AddLeft(const Ref<InventorySlot>&)
{
    NotBuiltYet("SlotSelectionManager::AddLeft");
}

void SlotSelectionManager::AddLeft(const std::vector<Ref<InventorySlot>>&)
{
    NotBuiltYet("SlotSelectionManager::AddLeft");
}

int SlotSelectionManager::FindContainer(const Ref<InventorySlot>&) const
{
    NotBuiltYet("SlotSelectionManager::FindContainer");
    return -1;
}

Ref<InventorySlot> SlotSelectionManager::GetSelected() const
{
    NotBuiltYet("SlotSelectionManager::GetSelected");
    return {};
}

void SlotSelectionManager::SelectRight(const Ref<InventorySlot>&)
{
    NotBuiltYet("SlotSelectionManager::SelectRight");
}

void SlotSelectionManager::SelectLeft(const Ref<InventorySlot>&)
{
    NotBuiltYet("SlotSelectionManager::SelectLeft");
}

void SlotSelectionManager::SelectDown(const Ref<InventorySlot>&)
{
    NotBuiltYet("SlotSelectionManager::SelectDown");
}

void SlotSelectionManager::SelectUp(const Ref<InventorySlot>&)
{
    NotBuiltYet("SlotSelectionManager::SelectUp");
}

void SlotSelectionManager::SelectFirstItem(bool)
{
    NotBuiltYet("SlotSelectionManager::SelectFirstItem");
}

void SlotSelectionManager::SelectFirstItem(const Ref<BackpackHUD>&)
{
    NotBuiltYet("SlotSelectionManager::SelectFirstItem");
}

void SlotSelectionManager::DeselectAllExceptOne(const Ref<InventorySlot>&, const Ref<BackpackHUD>&)
{
    NotBuiltYet("SlotSelectionManager::DeselectAllExceptOne");
}

void SlotSelectionManager::Preaction(const Ref<InventorySlot>&)
{
    NotBuiltYet("SlotSelectionManager::Preaction");
}

void SlotSelectionManager::SelectionAfterAction()
{
    NotBuiltYet("SlotSelectionManager::SelectionAfterAction");
}

} // namespace Zelk
