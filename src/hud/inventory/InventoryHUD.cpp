/*
 * Runs the inventory screen from opening to closing: it fills the backpack, equipment and ground
 * lists for the chosen member, routes drops to their handlers, and undoes its own effects at the
 * end. Lying items are copied into a temporary ground inventory on opening, and the level is
 * brought into line with it on closing. That inventory also serves as the sign that the screen is
 * open. Close, Deactivate and OnDisable share Cleanup, which has to run before the slots and lists
 * are dropped; Close alone charges action points.
 */
#include "hud/inventory/InventoryHUD.h"

#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/craft/CraftWidgets.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/ItemInfoHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/SlotSelectionManager.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "rules/character/Character.h"
#include "rules/crafting/CraftLogic.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/MemoHUD.h"

namespace Zelk {

namespace {

using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;
using Location = InventorySlot::LocationType;

/// What opening the screen reserves of the player's action points, and what closing it charges.
constexpr int ScreenAP = 4;
/// World units around the member within which lying items are listed.
constexpr float GroundRadius = 4;
/// Every layer but the one that rays ignore.
constexpr std::uint32_t GroundLayers = ~(1u << 2);
// Stays on an item once it has been listed from the ground, so that its money check is not run
// again when the screen is opened a second time.
constexpr std::string_view LootedKey = "__LOOTED";
// Scroll speed below which the backpack list counts as standing still; waiting for an exact zero
// would keep the popups away while the list creeps to a halt.
constexpr float ScrollRest = 0.01f;

// Keeps the place the slot already has, which suits cleaning up; the overload below also assigns
// the place, which suits opening.
void EmptySlot(const Ref<InventoryDropZone>& zone)
{
    if (const Ref<InventorySlot> slot = SlotOf(zone))
        slot->Setup(nullptr, slot->Location());
}

void EmptySlot(const Ref<InventoryDropZone>& zone, Location location)
{
    if (const Ref<InventorySlot> slot = SlotOf(zone))
        slot->Setup(nullptr, location);
}

/// At the player's feet; a thing with no look of its own cannot lie in the level, so the player keeps it.
void PutDown(CharacterComponent& player, const Shared<Item>& item)
{
    const Shared<ItemProto> proto = item->Prototype();
    if (proto && proto->Template()) {
        player.DropItem(item);
        return;
    }
    if (const Shared<Character> character = player.GetCharacter())
        character->GetInventory().Add(item, false);
}

// Touches the image only when its state really changes, so callers may ask for the same state
// repeatedly.
void SetImageEnabled(const Ref<engine::Image>& image, bool enabled)
{
    if (image && image->Enabled() != enabled)
        image->SetEnabled(enabled);
}

} // namespace

// The cell is looked for on the zone's own object. Both a zone that is not set and a zone without
// a cell give null, so every caller checks the result before using it.
Ref<InventorySlot> SlotOf(const Ref<InventoryDropZone>& zone)
{
    return zone ? zone->GetComponent<InventorySlot>() : nullptr;
}

void InventoryHUD::Describe(engine::Type<InventoryHUD>& type)
{
    type.Extends<BaseTeamHUD>()
        .Field("Backpack", &InventoryHUD::Backpack)
        .Field("Ground", &InventoryHUD::Ground)
        .Field("MainItem", &InventoryHUD::MainItem)
        .Field("SecondItem", &InventoryHUD::SecondItem)
        .Field("BackpackZone", &InventoryHUD::BackpackZone)
        .Field("GroundZone", &InventoryHUD::GroundZone)
        .Field("RucksackItem", &InventoryHUD::RucksackItem)
        .Field("CapItem", &InventoryHUD::CapItem)
        .Field("ArmorItem", &InventoryHUD::ArmorItem)
        .Field("MaskItem", &InventoryHUD::MaskItem)
        .Field("ConsumeZone", &InventoryHUD::ConsumeZone)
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
        .Field("PlyerTab", &InventoryHUD::PlyerTab)
        .Field("CraftTab", &InventoryHUD::CraftTab)
        .Field("_soundOpen", &InventoryHUD::_soundOpen)
        .Field("_sondClose", &InventoryHUD::_sondClose)
        .Field("_avatarHighlightImage", &InventoryHUD::_avatarHighlightImage)
        .Field("_defaultImage", &InventoryHUD::_defaultImage)
        .Field("_successImage", &InventoryHUD::_successImage)
        .Field("_failureImage", &InventoryHUD::_failureImage)
        .Field("delayTime", &InventoryHUD::delayTime)
        .Field("_teammateTabs", &InventoryHUD::_teammateTabs)
        .Field("PlayerInfoL", &InventoryHUD::PlayerInfoL)
        .Field("PlayerInfoLZh", &InventoryHUD::PlayerInfoLZh)
        .Field("PlayerInfoR", &InventoryHUD::PlayerInfoR)
        .Field("PlayerInfoW", &InventoryHUD::PlayerInfoW)
        .Field("PanelInfoWL", &InventoryHUD::PanelInfoWL)
        .Field("PanelInfoWR", &InventoryHUD::PanelInfoWR)
        .Field("PlayerInfoB", &InventoryHUD::PlayerInfoB)
        .Field("CapItemInfo", &InventoryHUD::CapItemInfo)
        .Field("MaskItemInfo", &InventoryHUD::MaskItemInfo)
        .Field("ArmorItemInfo", &InventoryHUD::ArmorItemInfo)
        .Field("RucksackItemInfo", &InventoryHUD::RucksackItemInfo)
        .Field("ArmorText", &InventoryHUD::ArmorText)
        .Field("MaskText", &InventoryHUD::MaskText)
        .Field("RucksackText", &InventoryHUD::RucksackText)
        .Field("CapText", &InventoryHUD::CapText)
        .Field("PlayerRadiation", &InventoryHUD::PlayerRadiation)
        .Field("PlayerToxic", &InventoryHUD::PlayerToxic)
        .Field("PlayerHunger", &InventoryHUD::PlayerHunger)
        .Operation("Close", &InventoryHUD::Close)
        .Operation("InvalidateCharacter", &InventoryHUD::InvalidateCharacter)
        .Operation("Sort", &InventoryHUD::Sort)
        .Operation("SortRight", &InventoryHUD::SortRight)
        .Operation("ResetSort", &InventoryHUD::ResetSort)
        .Operation("ShowPlayer", &InventoryHUD::ShowPlayer)
        .Operation("OnPlayerTab", &InventoryHUD::OnPlayerTab);
    DescribeCraft(type);
}

InventoryHUD::InventoryHUD() : _craftLogic(std::make_unique<CraftLogic>()) {}

InventoryHUD::~InventoryHUD() = default;

void InventoryHUD::OnCreate()
{
    // The moves tell the two lists apart by their cells' places, so the screen fixes them whatever the layout says.
    if (Backpack)
        Backpack->Location = Location::Backpack;
    if (Ground)
        Ground->Location = Location::BackpackSecond;
    ConnectSlotTexts();
    InitCraft();
}

void InventoryHUD::Start()
{
    BindZones();
    if (Backpack)
        _scrollRect = Backpack->Scroll;
}

void InventoryHUD::OnDisable()
{
    // Taken away by someone else than Close or Deactivate (its object or the HUD switched off): nothing it holds may
    // stay behind, and nothing it set may stay set.
    if (_groundInventory) {
        // Close and Deactivate run Cleanup before they switch the object off, and that takes
        // _groundInventory away. The usual ways of closing therefore do not get this far, and
        // nothing is undone twice.
        UndoOpening();
        GiveBackCanvasAndBlur();
    }
}

void InventoryHUD::OnDestroy()
{
    DisconnectSlotTexts();
    UnbindZones();
    _craftLogic->Destroy(*this);
}

void InventoryHUD::BindZones()
{
    using Handler = void (InventoryHUD::*)(const Ref<InventorySlot>&);
    // The table holds pointers to the zone fields and not copies, and lives only for this call. A
    // zone the layout leaves unset is skipped below, so a layout may do without some of them.
    const std::pair<const Ref<InventoryDropZone>*, Handler> bindings[] = {
        {&MainItem, &InventoryHUD::OnDropMainItem},
        {&SecondItem, &InventoryHUD::OnDropSecondItem},
        {&BackpackZone, &InventoryHUD::OnDropBackpack},
        {&GroundZone, &InventoryHUD::OnDropGround},
        {&RucksackItem, &InventoryHUD::OnDropRucksackItem},
        {&ArmorItem, &InventoryHUD::OnDropArmorItem},
        {&CapItem, &InventoryHUD::OnDropCapItem},
        {&MaskItem, &InventoryHUD::OnDropMaskItem},
        {&ConsumeZone, &InventoryHUD::OnDropConsumable},
        {&Ingredient1, &InventoryHUD::OnDropIngredient1Item},
        {&Ingredient2, &InventoryHUD::OnDropIngredient2Item},
        {&Ingredient3, &InventoryHUD::OnDropIngredient3Item},
        {&Ingredient4, &InventoryHUD::OnDropIngredient4Item},
        {&CraftItem, &InventoryHUD::OnDropCraftItem},
    };
    for (const auto& [zone, handler] : bindings) {
        if (*zone)
            (*zone)->OnDrop.Add(this, handler);
    }
    // The crafted item's cell is also listened to for being dragged away, apart from the drop zone
    // around it.
    if (const Ref<InventorySlot> made = ResultSlot())
        made->OnItemDragged.Add(this, &InventoryHUD::OnCraftItemDragged);
    if (_teammateTabs)
        _teammateTabs->tabActionItemDrop.Add(this, &InventoryHUD::OnTeammateTabItemDrop);
}

void InventoryHUD::UnbindZones()
{
    if (ConsumeZone)
        ConsumeZone->OnDrop.Remove(this, &InventoryHUD::OnDropConsumable);
}

bool InventoryHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

void InventoryHUD::Show(CharacterComponent& character)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Both conditions are needed: an object that is merely active, but has no ground inventory,
    // has not been through the opening below and still has to go through it.
    if (IsShown() && _groundInventory) {
        // Asked again while open (a dialog handing over a team mate): show that member, and push nothing twice.
        CharacterSelectorHUD::SetCharacter(Ref<CharacterComponent>(&character));
        LoadInventory();
        return;
    }
    // Barter goes first, so that its closing cannot undo the blur, canvas and multi-touch settings
    // made for this screen afterwards.
    if (hud && hud->Barter() && hud->Barter()->IsShown())
        hud->Barter()->Close();
    OnShow();
    GetSceneObject().SetActive(true);
    if (hud) {
        hud->SetBlur(true, nullptr, true);
        hud->GetCanvasesStackedSwitcher().Push(Kind::UI);
        // Remembers that a canvas is owed to the switcher. Without a HUD nothing is pushed, and
        // the flag stays false so that nothing is popped later.
        _canvasPushed = true;
    }
    if (PlyerTab)
        PlyerTab->SetIsOn(true);
    // The choice must be made before the next steps: LoadInventory and FindItemsOnGround both ask
    // CurrentCharacter, and would otherwise list the things of, and around, the member chosen
    // earlier.
    CharacterSelectorHUD::SetCharacter(Ref<CharacterComponent>(&character));
    LoadInventory();
    Inventory& ground = FindItemsOnGround();
    if (Ground)
        Ground->Show(ground);
    // The craft cells start empty and are told their places here, because LoadInventory sets up
    // only the equipment cells.
    EmptySlot(Ingredient1, Location::Ingredient1);
    EmptySlot(Ingredient2, Location::Ingredient2);
    EmptySlot(Ingredient3, Location::Ingredient3);
    EmptySlot(Ingredient4, Location::Ingredient4);
    EmptySlot(CraftItem, Location::CraftItem);
    if (hud)
        hud->PlayUISound(_soundOpen);
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnInvetoryOpen();
}

