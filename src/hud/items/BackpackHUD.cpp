#include "hud/items/BackpackHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void BackpackHUD::Describe(engine::Type<BackpackHUD>&) {}

void BackpackHUD::Show(const Inventory&)
{
    NotBuiltYet("BackpackHUD::Show");
}

void BackpackHUD::Clear()
{
    NotBuiltYet("BackpackHUD::Clear");
}

Ref<InventorySlot> BackpackHUD::AddSlot(const Shared<Item>&)
{
    NotBuiltYet("BackpackHUD::AddSlot");
    return {};
}

void BackpackHUD::RemoveSlot(const Ref<InventorySlot>&)
{
    NotBuiltYet("BackpackHUD::RemoveSlot");
}

void BackpackHUD::Invalidate()
{
    NotBuiltYet("BackpackHUD::Invalidate");
}

void BackpackHUD::InvalidateWeight()
{
    NotBuiltYet("BackpackHUD::InvalidateWeight");
}

void BackpackHUD::InvalidateSizeBound()
{
    NotBuiltYet("BackpackHUD::InvalidateSizeBound");
}

void BackpackHUD::SetMaxWeight(int)
{
    NotBuiltYet("BackpackHUD::SetMaxWeight");
}

Ref<InventorySlot> BackpackHUD::GetSlotByItem(const Shared<Item>&) const
{
    NotBuiltYet("BackpackHUD::GetSlotByItem");
    return {};
}

Ref<InventorySlot> BackpackHUD::FindItem(const Item&, const std::string&) const
{
    NotBuiltYet("BackpackHUD::FindItem");
    return {};
}

bool BackpackHUD::HasItem(const Item&, const std::string&) const
{
    NotBuiltYet("BackpackHUD::HasItem");
    return false;
}

bool BackpackHUD::RemoveItem(const Item&, const std::string&)
{
    NotBuiltYet("BackpackHUD::RemoveItem");
    return false;
}

std::vector<Ref<InventorySlot>> BackpackHUD::GetAllSlots() const
{
    NotBuiltYet("BackpackHUD::GetAllSlots");
    return {};
}

void BackpackHUD::FilterItemsByTypeName(const std::string&)
{
    NotBuiltYet("BackpackHUD::FilterItemsByTypeName");
}

bool BackpackHUD::HasFilter(const std::string&) const
{
    NotBuiltYet("BackpackHUD::HasFilter");
    return false;
}

void BackpackHUD::ResetFilters()
{
    NotBuiltYet("BackpackHUD::ResetFilters");
}

void BackpackHUD::Select(int)
{
    NotBuiltYet("BackpackHUD::Select");
}

void BackpackHUD::SelectOnStart()
{
    NotBuiltYet("BackpackHUD::SelectOnStart");
}

void BackpackHUD::DeselectCurrent()
{
    NotBuiltYet("BackpackHUD::DeselectCurrent");
}

bool BackpackHUD::HasSelected() const
{
    NotBuiltYet("BackpackHUD::HasSelected");
    return false;
}

bool BackpackHUD::IsSelected(const Ref<InventorySlot>&) const
{
    NotBuiltYet("BackpackHUD::IsSelected");
    return false;
}

void BackpackHUD::ScrollUp()
{
    NotBuiltYet("BackpackHUD::ScrollUp");
}

void BackpackHUD::ScrollDown()
{
    NotBuiltYet("BackpackHUD::ScrollDown");
}

void BackpackHUD::ScrollToStart()
{
    NotBuiltYet("BackpackHUD::ScrollToStart");
}

void BackpackHUD::ScrollStepsInvalidate()
{
    NotBuiltYet("BackpackHUD::ScrollStepsInvalidate");
}

void BackpackHUD::SetRightBackpackScrollSize(float)
{
    NotBuiltYet("BackpackHUD::SetRightBackpackScrollSize");
}

void BackpackHUD::SetTradeBackpackScrollSize(float)
{
    NotBuiltYet("BackpackHUD::SetTradeBackpackScrollSize");
}

int BackpackHUD::GetActiveChildrenCount(const Transform&)
{
    NotBuiltYet("BackpackHUD::GetActiveChildrenCount");
    return 0;
}

float BackpackHUD::ItemHeight() const
{
    NotBuiltYet("BackpackHUD::ItemHeight");
    return 0;
}

void BackpackHUD::OnDisable() {}

void BackpackHUD::OnDestroy() {}

} // namespace Zelk
