/*
 * Runs the crafting page of the inventory screen: it lists recipe buttons, moves stacks between
 * the inventory and four ingredient slots, and carries out a craft with what lies in them.
 * OnCraftItemSelect switches the recipe and refills the slots; MakeCraft works on copies of the
 * slots' items, writes them back and then selects the same recipe again. Slots, drop zones and
 * filled variants share one index, which is also the ingredient's place in the recipe. Moves made
 * here raise _changing while they run, so that the inventory changes they cause do not empty the
 * slots again. Init must come first, since it finds the slots.
 */
#include "rules/crafting/CraftLogic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scalar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/RefUtils.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/inventory/craft/CraftWidgets.h"
#include "hud/items/InventorySlot.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view ExperimentKey = "inventorymenu.experiment";
constexpr std::string_view ExperimentName = "Experiment";
constexpr std::string_view ChanceTitleKey = "inventorymenu.chancecraft.title";
constexpr std::string_view ChanceValueKey = "inventorymenu.chancecraft.value.";
/// The chance level of the experiment, whose recipe is not known yet.
constexpr int UnknownChanceLevel = 0;
constexpr std::string_view UnknownChanceKey = "inventorymenu.chancecraft.value.0";

// A missing or empty slot counts as 0, so callers can compare the count without testing the slot
// first.
int CountInSlot(const Ref<InventorySlot>& slot)
{
    return slot && slot->GetItem() ? slot->GetItem()->Count() : 0;
}

// Level 3, for example, looks up "inventorymenu.chancecraft.value.3". The two translations are
// joined with nothing between them, so a separator has to come from the texts themselves.
std::string ChanceLabel(int level)
{
    const std::string value = level == UnknownChanceLevel ? std::string(UnknownChanceKey)
                                                          : std::string(ChanceValueKey) + std::to_string(level);
    return Localization::Localize(ChanceTitleKey) + Localization::Localize(value);
}

} // namespace

bool CraftLogic::CraftProtoChanceSorter::operator()(const Shared<CraftProto>& a, const Shared<CraftProto>& b) const
{
    return CompareChances(a.Get(), b.Get()) < 0;
}

// Harder recipes come first: 80 stands before 50, and equal difficulties fall back to the name in
// ascending order. Both pointers are dereferenced, so neither may be null.
bool CraftLogic::CraftProtoDifficultSorter::operator()(const Shared<CraftProto>& a, const Shared<CraftProto>& b) const
{
    if (a->difficult != b->difficult)
        return a->difficult > b->difficult;
    return a->Name() < b->Name();
}

// A null recipe stands for the experiment and gets the unknown level; otherwise the difficulty
// becomes a craft chance, and that chance a level.
std::string CraftLogic::ChanceText(const CraftProto* recipe)
{
    return ChanceLabel(recipe ? ChanceLevel(GetCraftChance(recipe->difficult)) : UnknownChanceLevel);
}

void CraftLogic::Init(InventoryHUD&, const Ref<InventoryDropZone>& ingredient1,
                      const Ref<InventoryDropZone>& ingredient2, const Ref<InventoryDropZone>& ingredient3,
                      const Ref<InventoryDropZone>& ingredient4, const Ref<InventoryDropZone>& craftItem,
                      const Ref<engine::Label>& craftChance)
{
    _ingredient1 = ingredient1;
    _ingredient2 = ingredient2;
    _ingredient3 = ingredient3;
    _ingredient4 = ingredient4;
    _craftItem = craftItem;
    _craftChance = craftChance;
    _dropZones = {ingredient1, ingredient2, ingredient3, ingredient4};
    // Runs parallel to _dropZones, so index 2 means the third ingredient in both. An entry can be
    // null, which is why the methods below test a slot before they use it.
    for (int index = 0; index < SLOTS_COUNT; ++index)
        _slots[index] = SlotOf(_dropZones[index]);
    // The result's zone takes no drops by hand. It is not in _dropZones, so SetManualDrops never
    // turns it on again.
    if (_craftItem)
        _craftItem->SetEnabled(false);
}