void InventoryHUD::Close()
{
    // Scripts and other screens close the inventory whether or not it is open; a screen that is not open costs
    // nothing.
    if (!IsShown() && !_groundInventory)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    OnClose();
    if (hud)
        hud->PlayUISound(_sondClose);
    // Comes before the object is switched off below, so that OnDisable finds no ground inventory
    // and leaves the work alone.
    Cleanup();
    if (const Ref<Game>& game = Game::World()) {
        if (const Ref<PlayerControl> player = game->Player()) {
            // The reservation is lifted before the points are charged, so the cost is not both
            // held back and taken. A player with 10 points is set to 6. The player pays even when
            // a team mate is being shown.
            player->LockAP = 0;
            if (const Ref<CharacterComponent> character = player->GetCharacterComponent()) {
                if (const Shared<Character> record = character->GetCharacter())
                    record->SetAP(record->AP() - ScreenAP);
            }
        }
    }
    SetImageEnabled(_successImage, false);
    SetImageEnabled(_failureImage, false);
    if (hud)
        hud->HideItemSlotInfo();
    if (IsShown())
        GetSceneObject().SetActive(false);
    GiveBackCanvasAndBlur();
}

void InventoryHUD::GiveBackCanvasAndBlur()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    // The flag is cleared in the same step as it is read, so a second call pops nothing; a second
    // pop could take a canvas that another screen has pushed.
    if (std::exchange(_canvasPushed, false))
        hud->GetCanvasesStackedSwitcher().Pop(Kind::UI);
    hud->SetBlur(false, nullptr, true);
}

