#include "hud/items/InventorySlot.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

const Color InventorySlot::TransparentColor{0.5f, 0.5f, 0.5f, 0.5f};

void InventorySlot::Describe(engine::Type<InventorySlot>&) {}

void InventorySlot::Setup(const Shared<Item>&, LocationType)
{
    NotBuiltYet("InventorySlot::Setup");
}

void InventorySlot::SetupFrom(const InventorySlot&, LocationType)
{
    NotBuiltYet("InventorySlot::SetupFrom");
}

void InventorySlot::Invalidate()
{
    NotBuiltYet("InventorySlot::Invalidate");
}

bool InventorySlot::HasValuesBeenSet(const Shared<Item>&, LocationType) const
{
    NotBuiltYet("InventorySlot::HasValuesBeenSet");
    return false;
}

void InventorySlot::SetItem(const Shared<Item>&)
{
    NotBuiltYet("InventorySlot::SetItem");
}

void InventorySlot::SetCost(int)
{
    NotBuiltYet("InventorySlot::SetCost");
}

void InventorySlot::SetScrollRect(const Ref<engine::ScrollView>&)
{
    NotBuiltYet("InventorySlot::SetScrollRect");
}

void InventorySlot::DoHighlight(bool)
{
    NotBuiltYet("InventorySlot::DoHighlight");
}

void InventorySlot::ActivateElements()
{
    NotBuiltYet("InventorySlot::ActivateElements");
}

void InventorySlot::DeactivateElements()
{
    NotBuiltYet("InventorySlot::DeactivateElements");
}

void InventorySlot::SetSelectedState(bool)
{
    NotBuiltYet("InventorySlot::SetSelectedState");
}

void InventorySlot::Select()
{
    NotBuiltYet("InventorySlot::Select");
}

void InventorySlot::Deselect()
{
    NotBuiltYet("InventorySlot::Deselect");
}

Ref<InventorySlot> InventorySlot::GetLastSelected()
{
    NotBuiltYet("InventorySlot::GetLastSelected");
    return {};
}

void InventorySlot::OnItemSelected()
{
    NotBuiltYet("InventorySlot::OnItemSelected");
}

void InventorySlot::RequestDeselection()
{
    NotBuiltYet("InventorySlot::RequestDeselection");
}

void InventorySlot::OnClick()
{
    NotBuiltYet("InventorySlot::OnClick");
}

void InventorySlot::OnDoubleClick()
{
    NotBuiltYet("InventorySlot::OnDoubleClick");
}

void InventorySlot::OnLongPress()
{
    NotBuiltYet("InventorySlot::OnLongPress");
}

void InventorySlot::OnMouseDown(bool)
{
    NotBuiltYet("InventorySlot::OnMouseDown");
}

void InventorySlot::OnMouseUp(bool)
{
    NotBuiltYet("InventorySlot::OnMouseUp");
}

void InventorySlot::OnItemStatusChangeClick(int)
{
    NotBuiltYet("InventorySlot::OnItemStatusChangeClick");
}

void InventorySlot::OnItemStatusChangeClick(int, bool)
{
    NotBuiltYet("InventorySlot::OnItemStatusChangeClick");
}

void InventorySlot::InvalidateInfo()
{
    NotBuiltYet("InventorySlot::InvalidateInfo");
}

void InventorySlot::InvalidateItemSlotInfo()
{
    NotBuiltYet("InventorySlot::InvalidateItemSlotInfo");
}

void InventorySlot::Start() {}

void InventorySlot::Update() {}

} // namespace Zelk