// Rebuilds the list when it is marked stale, as SortCraft does, or when the caller forces it and
// no recipes are loaded. Otherwise only the filters are cleared, even on a forced call.
void CraftLogic::LoadCrafts(InventoryHUD& screen, bool forceLoad)
{
    _filters.clear();
    if (!_invalidateRecipes && (!forceLoad || _crafts))
        return;
    DestroyRecipeButtons();
    _invalidateRecipes = false;
    LoadRecipes();

    // The panel goes back before its parent is recorded below. Otherwise a second load would
    // record CraftContent as the previous parent, and PutInfoPanelBack could no longer return the
    // panel to its own place.
    PutInfoPanelBack(screen);
    if (screen.CraftInfoPanel && screen.CraftContent) {
        SceneObject& panel = screen.CraftInfoPanel->GetSceneObject();
        _craftInfoPreviousParent = panel.Parent();
        if (panel.Parent() != screen.CraftContent.Get())
            panel.SetParent(screen.CraftContent, engine::Keep::LocalPlacement);
        panel.SetActive(false);
    }

    AddRecipeItem(screen, nullptr);
    // A copy is sorted, so _crafts keeps its own order. Recipes the world does not have get no
    // button, and without a world the experiment is the sole entry.
    std::vector<Shared<CraftProto>> recipes = _crafts.value_or(std::vector<Shared<CraftProto>>{});
    std::stable_sort(recipes.begin(), recipes.end(), CraftProtoChanceSorter{});
    for (const Shared<CraftProto>& recipe : recipes)
        if (Game::World() && Game::World()->HasRecipe(*recipe))
            AddRecipeItem(screen, recipe);

    // The list opens on the experiment; a recipe chosen in a list that is gone would rule the next craft unseen.
    if (_craft)
        OnCraftItemSelect(screen, nullptr, false);
    if (!_craftItemBtns.empty() && _craftItemBtns.front()) {
        const Ref<CraftItemBtnHUD>& experiment = _craftItemBtns.front();
        // The toggle is set without raising its change, so OnValueChanged is called by hand
        // afterwards; that way it also runs for a button that has no toggle.
        if (const Ref<engine::Toggle>& toggle = experiment->GetToggle())
            toggle->SetIsOnWithoutNotify(true);
        experiment->OnValueChanged();
    }
    if (!_craft && _craftChance)
        _craftChance->SetText(ChanceLabel(UnknownChanceLevel));
    SetManualDrops(!_craft);
    _listening = true;
}

// A null recipe makes the experiment's button. LoadCrafts calls this for the whole list, MakeCraft
// for a single recipe just learned, whose button joins the end until the next sort or rebuild.
void CraftLogic::AddRecipeItem(InventoryHUD& screen, const Shared<CraftProto>& recipe)
{
    if (!screen.CraftItemTemplate || !screen.CraftContent)
        return;
    const Ref<SceneObject> copy = engine::Instantiate(*screen.CraftItemTemplate, screen.CraftContent);
    // Named after its recipe, so that a button can be found by what it makes.
    copy->SetName(recipe ? recipe->Name() : std::string(ExperimentName));
    copy->SetActive(true);
    const Ref<CraftItemBtnHUD> button = copy->GetComponent<CraftItemBtnHUD>();
    // A copy without the button component could not be tracked in _craftItemBtns, and
    // DestroyRecipeButtons would never remove it, so it goes at once.
    if (!button) {
        engine::DestroyImmediate(copy);
        return;
    }
    button->Init(recipe, screen.CraftInfoPanel ? Ref<SceneObject>(&screen.CraftInfoPanel->GetSceneObject()) : nullptr);
    if (!recipe)
        button->SetLabel(Localization::Localize(ExperimentKey));
    if (const Ref<engine::Toggle>& toggle = button->GetToggle()) {
        // Switched off before it joins the group, so that a template stored as on does not bring a
        // second chosen button into it.
        toggle->SetIsOnWithoutNotify(false);
        if (const Ref<engine::ToggleGroup> group = screen.CraftContent->GetComponent<engine::ToggleGroup>())
            toggle->SetGroup(group);
    }
    if (screen.CraftInfoPanel)
        screen.CraftInfoPanel->Observe(*button);
    _craftItemBtns.push_back(button);
}

void CraftLogic::DestroyRecipeButtons()
{
    // Only the buttons go: the button template may live in the same list.
    for (const Ref<CraftItemBtnHUD>& button : _craftItemBtns)
        if (button)
            engine::DestroyImmediate(Ref<SceneObject>(&button->GetSceneObject()));
    _craftItemBtns.clear();
}

