#include "hud/barter/BarterHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void BarterHUD::Describe(engine::Type<BarterHUD>&) {}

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

namespace Zelk {

void BarterHUD::Show(bool)
{
    NotBuiltYet("BarterHUD::Show");
}

void BarterHUD::Prepare(const BarterContext&)
{
    NotBuiltYet("BarterHUD::Prepare");
}

void BarterHUD::Prepare(const PocketContext&)
{
    NotBuiltYet("BarterHUD::Prepare");
}

void BarterHUD::SetDiscount(int)
{
    NotBuiltYet("BarterHUD::SetDiscount");
}

void BarterHUD::SetTreaderLevel(int)
{
    NotBuiltYet("BarterHUD::SetTreaderLevel");
}

void BarterHUD::OnDropLeftTradeZone(const Ref<InventorySlot>&, int, bool)
{
    NotBuiltYet("BarterHUD::OnDropLeftTradeZone");
}

void BarterHUD::OnDropRightTradeZone(const Ref<InventorySlot>&, int, bool)
{
    NotBuiltYet("BarterHUD::OnDropRightTradeZone");
}

void BarterHUD::OnDropLeftZone(const Ref<InventorySlot>&, int, bool)
{
    NotBuiltYet("BarterHUD::OnDropLeftZone");
}

void BarterHUD::OnDropRightZone(const Ref<InventorySlot>&, int, bool)
{
    NotBuiltYet("BarterHUD::OnDropRightZone");
}

ItemMenuHUD::MenuType BarterHUD::BeginItemMenu(ItemMenuHUD::MenuType mask, const Ref<InventorySlot>&)
{
    NotBuiltYet("BarterHUD::BeginItemMenu");
    return mask;
}

void BarterHUD::EndItemMenu(ItemMenuHUD::MenuType, const Ref<InventorySlot>&)
{
    NotBuiltYet("BarterHUD::EndItemMenu");
}

} // namespace Zelk