// A delayed hide only leaves a request. Update carries it out in a later frame, once no item is
// being dragged, the memo is closed and the HUD is not in a wait state. Without the delay the
// screen closes at once, with the usual charge.
void InventoryHUD::Hide(bool delayed)
{
    if (!IsShown())
        return;
    if (delayed)
        _requestHide = true;
    else
        Close();
}

// Closes without the charge and without the closing sound, for callers that take the screen away
// rather than a player who leaves it.
void InventoryHUD::Deactivate()
{
    if (!IsShown())
        return;
    UndoOpening();
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->HideItemSlotInfo();
    GetSceneObject().SetActive(false);
    // A dialog, a trade or a film that takes the screen away pushes canvases of its own over ours; what opening
    // pushed and blurred is given back here, or it would stay under theirs. A loading screen that has already taken
    // the blur away finds nothing left to do.
    GiveBackCanvasAndBlur();
}

void InventoryHUD::UndoOpening()
{
    Cleanup();
    // Opening turned multi-touch off and the HUD's command reserved points; a close without a charge still gives
    // both back.
    OnClose();
    if (const Ref<Game>& game = Game::World()) {
        if (const Ref<PlayerControl> player = game->Player())
            player->LockAP = 0;
    }
}

// Reached from the gamepad stepping in LateUpdate as well as from the layout. It reloads the
// member's own things, while the ground list stays as it was found on opening, even if the new
// member stands elsewhere.
void InventoryHUD::InvalidateCharacter()
{
    LoadInventory();
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().SelectFirstItem(true);
}