void CraftLogic::PutInfoPanelBack(InventoryHUD& screen)
{
    if (!screen.CraftInfoPanel || !_craftInfoPreviousParent)
        return;
    SceneObject& panel = screen.CraftInfoPanel->GetSceneObject();
    if (panel.Parent() != _craftInfoPreviousParent.Get())
        panel.SetParent(_craftInfoPreviousParent, engine::Keep::LocalPlacement);
    panel.SetActive(false);
}

// Returns the variant index chosen for each slot. A different recipe or a forced reset first sends
// the old ingredients back; a forced reset also skips the filling and shows the unknown level,
// even for a recipe. Selecting the experiment again without a reset leaves the slots untouched,
// which MakeCraft relies on.
std::array<int, CraftLogic::SLOTS_COUNT>
CraftLogic::OnCraftItemSelect(InventoryHUD& screen, const Shared<CraftProto>& recipe, bool forceReset)
{
    StopListening(screen);
    _filledSlotsIndices = {};
    const bool same = recipe == _craft;
    _craft = recipe;
    if (!same || forceReset)
        ClearCraftSlots(screen);
    int level = UnknownChanceLevel;
    if (recipe && !forceReset) {
        level = ChanceLevel(GetCraftChance(recipe->difficult));
        FillCraftSlots(screen, *recipe);
    }
    if (_craftChance)
        _craftChance->SetText(ChanceLabel(level));
    SetManualDrops(!_craft);
    Listen(screen);
    return _filledSlotsIndices;
}

void CraftLogic::FillCraftSlots(InventoryHUD& screen, const CraftProto& recipe)
{
    _filledSlotsIndices = {};
    // Item and count are noted per slot so that the sound is played for a real change alone: a
    // slot that held a stack of 5 and gets the same 5 back stays silent.
    std::array<std::pair<Shared<Item>, int>, SLOTS_COUNT> before;
    for (int index = 0; index < SLOTS_COUNT; ++index) {
        before[index] = {_slots[index] ? _slots[index]->GetItem() : nullptr, CountInSlot(_slots[index])};
        ReturnToInventory(screen, _slots[index]);
    }
    // Filling starts once all four slots are emptied, so no slot still holds a stack that another
    // one needs. A recipe with two ingredients leaves the last two slots empty; a fifth ingredient
    // is ignored.
    for (int index = 0; index < SLOTS_COUNT && index < static_cast<int>(recipe.ingredients.size()); ++index)
        FillSlot(screen, index, recipe.ingredients[index], -1);
    bool changed = false;
    for (int index = 0; index < SLOTS_COUNT; ++index) {
        const Shared<Item> now = _slots[index] ? _slots[index]->GetItem() : nullptr;
        changed = changed || now != before[index].first || CountInSlot(_slots[index]) != before[index].second;
    }
    if (const Ref<PlayerHUD> hud = Game::WorldHUD(); changed && hud)
        hud->PlayUISound(hud->m_Sounds.m_PutItem);
}

// Fills one slot with a stack of a suitable variant. A negative onlyVariant lets ChooseVariant
// decide; any other value must be a valid index into the variants, which OnItemChanged checks
// beforehand, as it is used here unchecked.
void CraftLogic::FillSlot(InventoryHUD& screen, int index, const CraftProto::Ingredient& ingredient, int onlyVariant)
{
    const Ref<InventorySlot>& slot = _slots[index];
    if (!slot)
        return;
    // The index is taken for each slot: one filled before may have moved the stack that the last one found.
    const InventoryHUD::InventoryItemsIndexer indexer = screen.GetItemsIndexer(false);
    // Counts the one stack that the indexer finds for the prototype; none found gives 0.
    const auto atHand = [&indexer](const ItemProto& prototype) {
        return CountInSlot(indexer.ItemByPrototype(&prototype));
    };
    int variant = 0;
    if (onlyVariant < 0) {
        variant = ChooseVariant(ingredient, CountAtHand{&screen, atHand});
    } else {
        // A picked variant that is not at hand leaves the slot empty, and the slot counts as unfilled.
        const Shared<ItemProto> picked = ingredient.variants[onlyVariant].Get();
        if (!picked || atHand(*picked) <= 0) {
            _filledSlotsIndices[index] = 0;
            return;
        }
        variant = onlyVariant;
    }
    // The index is recorded even when it lies past the last variant; in that case nothing is moved
    // and the slot stays empty.
    _filledSlotsIndices[index] = variant;
    if (variant >= static_cast<int>(ingredient.variants.size()))
        return;
    const Shared<ItemProto> prototype = ingredient.variants[variant].Get();
    const Ref<InventorySlot> source = prototype ? indexer.ItemByPrototype(prototype.Get()) : nullptr;
    // A stack that already lies in this slot must not be dropped onto itself.
    if (source && source != slot)
        screen.DoDropSlotItem(slot, source, true);
}

