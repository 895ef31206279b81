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

namespace Zelk {

void InventoryHUD::SetAvatarHighlight(bool)
{
    NotBuiltYet("InventoryHUD::SetAvatarHighlight");
}

bool InventoryHUD::CheckUniformFit(const Shared<Item>&, UniformType)
{
    NotBuiltYet("InventoryHUD::CheckUniformFit");
    return false;
}

bool InventoryHUD::CheckWeaponFit(const Shared<Item>&)
{
    NotBuiltYet("InventoryHUD::CheckWeaponFit");
    return false;
}

void InventoryHUD::OnDropMainItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropMainItem");
}

void InventoryHUD::OnDropSecondItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropSecondItem");
}

void InventoryHUD::OnDropCapItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropCapItem");
}

void InventoryHUD::OnDropArmorItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropArmorItem");
}

void InventoryHUD::OnDropRucksackItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropRucksackItem");
}

void InventoryHUD::OnDropMaskItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropMaskItem");
}

void InventoryHUD::OnDropIngredient1Item(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropIngredient1Item");
}

void InventoryHUD::OnDropIngredient2Item(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropIngredient2Item");
}

void InventoryHUD::OnDropIngredient3Item(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropIngredient3Item");
}

void InventoryHUD::OnDropIngredient4Item(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropIngredient4Item");
}

void InventoryHUD::OnDropBackpack(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropBackpack");
}

void InventoryHUD::OnDropGround(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::OnDropGround");
}

} // namespace Zelk
