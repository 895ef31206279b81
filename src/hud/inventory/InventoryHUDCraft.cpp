/*
 * Builds the craft page's recipe buttons, moves ingredient stacks between the lists and the four
 * cells, and shows the chance and outcome of a craft. LoadCrafts subscribes to the events and
 * lists the known recipes; choosing one runs OnCraftItemSelect, which fills the cells, and
 * MakeCraft hands their items to CraftLogic and writes back what remains. The choice lives in
 * three places that have to agree: `_craftLogic->_craft`, `_craftVariants` and
 * `_selectedCraftButton`. Rebuilt character texts come back through OnCraftInventoryInvalidated,
 * which returns the ingredients unless the page is closed or in the middle of its own changes.
 */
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

// Same order as IngredientSlots: MakeCraft uses one index for both, so a changed order would set
// up cells with the wrong location.
constexpr std::array<CraftLocation, CraftLogic::SLOTS_COUNT> IngredientLocations{
    CraftLocation::Ingredient1, CraftLocation::Ingredient2, CraftLocation::Ingredient3, CraftLocation::Ingredient4};
constexpr std::string_view ChanceKey = "craftpage.chance";
/// The words of the five levels of chance, from the lowest.
constexpr std::string_view ChanceLevelKey = "craftpage.level.";

// A picture the layout does not bind is skipped, and one already in the wanted state is left
// alone.
void ShowImage(const Ref<engine::Image>& image, bool shown)
{
    if (image && image->Enabled() != shown)
        image->SetEnabled(shown);
}

bool ImageShown(const Ref<engine::Image>& image)
{
    return image && image->Enabled();
}

// A missing cell and an empty one both count as 0, so callers need no check of their own.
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
        // Stacks are compared, not added up. With stacks of 5, 8 and 8 the first 8 replaces the 5,
        // and the second 8 is skipped because 8 >= 8.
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

// The order of adding decides ties: the backpack wins over the ground, and both win over the
// ingredient cells. The index is a snapshot of cells, so it has to be built again after items have
// moved.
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
    return {SlotOf(Ingredient1), SlotOf(Ingredient2), SlotOf(Ingredient3), SlotOf(Ingredient4)};
}

// MakeCraft and ResetCraftItem both find the cell through here, so the item is put in and taken
// out at the same place.
Ref<InventorySlot> InventoryHUD::ResultSlot() const
{
    // A layout that binds only the zone still gets its made item, rather than losing it.
    return CraftItemSlot ? CraftItemSlot : SlotOf(CraftItem);
}

void InventoryHUD::InvalidateRecipes()
{
    // The list is made again the next time the page is shown.
    if (_craftLogic)
        _craftLogic->_crafts.reset();
}

