#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/inventory/craft/CraftWidgets.h"
#include "hud/items/BackpackHUD.h"
#include "rules/crafting/CraftLogic.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"

#include <algorithm>
#include <stdexcept>

namespace Zelk {

namespace {

using CraftLocation = InventorySlot::LocationType;

void ShowImage(const Ref<engine::Image>& image, bool shown)
{
    if (image && image->Enabled() != shown)
        image->SetEnabled(shown);
}

bool ImageShown(const Ref<engine::Image>& image)
{
    return image && image->Enabled();
}

int CountIn(const Ref<InventorySlot>& slot)
{
    return slot && slot->GetItem() ? slot->GetItem()->Count() : 0;
}

} // namespace

// ----- The index of items at hand

void InventoryHUD::InventoryItemsIndexer::AddInternal(std::span<const Ref<InventorySlot>> slots)
{
    for (const Ref<InventorySlot>& slot : slots) {
        if (!slot || !slot->GetItem())
            continue;
        const ItemProto* const prototype = slot->GetItem()->Prototype().Get();
        const auto found = _index.find(prototype);
        if (found != _index.end() && CountIn(found->second) >= CountIn(slot))
            continue;
        _index[prototype] = slot;
    }
}

Ref<InventorySlot> InventoryHUD::InventoryItemsIndexer::ItemByPrototype(const ItemProto* prototype) const
{
    const auto found = _index.find(prototype);
    return found == _index.end() ? nullptr : found->second;
}

InventoryHUD::InventoryItemsIndexer InventoryHUD::GetItemsIndexer(bool addCraftSlots) const
{
    InventoryItemsIndexer indexer;
    if (Backpack)
        indexer.Add(Backpack->GetAllSlots());
    if (Ground)
        indexer.Add(Ground->GetAllSlots());
    if (addCraftSlots) {
        const std::array<Ref<InventorySlot>, CraftLogic::SLOTS_COUNT> cells = IngredientSlots();
        indexer.Add(std::span<const Ref<InventorySlot>>(cells));
    }
    return indexer;
}

// ----- The page

void InventoryHUD::DescribeCraft(engine::Type<InventoryHUD>& type)
{
    type.Field("CraftInfo", &InventoryHUD::CraftInfo)
        .Field("CraftInfoPanel", &InventoryHUD::CraftInfoPanel)
        .Operation("ShowCraft", &InventoryHUD::ShowCraft)
        .Operation("OnCraftTab", &InventoryHUD::OnCraftTab)
        .Operation("MakeCraft", &InventoryHUD::MakeCraft)
        .Operation("SortCraft", &InventoryHUD::SortCraft);
}

std::array<Ref<InventorySlot>, CraftLogic::SLOTS_COUNT> InventoryHUD::IngredientSlots() const
{
    return _craftLogic->GetCraftInventorySlots();
}

Ref<InventorySlot> InventoryHUD::ResultSlot() const
{
    // A layout that binds only the zone still gets its made item, rather than losing it.
    return CraftItemSlot ? CraftItemSlot : SlotOf(CraftItem);
}

void InventoryHUD::InitCraft()
{
    _craftLogic->Init(*this, Ingredient1, Ingredient2, Ingredient3, Ingredient4, CraftItem, CraftChance);
    _craftLogic->OnCraftDone = {this, &InventoryHUD::OnCraftDone};
}

void InventoryHUD::InvalidateRecipes()
{
    _craftLogic->InvalidateRecipes();
}

void InventoryHUD::ShowCraft()
{
    if (!_craftSubscribed) {
        OnInventoryInvalidated.Add(this, &InventoryHUD::OnCraftInventoryInvalidated);
        if (CraftInfo)
            CraftInfo->OnItemChanged.Add(this, &InventoryHUD::OnIngredientVariantChanged);
        _craftSubscribed = true;
    }
    _craftLogic->LoadCrafts(*this, true);
    if (CraftView)
        CraftView->SetActive(true);
    if (PlayerView)
        PlayerView->SetActive(false);
    // The list opens on the experiment, whose ingredients are the plain cells. A recipe still chosen in a list kept
    // from before takes its ingredients again, which the character view sent back.
    if (const Shared<CraftProto> chosen = _craftLogic->_craft) {
        _craftLogic->OnCraftItemSelect(*this, chosen, false);
        InvalidateSelectedRecipe();
    } else if (CraftInfo) {
        CraftInfo->Show();
    }
}

void InventoryHUD::OnCraftTab(bool on)
{
    if (on)
        ShowCraft();
}

bool InventoryHUD::InCraftMode() const
{
    return CraftView && CraftView->ActiveSelf();
}

void InventoryHUD::CloseCraft()
{
    _craftLogic->Disable(*this);
}

// ----- Ingredient cells

void InventoryHUD::OnDropIngredient1Item(const Ref<InventorySlot>& slot)
{
    OnDropIngredientItem(SlotOf(Ingredient1), slot);
}

void InventoryHUD::OnDropIngredient2Item(const Ref<InventorySlot>& slot)
{
    OnDropIngredientItem(SlotOf(Ingredient2), slot);
}

void InventoryHUD::OnDropIngredient3Item(const Ref<InventorySlot>& slot)
{
    OnDropIngredientItem(SlotOf(Ingredient3), slot);
}

void InventoryHUD::OnDropIngredient4Item(const Ref<InventorySlot>& slot)
{
    OnDropIngredientItem(SlotOf(Ingredient4), slot);
}

void InventoryHUD::OnDropIngredientItem(const Ref<InventorySlot>& target, const Ref<InventorySlot>& source)
{
    if (!target || !source || target == source)
        return;
    _craftLogic->OnCraftChangeStart(*this);
    DoDropSlotItem(target, source, true);
    _craftLogic->OnCraftChangeStop(*this);
}

std::array<int, CraftLogic::SLOTS_COUNT> InventoryHUD::OnCraftItemSelect(const Shared<CraftProto>& recipe)
{
    return _craftLogic->OnCraftItemSelect(*this, recipe, false);
}

void InventoryHUD::OnCraftItemDeselected(const Shared<CraftProto>&)
{
    _craftLogic->ClearCraftSlots(*this);
    InvalidateInfo(true);
}

void InventoryHUD::OnItemChanged(int ingredient, int variant)
{
    _craftLogic->OnItemChanged(*this, ingredient, variant);
    InvalidateSelectedRecipe();
}

void InventoryHUD::OnIngredientVariantChanged(int ingredient, int variant)
{
    OnItemChanged(ingredient, variant);
}

void InventoryHUD::InvalidateSelectedRecipe()
{
    const Shared<CraftProto>& recipe = _craftLogic->_craft;
    if (!recipe)
        return;
    for (const Ref<CraftItemBtnHUD>& button : _craftLogic->_craftItemBtns)
        if (button && button->GetProto() == recipe)
            button->InvalidateInfo(_craftLogic->_filledSlotsIndices);
}

void InventoryHUD::OnCraftInventoryInvalidated(InventoryHUD&, bool forceReset)
{
    if (!_craftLogic->IsListening())
        return;
    _craftLogic->OnInventoryInvalidated(*this, forceReset);
    if (forceReset)
        ResetCraftItem();
    InvalidateSelectedRecipe();
}

// ----- Making

void InventoryHUD::MakeCraft()
{
    _craftLogic->MakeCraft(*this);
}

void InventoryHUD::SortCraft(int mode)
{
    _craftLogic->SortCraft(mode, *this);
}

void InventoryHUD::OnDropCraftItem(const Ref<InventorySlot>&) {}

void InventoryHUD::OnCraftItemDragged(const Ref<InventorySlot>& slot)
{
    if (slot && !slot->GetItem())
        ShowImage(_defaultImage, true);
}

void InventoryHUD::ResetCraftItem()
{
    const Ref<InventorySlot> made = ResultSlot();
    if (made && made->GetItem())
        DropItemToBackpack(made->GetItem());
    OnCraftDone(nullptr, CraftLogic::CraftStatus::NONE);
    if (made) {
        made->Setup(nullptr, CraftLocation::CraftItem);
        made->Invalidate();
    }
}

void InventoryHUD::OnCraftDone(const Shared<Item>&, CraftLogic::CraftStatus status)
{
    switch (status) {
    case CraftLogic::CraftStatus::NONE:
        ShowImage(_defaultImage, true);
        ShowImage(_successImage, false);
        ShowImage(_failureImage, false);
        return;
    case CraftLogic::CraftStatus::SUCCESS:
        if (ImageShown(_successImage))
            return;
        ShowImage(_failureImage, false);
        ShowImage(_defaultImage, false);
        ShowImage(_successImage, true);
        break;
    case CraftLogic::CraftStatus::FAILURE:
    case CraftLogic::CraftStatus::NOT_ENOUGH_INGREDIENTS:
        if (ImageShown(_failureImage))
            return;
        ShowImage(_successImage, false);
        ShowImage(_failureImage, true);
        break;
    default:
        throw std::out_of_range("status");
    }
    StartRoutine(HideCraftImagesLater(static_cast<float>(delayTime)));
}

Routine InventoryHUD::HideCraftImagesLater(float seconds)
{
    co_await engine::Seconds(seconds);
    ShowImage(_failureImage, false);
    ShowImage(_successImage, false);
}

} // namespace Zelk