void CraftLogic::ReturnToInventory(InventoryHUD& screen, const Ref<InventorySlot>& slot)
{
    if (!slot || !slot->GetItem())
        return;
    // What a team mate cannot carry as well stays on the ground, not in the air.
    if (screen.CheckTeammateOverweightEx(slot->GetItem()))
        screen.DropToGround(slot, true);
    else
        screen.DropToBackpack(slot, true);
}

// Swaps one ingredient of the chosen recipe for the variant picked by the player. Does nothing for
// the experiment or for an index outside the recipe, the slots or the variants.
void CraftLogic::OnItemChanged(InventoryHUD& screen, int ingredient, int variant)
{
    if (!_craft || ingredient < 0 || ingredient >= SLOTS_COUNT ||
        ingredient >= static_cast<int>(_craft->ingredients.size()))
        return;
    const CraftProto::Ingredient& wanted = _craft->ingredients[ingredient];
    if (variant < 0 || variant >= static_cast<int>(wanted.variants.size()))
        return;
    StopListening(screen);
    // The old stack leaves first, so the slot is really empty if the picked variant turns out not
    // to be at hand.
    ReturnToInventory(screen, _slots[ingredient]);
    FillSlot(screen, ingredient, wanted, variant);
    Listen(screen);
}

void CraftLogic::ClearCraftSlots(InventoryHUD& screen)
{
    OnCraftChangeStart(screen);
    for (const Ref<InventorySlot>& slot : _slots)
        ReturnToInventory(screen, slot);
    OnCraftChangeStop(screen);
}

// The overload with three arguments does the craft on local copies; this method carries items from
// the slots to it and back. The slots may be null, and a null item stands for an empty one.
void CraftLogic::MakeCraft(InventoryHUD& screen)
{
    using Location = InventorySlot::LocationType;
    constexpr std::array<Location, SLOTS_COUNT> locations{Location::Ingredient1, Location::Ingredient2,
                                                          Location::Ingredient3, Location::Ingredient4};
    Slots slots;
    for (int index = 0; index < SLOTS_COUNT; ++index)
        slots[index] = _slots[index] ? _slots[index]->GetItem() : nullptr;
    const Ref<InventorySlot> made = screen.ResultSlot();
    Shared<Item> result = made ? made->GetItem() : nullptr;
    // An earlier result goes to the backpack through its list, so that the list shows it.
    Inventory earlier;
    // Held until the slots, the result and the backpack all agree again; an inventory change in
    // between would otherwise clear the slots through OnInventoryInvalidated.
    OnCraftChangeStart(screen);
    MakeCraft(slots, result, earlier);
    // A recipe learned by experiment gets its button at once, before the roll's outcome is shown.
    if (const Shared<CraftProto> learned = std::exchange(_learned, nullptr); learned && _crafts)
        AddRecipeItem(screen, learned);
    for (int index = 0; index < SLOTS_COUNT; ++index)
        if (_slots[index])
            _slots[index]->Setup(slots[index], locations[index]);
    if (made)
        made->Setup(result, Location::CraftItem);
    // Iterates over a copy of the list, because Remove changes the original during the loop.
    for (const Shared<Item>& item : std::vector<Shared<Item>>(earlier.GetItems())) {
        earlier.Remove(item);
        screen.DropItemToBackpack(item);
    }
    screen.InvalidateInfo(false);
    OnCraftChangeStop(screen);
    // The chosen recipe takes its next ingredients at once; an experiment keeps what is left in the slots.
    const std::array<int, SLOTS_COUNT> filled = OnCraftItemSelect(screen, _craft, false);
    // For an experiment both sides are null, so the experiment's own button is the one refreshed.
    for (const Ref<CraftItemBtnHUD>& button : _craftItemBtns)
        if (button && button->GetProto() == _craft)
            button->InvalidateInfo(filled);
}