void InventoryHUD::LoadInventory()
{
    InvalidateBackpack();
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    if (character) {
        // Pairs each zone with the item worn there and the place its cell stands for. Empty
        // equipment is passed on as null like the rest, so that an item of the member shown before
        // does not linger in the cell.
        const std::pair<const Ref<InventoryDropZone>*, std::pair<Shared<Item>, Location>> equipment[] = {
            {&MainItem, {character->MainItem[0], Location::MainItem}},
            {&SecondItem, {character->MainItem[1], Location::SecondItem}},
            {&RucksackItem, {Shared<Item>(character->Rucksack), Location::RucksackItem}},
            {&ArmorItem, {Shared<Item>(character->Armor), Location::ArmorItem}},
            {&CapItem, {Shared<Item>(character->Cap), Location::CapItem}},
            {&MaskItem, {Shared<Item>(character->Mask), Location::MaskItem}},
        };
        for (const auto& [zone, binding] : equipment) {
            if (const Ref<InventorySlot> slot = SlotOf(*zone))
                slot->Setup(binding.first, binding.second);
        }
    }
    InvalidateInfo(false);
    // The selector is needed only where cells are chosen without a pointer. It is rebuilt on every
    // load because its entries depend on the cells just filled.
    if (InputManager::inputType != InputType::KeyMouse)
        SetupSelector();
}

