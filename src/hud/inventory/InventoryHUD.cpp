#include "hud/inventory/InventoryHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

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