void CraftLogic::SortCraft(int mode, InventoryHUD& screen)
{
    if (screen.CraftInfoPanel && screen.CraftInfoPanel->GetSceneObject().ActiveSelf())
        screen.CraftInfoPanel->GetSceneObject().SetActive(false);
    const auto sortMode = static_cast<Inventory::SortMode>(mode);
    SortCraft(sortMode == Inventory::SortMode::Weight ? "" : Inventory::GetSortTypeName(sortMode));
    // Starts past the entry that LoadCrafts adds first, the experiment, so that a filter does not
    // hide it. Hidden buttons stay in the list and keep their place in the order.
    for (std::size_t index = 1; index < _craftItemBtns.size(); ++index) {
        const Ref<CraftItemBtnHUD>& button = _craftItemBtns[index];
        if (button && button->GetProto())
            button->GetSceneObject().SetActive(IsShown(*button->GetProto()));
    }
    std::stable_sort(
        _craftItemBtns.begin(), _craftItemBtns.end(), [](const Ref<CraftItemBtnHUD>& a, const Ref<CraftItemBtnHUD>& b) {
            return CompareChances(a ? a->GetProto().Get() : nullptr, b ? b->GetProto().Get() : nullptr) < 0;
        });
    // Advances for live buttons alone, so a null entry leaves no gap in the sibling order.
    int place = 0;
    for (const Ref<CraftItemBtnHUD>& button : _craftItemBtns)
        if (button)
            button->GetSceneObject().SetSiblingIndex(place++);
    // The next LoadCrafts then rebuilds the list even without being forced, which undoes this
    // filter and order.
    _invalidateRecipes = true;
}

// A counter and not a flag, because the calls nest: OnCraftItemSelect raises it to 1,
// ClearCraftSlots to 2 and back to 1, and Listen to 0. With a flag the inner stop would end the
// protection too early. Each start needs its stop.
void CraftLogic::OnCraftChangeStart(InventoryHUD&)
{
    ++_changing;
}

void CraftLogic::OnCraftChangeStop(InventoryHUD&)
{
    // Kept at 0 or above, so a stop without a start cannot cancel out a later start.
    _changing = std::max(_changing - 1, 0);
}

// Works on _changing and leaves _listening alone; that one is switched by LoadCrafts, Enable and
// Disable.
void CraftLogic::Listen(InventoryHUD& screen)
{
    OnCraftChangeStop(screen);
}

void CraftLogic::StopListening(InventoryHUD& screen)
{
    OnCraftChangeStart(screen);
}

void CraftLogic::Enable(InventoryHUD&)
{
    _listening = true;
}

// Dropping _crafts makes the next forced LoadCrafts read the recipes again. The slots and zones
// from Init are kept, so the page can be used again without a new Init.
void CraftLogic::Disable(InventoryHUD& screen)
{
    _listening = false;
    _crafts.reset();
    _craft = nullptr;
    DestroyRecipeButtons();
    PutInfoPanelBack(screen);
}

// Lets go of the references without destroying the objects behind them; removing the buttons
// themselves is up to Disable, which needs _craftItemBtns still filled.
void CraftLogic::Destroy(InventoryHUD&)
{
    _filters.clear();
    _craftItemBtns.clear();
    _slots = {};
    _dropZones = {};
    _ingredient1 = _ingredient2 = _ingredient3 = _ingredient4 = _craftItem = nullptr;
    _craftChance = nullptr;
}

// An inventory change from elsewhere sends the ingredients back. Changes caused by this class
// arrive with _changing above 0 and are ignored, including those of the clearing itself.
void CraftLogic::OnInventoryInvalidated(InventoryHUD& screen, bool)
{
    if (!_listening || _changing > 0)
        return;
    ClearCraftSlots(screen);
}

// Open for the experiment alone, where the player lays out the ingredients; with a chosen recipe
// the slots are filled by FillSlot.
void CraftLogic::SetManualDrops(bool allowed)
{
    for (const Ref<InventoryDropZone>& zone : _dropZones)
        if (zone)
            zone->SetEnabled(allowed);
}

} // namespace Zelk