void InventoryHUD::InvalidateBackpack()
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    if (Backpack && character)
        Backpack->Show(character->GetInventory());
}

// Builds two lists in step: _itemsOnGround remembers the components in the level, _groundInventory
// holds their items for the screen. WriteGroundBack later compares the two, so an item must enter
// both or neither. Nothing is removed from the level here. With no member to search around, the
// result is an empty inventory, which still marks the screen as open.
Inventory& InventoryHUD::FindItemsOnGround()
{
    _groundInventory = std::make_unique<Inventory>();
    const Ref<CharacterComponent> member = CurrentCharacter();
    if (!member)
        return *_groundInventory;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> finder = player ? player->GetCharacter() : nullptr;
    std::span<const Ref<engine::Collider>> colliders;
    const int count =
        Game::PhysicsOverlapSphereNonAlloc(member->GetTransform().Position(), GroundRadius, colliders, GroundLayers);
    std::vector<Ref<ItemComponent>> taken;
    // Bounded by the span as well as by the count, so a count larger than the buffer handed back
    // cannot lead past its end.
    for (int i = 0; i < count && i < static_cast<int>(colliders.size()); ++i) {
        const Ref<engine::Collider>& collider = colliders[static_cast<std::size_t>(i)];
        const Ref<ItemComponent> component = collider ? collider->GetComponent<ItemComponent>() : nullptr;
        const Shared<Item> item = component ? component->item() : nullptr;
        if (!item)
            continue;
        // An item that names a fraction is left out when CanSteal answers true for the member
        // shown; an item without one is listed without asking.
        if (!item->fraction.empty() && member->CanSteal(item->fraction))
            continue;
        // One object can have several colliders inside the sphere and would come up once for each;
        // listing it twice would show the same item in two rows.
        if (std::ranges::find(taken, component) != taken.end())
            continue;
        taken.push_back(component);
        // The key is set before the check and stays on the item, so its money is checked once
        // however often it is listed. The result is credited to the player's record, whoever is
        // doing the looking.
        if (!item->HasKey(LootedKey)) {
            item->AddKey(LootedKey);
            if (finder)
                finder->results().CheckMoney(*item);
        }
        _itemsOnGround.push_back(component);
        _groundInventory->Add(item, false);
    }
    return *_groundInventory;
}

void InventoryHUD::SetupSelector()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    SlotSelectionManager& selector = game->slotSelector();
    // Cleared first because this runs on every load, and the cells would otherwise be entered
    // again each time.
    selector.Clear();
    selector.AddLeft(Backpack);
    // Only the cells of the view in use are entered, so that the gamepad cannot land on equipment
    // while crafting, or on ingredients while the player view is up. The backpack and the ground
    // list are offered in both.
    if (InCraftMode()) {
        selector.AddLeft(std::vector<Ref<InventorySlot>>{SlotOf(Ingredient1), SlotOf(Ingredient2), SlotOf(Ingredient3),
                                                         SlotOf(Ingredient4), SlotOf(CraftItem)});
    } else {
        selector.AddLeft(SlotOf(MainItem));
        selector.AddLeft(SlotOf(SecondItem));
        selector.AddLeft(std::vector<Ref<InventorySlot>>{SlotOf(CapItem), SlotOf(MaskItem), SlotOf(ArmorItem),
                                                         SlotOf(RucksackItem)});
    }
    selector.AddLeft(Ground);
    selector.SelectFirstItem(true);
}

