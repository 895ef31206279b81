#include "hud/inventory/InventoryHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void InventoryHUD::Describe(engine::Type<InventoryHUD>&) {}

bool InventoryHUD::IsShown() const
{
    NotBuiltYet("InventoryHUD::IsShown");
    return false;
}

void InventoryHUD::Close()
{
    NotBuiltYet("InventoryHUD::Close");
}

void InventoryHUD::Deactivate()
{
    NotBuiltYet("InventoryHUD::Deactivate");
}

void InventoryHUD::Hide(bool)
{
    NotBuiltYet("InventoryHUD::Hide");
}

void InventoryHUD::InvalidateRecipes()
{
    NotBuiltYet("InventoryHUD::InvalidateRecipes");
}

} // namespace Zelk

namespace Zelk {

void InventoryHUD::Show(CharacterComponent&)
{
    NotBuiltYet("InventoryHUD::Show");
}

} // namespace Zelk

namespace Zelk {

void InventoryHUD::BeginItemMenu(ItemMenuHUD::MenuType&, const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::BeginItemMenu");
}

void InventoryHUD::EndItemMenu(ItemMenuHUD::MenuType, const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::EndItemMenu");
}

void InventoryHUD::InvalidateInfo()
{
    NotBuiltYet("InventoryHUD::InvalidateInfo");
}

void InventoryHUD::Update() {}

} // namespace Zelk