void InventoryHUD::ShowCraft()
{
    // Forced, so each showing builds a new list and starts with no recipe chosen.
    LoadCrafts(true);
    if (CraftView)
        CraftView->SetActive(true);
    if (PlayerView)
        PlayerView->SetActive(false);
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

// Builds the list when forced, when the recipes were dropped by InvalidateRecipes, or when there
// are no buttons; otherwise it only resumes listening and refreshes the chance. `_craftLogic` must
// exist by now.
void InventoryHUD::LoadCrafts(bool force)
{
    // The flag outlives CloseCraft, so reopening the page does not add the handlers a second time,
    // which would run them twice for each event.
    if (!_craftSubscribed) {
        OnInventoryInvalidated.Add(this, &InventoryHUD::OnCraftInventoryInvalidated);
        if (CraftInfo)
            CraftInfo->OnItemChanged.Add(this, &InventoryHUD::OnIngredientVariantChanged);
        _craftLogic->OnCraftDone = {this, &InventoryHUD::OnCraftDone};
        _craftSubscribed = true;
    }
    if (force || !_craftLogic->_crafts || _craftButtons.empty()) {
        DestroyRecipeButtons();
        // A new list starts with no recipe chosen: a choice kept from the old one would rule the next craft unseen.
        _craftLogic->_craft = nullptr;
        _craftVariants = {};
        _craftLogic->_crafts.reset();
        _craftLogic->LoadRecipes();
        std::vector<Shared<CraftProto>> known;
        for (const Shared<CraftProto>& recipe : *_craftLogic->_crafts)
            if (Game::World() && Game::World()->HasRecipe(*recipe) && _craftLogic->IsShown(*recipe))
                known.push_back(recipe);
        // The sort is stable: recipes that CompareChances finds equal keep the order in which
        // LoadRecipes gave them.
        std::stable_sort(known.begin(), known.end(), [](const Shared<CraftProto>& a, const Shared<CraftProto>& b) {
            return CraftLogic::CompareChances(a.Get(), b.Get()) < 0;
        });
        for (const Shared<CraftProto>& recipe : known)
            AddRecipeItem(recipe);
    }
    _craftListening = true;
    if (CraftInfo)
        CraftInfo->Show();
    InvalidateCraftChance();
}

void InventoryHUD::AddRecipeItem(const Shared<CraftProto>& recipe)
{
    if (!CraftItemTemplate || !CraftContent)
        return;
    const Ref<SceneObject> copy = engine::Instantiate(*CraftItemTemplate, CraftContent);
    // Named after its recipe, so that a button can be found by what it makes.
    if (recipe)
        copy->SetName(recipe->Name());
    copy->SetActive(true);
    const Ref<CraftItemBtnHUD> button = copy->GetComponent<CraftItemBtnHUD>();
    // A copy without the button component could not be chosen or found again in `_craftButtons`,
    // so it is removed at once.
    if (!button) {
        engine::DestroyImmediate(copy);
        return;
    }
    button->Init(recipe, CraftInfoPanel ? Ref<SceneObject>(&CraftInfoPanel->GetSceneObject()) : nullptr);
    if (const Ref<engine::Toggle>& toggle = button->GetToggle()) {
        // Turned off without a notification before it joins the group, so that building the list
        // does not choose a recipe.
        toggle->SetIsOnWithoutNotify(false);
        if (const Ref<engine::ToggleGroup> group = CraftContent->GetComponent<engine::ToggleGroup>())
            toggle->SetGroup(group);
    }
    if (CraftInfoPanel)
        CraftInfoPanel->Observe(*button);
    _craftButtons.push_back(button);
}

void InventoryHUD::DestroyRecipeButtons()
{
    // Only the buttons go: the detail panel and the button template may live in the same list.
    for (const Ref<CraftItemBtnHUD>& button : _craftButtons)
        if (button)
            engine::DestroyImmediate(Ref<SceneObject>(&button->GetSceneObject()));
    // The selection points into this list, so both are cleared together; a kept
    // `_selectedCraftButton` would refer to a destroyed button.
    _craftButtons.clear();
    _selectedCraftButton = nullptr;
    if (CraftInfoPanel)
        CraftInfoPanel->GetSceneObject().SetActive(false);
}

void InventoryHUD::CloseCraft()
{
    // Only the listening stops; the handlers stay subscribed. Until LoadCrafts runs again, rebuilt
    // texts no longer move the ingredients or the result.
    _craftListening = false;
    if (_craftLogic)
        _craftLogic->_craft = nullptr;
    _craftVariants = {};
    DestroyRecipeButtons();
}

// Reads the chosen recipe, so it has to run after each change of `_craft`. Without a recipe, as in
// an experiment, the text is empty.
void InventoryHUD::InvalidateCraftChance()
{
    if (!CraftChance)
        return;
    const Shared<CraftProto>& recipe = _craftLogic->_craft;
    if (!recipe) {
        CraftChance->SetText("");
        return;
    }
    const int chance = CraftLogic::GetCraftChance(recipe->difficult);
    // The keys are numbered one below ChanceLevel: a level of 3 reads "craftpage.level.2".
    const std::string level = std::string(ChanceLevelKey) + std::to_string(CraftLogic::ChanceLevel(chance) - 1);
    CraftChance->SetText(
        engine::Text::Format(Localization::Localize(ChanceKey), Localization::Localize(level), chance));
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
    // A cell dropped on itself is ignored, as it would be both the source and the target of the
    // move.
    if (!target || !source || target == source)
        return;
    OnCraftChangeStart();
    DoDropSlotItem(target, source, true);
    OnCraftChangeStop();
    InvalidateCraftChance();
}

void InventoryHUD::ReturnIngredient(const Ref<InventorySlot>& slot)
{
    if (!slot || !slot->GetItem())
        return;
    // What a team mate cannot carry as well stays on the ground, not in the air.
    if (CheckTeammateOverweightEx(slot->GetItem()))
        DropToGround(slot, true);
    else
        DropToBackpack(slot, true);
}

// Empties the four cells into the backpack or onto the ground. It may run inside another start and
// stop pair, as it does in OnCraftItemSelect.
void InventoryHUD::ClearCraftSlots()
{
    OnCraftChangeStart();
    for (const Ref<InventorySlot>& slot : IngredientSlots())
        ReturnIngredient(slot);
    OnCraftChangeStop();
}

// `index` is not checked here; callers keep it within 0 and SLOTS_COUNT - 1. When neither list
// holds the variant, the cell stays empty.
void InventoryHUD::FillIngredient(int index, const ItemProto* variant)
{
    const Ref<InventorySlot> cell = IngredientSlots()[index];
    if (!cell)
        return;
    // Goes back before the index is built, so that the returned stack is itself a candidate for
    // the cell.
    ReturnIngredient(cell);
    const Ref<InventorySlot> source = GetItemsIndexer(false).ItemByPrototype(variant);
    if (source)
        DoDropSlotItem(cell, source, true);
}

std::array<int, CraftLogic::SLOTS_COUNT> InventoryHUD::OnCraftItemSelect(const Shared<CraftProto>& recipe)
{
    _craftLogic->_craft = recipe;
    _craftVariants = {};
    OnCraftChangeStart();
    // All cells are emptied before the first one is filled, so that what the last recipe held
    // counts as at hand for this one.
    ClearCraftSlots();
    if (recipe) {
        const std::vector<CraftProto::Ingredient>& ingredients = recipe->ingredients;
        for (int index = 0; index < CraftLogic::SLOTS_COUNT && index < static_cast<int>(ingredients.size()); ++index) {
            const CraftProto::Ingredient& ingredient = ingredients[index];
            // Built anew for each ingredient, because filling the previous cell took a stack away.
            // If two ingredients want the same prototype and there are stacks of 6 and 4, the
            // first takes the 6 and the second is judged by the 4.
            const InventoryItemsIndexer indexer = GetItemsIndexer(false);
            const CraftLogic::CountAtHand atHand{
                this, [&indexer](const ItemProto& prototype) { return CountIn(indexer.ItemByPrototype(&prototype)); }};
            const int variant = CraftLogic::ChooseVariant(ingredient, atHand);
            _craftVariants[index] = variant;
            // An ingredient with no variants fails this test, as its size is 0, and its cell stays
            // empty.
            if (variant < static_cast<int>(ingredient.variants.size()))
                FillIngredient(index, ingredient.variants[variant].Get().Get());
        }
    }
    OnCraftChangeStop();
    for (const Ref<CraftItemBtnHUD>& button : _craftButtons)
        if (button && button->GetProto() == recipe)
            _selectedCraftButton = button;
    InvalidateCraftChance();
    return _craftVariants;
}

void InventoryHUD::OnCraftItemDeselected(const Shared<CraftProto>& recipe)
{
    // The choice is forgotten only if it is still this recipe; a newer choice keeps its recipe and
    // button.
    if (_craftLogic->_craft == recipe) {
        _craftLogic->_craft = nullptr;
        _selectedCraftButton = nullptr;
    }
    ClearCraftSlots();
    InvalidateCraftChance();
    // Forced, so that the event at the end of the rebuild also makes OnCraftInventoryInvalidated
    // reset the result cell and the pictures.
    InvalidateInfo(true);
}

void InventoryHUD::OnItemChanged(int ingredient, int variant)
{
    const Shared<CraftProto>& recipe = _craftLogic->_craft;
    // The index is checked against both the number of cells and the recipe's own list, which may
    // be shorter: with two ingredients, index 2 is refused.
    if (!recipe || ingredient < 0 || ingredient >= CraftLogic::SLOTS_COUNT ||
        ingredient >= static_cast<int>(recipe->ingredients.size()))
        return;
    const CraftProto::Ingredient& wanted = recipe->ingredients[ingredient];
    if (variant < 0 || variant >= static_cast<int>(wanted.variants.size()))
        return;
    OnCraftChangeStart();
    FillIngredient(ingredient, wanted.variants[variant].Get().Get());
    OnCraftChangeStop();
    // Recorded before the next call, which hands `_craftVariants` to the selected button.
    _craftVariants[ingredient] = variant;
    InvalidateSelectedRecipe();
    InvalidateCraftChance();
}

void InventoryHUD::OnIngredientVariantChanged(int ingredient, int variant)
{
    OnItemChanged(ingredient, variant);
}

void InventoryHUD::InvalidateSelectedRecipe()
{
    if (_selectedCraftButton)
        _selectedCraftButton->InvalidateInfo(_craftVariants);
}

void InventoryHUD::OnCraftInventoryInvalidated(InventoryHUD&, bool forceReset)
{
    // A rebuild of the texts during one of the page's own moves must not get past this test, or it
    // would send back ingredients that are just being placed.
    if (!_craftListening || _craftChanging > 0)
        return;
    ClearCraftSlots();
    if (forceReset)
        ResetCraftItem();
    InvalidateSelectedRecipe();
}

// ----- Making

void InventoryHUD::MakeCraft()
{
    std::array<Ref<InventorySlot>, CraftLogic::SLOTS_COUNT> cells = IngredientSlots();
    CraftLogic::Slots slots;
    // The rules work on this copy of the cells' items; the loop after the craft writes what is
    // left back into the cells. A missing cell counts as an empty one.
    for (int index = 0; index < CraftLogic::SLOTS_COUNT; ++index)
        slots[index] = cells[index] ? cells[index]->GetItem() : nullptr;
    const Ref<InventorySlot> made = ResultSlot();
    Shared<Item> result = made ? made->GetItem() : nullptr;
    // An earlier result goes to the backpack through its list, so that the list shows it.
    Inventory earlier;
    OnCraftChangeStart();
    _craftLogic->MakeCraft(slots, result, earlier);
    for (int index = 0; index < CraftLogic::SLOTS_COUNT; ++index)
        if (cells[index])
            cells[index]->Setup(slots[index], IngredientLocations[index]);
    if (made)
        made->Setup(result, CraftLocation::CraftItem);
    // Walks over a copy of the list, because Remove changes the inventory's own items during the
    // loop.
    for (const Shared<Item>& item : std::vector<Shared<Item>>(earlier.GetItems())) {
        earlier.Remove(item);
        DropItemToBackpack(item);
    }
    InvalidateInfo(false);
    OnCraftChangeStop();
    // The chosen recipe fills its cells again for the next craft; an experiment keeps what is left in them.
    if (const Shared<CraftProto> recipe = _craftLogic->_craft)
        OnCraftItemSelect(recipe);
    InvalidateSelectedRecipe();
    InvalidateCraftChance();
}

void InventoryHUD::SortCraft(int mode)
{
    // Both are copied before LoadCrafts, which clears the chosen recipe and its variants as it
    // rebuilds the list.
    const Shared<CraftProto> chosen = _craftLogic->_craft;
    const std::array<int, CraftLogic::SLOTS_COUNT> variants = _craftVariants;
    const std::string_view className = Inventory::GetSortTypeName(static_cast<Inventory::SortMode>(mode));
    _craftLogic->SortCraft(className);
    LoadCrafts(true);
    // A filter only changes what is listed: the chosen recipe stays chosen, with its ingredients, while it is listed.
    if (chosen)
        KeepCraftChoice(chosen, variants);
}

void InventoryHUD::KeepCraftChoice(const Shared<CraftProto>& recipe,
                                   const std::array<int, CraftLogic::SLOTS_COUNT>& variants)
{
    const auto listed =
        std::find_if(_craftButtons.begin(), _craftButtons.end(),
                     [&](const Ref<CraftItemBtnHUD>& button) { return button && button->GetProto() == recipe; });
    // The filter hides the recipe, so the page stays as LoadCrafts left it, with none chosen.
    if (listed == _craftButtons.end())
        return;
    const Ref<CraftItemBtnHUD> button = *listed;
    if (const Ref<engine::Toggle>& toggle = button->GetToggle())
        toggle->SetIsOnWithoutNotify(true);
    button->OnValueChanged();
    // Set after OnValueChanged, so that the saved recipe and variants have the last word whatever
    // that call did, and before the refreshes that read them.
    _craftLogic->_craft = recipe;
    _craftVariants = variants;
    _selectedCraftButton = button;
    InvalidateSelectedRecipe();
    InvalidateCraftChance();
}

void InventoryHUD::OnDropCraftItem(const Ref<InventorySlot>&) {}

void InventoryHUD::OnCraftItemDragged(const Ref<InventorySlot>& slot)
{
    // Only a drag that left the cell empty brings the default picture back.
    if (slot && !slot->GetItem())
        ShowImage(_defaultImage, true);
}

void InventoryHUD::ResetCraftItem()
{
    const Ref<InventorySlot> made = ResultSlot();
    // The item is handed over before the cell is emptied below; the other way round, the cell's
    // hold on it would be gone first.
    if (made && made->GetItem())
        DropItemToBackpack(made->GetItem());
    OnCraftDone(nullptr, CraftLogic::CraftStatus::NONE);
    if (made) {
        made->Setup(nullptr, CraftLocation::CraftItem);
        made->Invalidate();
    }
}

// NONE resets the pictures at once and starts no timer. Success and failure show their picture and
// hide it again after `delayTime` seconds.
void InventoryHUD::OnCraftDone(const Shared<Item>&, CraftLogic::CraftStatus status)
{
    switch (status) {
    case CraftLogic::CraftStatus::NONE:
        ShowImage(_defaultImage, true);
        ShowImage(_successImage, false);
        ShowImage(_failureImage, false);
        return;
    case CraftLogic::CraftStatus::SUCCESS:
        // The picture is still up from an earlier craft, so no second timer is started for it; the
        // failure case does the same.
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
        // Unlike a success, a failure leaves the default picture as it is.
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
    // Hides both pictures, since the routine is not told which outcome started it. The default
    // picture is not restored here.
    ShowImage(_failureImage, false);
    ShowImage(_successImage, false);
}

} // namespace Zelk