// The mode does not decide the order: the inventory itself is always put in order of weight, and
// the mode then picks which type of item the list shows. The list is shown again in between, so
// that the filter works on the new order.
void InventoryHUD::Sort(int mode)
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    if (!character || !Backpack)
        return;
    character->GetInventory().Sort(Inventory::SortMode::Weight);
    Backpack->Show(character->GetInventory());
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().SelectFirstItem(false);
    FilterItems(*Backpack, mode);
}

// The same for the ground list. It exists only between opening and cleaning up, so a call outside
// that time does nothing.
void InventoryHUD::SortRight(int mode)
{
    if (!_groundInventory || !Ground)
        return;
    _groundInventory->Sort(Inventory::SortMode::Weight);
    Ground->Show(*_groundInventory);
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().SelectFirstItem(false);
    FilterItems(*Ground, mode);
}

// Puts the backpack in order of weight again and, unlike Sort, drops the filters instead of
// setting one.
void InventoryHUD::ResetSort()
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    if (!character || !Backpack)
        return;
    character->GetInventory().Sort(Inventory::SortMode::Weight);
    Backpack->Show(character->GetInventory());
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().SelectFirstItem(false);
    Backpack->ResetFilters();
}

// The number arrives as a plain int, so one that names no mode is turned away before it is used
// for a type name. The answer is taken from the list after the call, and tells whether that filter
// is now on.
bool InventoryHUD::FilterItems(BackpackHUD& list, int kind)
{
    const auto mode = static_cast<Inventory::SortMode>(kind);
    if (!engine::IsDefined(mode))
        return false;
    const std::string typeName(Inventory::GetSortTypeName(mode));
    list.FilterItemsByTypeName(typeName);
    return list.HasFilter(typeName);
}

void InventoryHUD::ShowPlayer()
{
    if (PlayerView)
        PlayerView->SetActive(true);
    // Comes after the view is switched on, so the figures are refreshed in a panel that is already
    // active.
    InvalidateInfo(true);
    if (CraftInfoPanel)
        CraftInfoPanel->GetSceneObject().SetActive(false);
    if (CraftView)
        CraftView->SetActive(false);
}

// A toggle reports being switched off too; acting on that would bring the player view back just as
// another tab takes over.
void InventoryHUD::OnPlayerTab(bool on)
{
    if (on)
        ShowPlayer();
}

void InventoryHUD::SetAvatarHighlight(bool enabled)
{
    SetImageEnabled(_avatarHighlightImage, enabled);
}

void InventoryHUD::ShowItemDescToLog(const Shared<Entity>& item)
{
    const Ref<Game>& game = Game::World();
    if (!item || !item->Prototype() || !game)
        return;
    game->Log(item->Prototype()->Description(), true);
}

void InventoryHUD::Cleanup()
{
    // Must come first: the craft cells still hold their items here, and CleanupSlots empties the
    // cells without giving anything back. It also needs the chosen member, who is to receive the
    // items.
    ReturnCraftItems();
    CloseCraft();
    CleanupSlots();
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().Clear();
    DismissCountDialog();
    _requestHide = false;
    // A list closed while it still moved would leave the popups forbidden for every other screen.
    if (_isScrolling)
        AllowItemInfo(true);
}

void InventoryHUD::ReturnCraftItems()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    bool announce = false;
    for (const Ref<InventoryDropZone>* zone : {&CraftItem, &Ingredient1, &Ingredient2, &Ingredient3, &Ingredient4}) {
        const Ref<InventorySlot> slot = SlotOf(*zone);
        const Shared<Item> item = slot ? slot->GetItem() : nullptr;
        if (!item)
            continue;
        // Once a team mate cannot take an item, the player is selected for it and for all that
        // follow, and the warning is not repeated. If a team mate has room for 3 and two
        // ingredients weigh 2 each, the first stays with the team mate; the second would make 4,
        // so it goes to the player and is announced.
        if (!announce && CheckTeammateOverweight(item)) {
            CharacterSelectorHUD::Reset();
            announce = true;
        }
        if (announce && hud)
            hud->NotifyPlayerItemAdded(*item);
        DropItemToBackpack(item);
        // Emptied straight after the hand-over, so that a second pass finds nothing here to return
        // again.
        slot->Setup(nullptr, slot->Location());
    }
}

