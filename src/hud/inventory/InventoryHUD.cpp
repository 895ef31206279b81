#include "hud/inventory/InventoryHUD.h"

#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/NotBuiltYet.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/items/BackpackHUD.h"
#include "rules/crafting/CraftLogic.h"
#include "rules/inventory/Inventory.h"

namespace Zelk {

Ref<InventorySlot> SlotOf(const Ref<InventoryDropZone>& zone)
{
    return zone ? zone->GetComponent<InventorySlot>() : nullptr;
}

InventoryHUD::InventoryHUD() : _craftLogic(std::make_unique<CraftLogic>()) {}

InventoryHUD::~InventoryHUD() = default;

void InventoryHUD::Describe(engine::Type<InventoryHUD>& type)
{
    type.Extends<BaseTeamHUD>()
        .Field("Backpack", &InventoryHUD::Backpack)
        .Field("Ground", &InventoryHUD::Ground)
        .Field("Ingredient1", &InventoryHUD::Ingredient1)
        .Field("Ingredient2", &InventoryHUD::Ingredient2)
        .Field("Ingredient3", &InventoryHUD::Ingredient3)
        .Field("Ingredient4", &InventoryHUD::Ingredient4)
        .Field("CraftItem", &InventoryHUD::CraftItem)
        .Field("CraftItemSlot", &InventoryHUD::CraftItemSlot)
        .Field("PlayerView", &InventoryHUD::PlayerView)
        .Field("CraftView", &InventoryHUD::CraftView)
        .Field("CraftContent", &InventoryHUD::CraftContent)
        .Field("CraftItemTemplate", &InventoryHUD::CraftItemTemplate)
        .Field("CraftChance", &InventoryHUD::CraftChance)
        .Field("CraftTab", &InventoryHUD::CraftTab)
        .Field("_defaultImage", &InventoryHUD::_defaultImage)
        .Field("_successImage", &InventoryHUD::_successImage)
        .Field("_failureImage", &InventoryHUD::_failureImage)
        .Field("delayTime", &InventoryHUD::delayTime);
    DescribeCraft(type);
}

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

void InventoryHUD::InvalidateBackpack()
{
    NotBuiltYet("InventoryHUD::InvalidateBackpack");
}

} // namespace Zelk

namespace Zelk {

void InventoryHUD::Show(CharacterComponent&)
{
    NotBuiltYet("InventoryHUD::Show");
}

} // namespace Zelk

namespace Zelk {

void InventoryHUD::DoDropSlotItem(const Ref<InventorySlot>&, const Ref<InventorySlot>&, bool)
{
    NotBuiltYet("InventoryHUD::DoDropSlotItem");
}

void InventoryHUD::DropToBackpack(const Ref<InventorySlot>&, bool)
{
    NotBuiltYet("InventoryHUD::DropToBackpack");
}

void InventoryHUD::DropToGround(const Ref<InventorySlot>&, bool)
{
    NotBuiltYet("InventoryHUD::DropToGround");
}

void InventoryHUD::DropItemToBackpack(const Shared<Item>&)
{
    NotBuiltYet("InventoryHUD::DropItemToBackpack");
}

void InventoryHUD::DropItemToGround(const Shared<Item>&)
{
    NotBuiltYet("InventoryHUD::DropItemToGround");
}

void InventoryHUD::RemoveItem(const Ref<InventorySlot>&)
{
    NotBuiltYet("InventoryHUD::RemoveItem");
}

void InventoryHUD::ApplySlots()
{
    NotBuiltYet("InventoryHUD::ApplySlots");
}

bool InventoryHUD::CheckTeammateOverweightEx(const Shared<Item>&) const
{
    NotBuiltYet("InventoryHUD::CheckTeammateOverweightEx");
    return false;
}

void InventoryHUD::InvalidateInfo(bool)
{
    NotBuiltYet("InventoryHUD::InvalidateInfo");
}

void InventoryHUD::Update() {}

} // namespace Zelk