void InventoryHUD::CleanupSlots()
{
    for (const Ref<InventoryDropZone>* zone : {&MainItem, &SecondItem, &RucksackItem, &ArmorItem, &CapItem, &MaskItem,
                                               &Ingredient1, &Ingredient2, &Ingredient3, &Ingredient4, &CraftItem})
        EmptySlot(*zone);
    if (Backpack)
        Backpack->Clear();
    if (Ground)
        Ground->Clear();
    // Last, since the cells and lists on the screen should no longer show items that are about to
    // be put down or whose objects are removed.
    WriteGroundBack();
}

// Brings the level into line with the ground list. Say A and B were lying there, A was taken and C
// was laid down: the list holds B and C. B is matched and struck from _itemsOnGround, C is put
// down by the player, and A, the one entry left over, has its object removed.
void InventoryHUD::WriteGroundBack()
{
    if (!_groundInventory)
        return;
    // The list is taken first: dropping may touch the inventory that is being walked.
    const std::unique_ptr<Inventory> ground = std::move(_groundInventory);
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const std::vector<Shared<Item>> items = ground->GetItems();
    for (const Shared<Item>& item : items) {
        // Compared by identity and not by kind, so two separate items of the same sort are not
        // mistaken for each other.
        const auto lying = std::ranges::find_if(_itemsOnGround, [&item](const Ref<ItemComponent>& component) {
            return component && component->item() == item;
        });
        if (lying != _itemsOnGround.end()) {
            item->SetCount(item->Count());
            _itemsOnGround.erase(lying);
        } else if (player) {
            PutDown(*player, item);
        }
    }
    ground->Clear();
    // What is still here was lying on the ground at opening and is no longer in the list. Only its
    // object in the level goes; the item is shared and lives on with whoever took it.
    for (const Ref<ItemComponent>& component : _itemsOnGround) {
        if (component)
            engine::Destroy(Ref<engine::Object>(&component->GetSceneObject()));
    }
    _itemsOnGround.clear();
}

// The dialog belongs to the HUD and would stay open after this screen, asking for a count of items
// whose cells have just been emptied.
void InventoryHUD::DismissCountDialog() const
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->moveItem && hud->moveItem->IsShown())
        hud->moveItem->Dismiss();
}

void InventoryHUD::Update()
{
    InvalidateCharacterConditions();
    // The flag is tested first, so the clothes are looked at only after a change. When
    // InvalidateClothes answers true the screen closes, and the return keeps the rest of the frame
    // from working on a closed screen.
    if (_invalidateClothes && InvalidateClothes()) {
        Close();
        return;
    }
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // A pending hide is not lost while the HUD waits; the request stays set and is looked at again
    // in the next frame.
    if (hud && hud->HasWaitState())
        return;
    const bool dragging = hud && hud->ItemDragging();
    const bool reading = hud && hud->Memo() && hud->Memo()->IsShown();
    // Closing in the middle of a drag would empty the cell the item came from, so the request
    // waits until the item is let go.
    if (!dragging && !reading && _requestHide) {
        Close();
        _requestHide = false;
    }
    FollowBackpackScroll();
}

// Calls AllowItemInfo only when the state changes, not in each frame. With speeds of 3, -0.5 and
// 0.005, the first forbids the popups, the second changes nothing because its size is still above
// ScrollRest, and the third allows them again.
void InventoryHUD::FollowBackpackScroll()
{
    if (!_scrollRect)
        return;
    const float velocity = _scrollRect->Velocity().y;
    if (velocity != 0 && !_isScrolling)
        AllowItemInfo(false);
    else if (_isScrolling && std::abs(velocity) < ScrollRest)
        AllowItemInfo(true);
}

void InventoryHUD::AllowItemInfo(bool allowed)
{
    // Popups over a list that is moving would jump from row to row under the finger.
    _isScrolling = !allowed;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD(); hud && hud->itemInfo)
        hud->itemInfo->CanShow(allowed);
}

} // namespace Zelk
