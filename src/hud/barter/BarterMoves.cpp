/*
 * Carries items between a list and the offer box of its side, to other party members, and out of
 * weapons being unloaded. A drop handler accepts only cells of the partner list and hands them to
 * DropToBackpack, which checks them, asks the current state and parks the move in _pendingMove.
 * OnCountChosen takes it up, at once or when the count dialog answers, and MovedItem changes
 * inventories and cells together. Taking everything skips the dialog and the parking, but still
 * asks the state about the stacks one by one.
 */
#include "hud/barter/BarterHUD.h"

#include "engine/core/Log.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "hud/barter/BarterStates.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// Compares prototypes by identity, not by class or name. Without a running game or a money
// prototype nothing counts as money, and the dialog then keeps the count it set itself.
bool IsMoneyStack(const Item& item)
{
    const Ref<Game>& game = Game::World();
    const Shared<ItemProto> money = game ? game->m_MoneyProto.Get() : nullptr;
    return money && item.Prototype() == money;
}

// Looks at the cells, not at the inventory behind them, so it has to be asked after a move has
// added and removed its cells. A missing list counts as empty.
bool OfferListShowsItems(const Ref<BackpackHUD>& list)
{
    return list && !list->GetAllSlots().empty();
}

void RaiseTakeItem(const std::string& ownerName, const Shared<Item>& item)
{
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnTakeItem(ownerName, item);
}

} // namespace

// ----- The four drop handlers: each takes cells of one list to the other list of its side

void BarterHUD::OnDropLeftZone(const Ref<InventorySlot>& slot)
{
    OnDropLeftZone(slot, 0, true);
}

void BarterHUD::OnDropLeftTradeZone(const Ref<InventorySlot>& slot)
{
    OnDropLeftTradeZone(slot, 0, true);
}

void BarterHUD::OnDropRightZone(const Ref<InventorySlot>& slot)
{
    OnDropRightZone(slot, 0, true);
}

void BarterHUD::OnDropRightTradeZone(const Ref<InventorySlot>& slot)
{
    OnDropRightTradeZone(slot, 0, true);
}

// A cell from anywhere but the left offer box is ignored, so one from the right side dropped here
// stays where it is. The other three handlers pair up the same way: Backpack with BackpackTrade,
// BackpackSecond with BackpackTradeSecond.
void BarterHUD::OnDropLeftZone(const Ref<InventorySlot>& slot, int, bool showDialog)
{
    if (slot && slot->Location() == InventorySlot::LocationType::BackpackTrade)
        DropToBackpack(LeftBackpack, LeftTradeBackpack, _leftInventory, _leftTradeInventory.get(), slot,
                       DropLocation::LeftTradeBackpack, showDialog);
}

void BarterHUD::OnDropLeftTradeZone(const Ref<InventorySlot>& slot, int, bool showDialog)
{
    if (slot && slot->Location() == InventorySlot::LocationType::Backpack)
        DropToBackpack(LeftTradeBackpack, LeftBackpack, _leftTradeInventory.get(), _leftInventory, slot,
                       DropLocation::LeftBackpack, showDialog);
}

void BarterHUD::OnDropRightZone(const Ref<InventorySlot>& slot, int, bool showDialog)
{
    if (slot && slot->Location() == InventorySlot::LocationType::BackpackTradeSecond)
        DropToBackpack(RightBackpack, RightTradeBackpack, _rightInventory, _rightTradeInventory.get(), slot,
                       DropLocation::RightTradeBackpack, showDialog);
}

void BarterHUD::OnDropRightTradeZone(const Ref<InventorySlot>& slot, int, bool showDialog)
{
    if (slot && slot->Location() == InventorySlot::LocationType::BackpackSecond)
        DropToBackpack(RightTradeBackpack, RightBackpack, _rightTradeInventory.get(), _rightInventory, slot,
                       DropLocation::RightBackpack, showDialog);
}

// All refusals come before _pendingMove is written, so a refused drop parks nothing and opens no
// dialog. The inventories are not touched here; that waits for OnCountChosen.
void BarterHUD::DropToBackpack(const Ref<BackpackHUD>& destination, const Ref<BackpackHUD>& source, Inventory* to,
                               Inventory* from, const Ref<InventorySlot>& slot, DropLocation location, bool showDialog)
{
    if (!_shown || !destination || !source || !to || !from || !slot)
        return;
    const Shared<Item> item = slot->GetItem();
    if (!item || slot->Location() == destination->Location || item->Count() < 1)
        return;
    // Only a return to the left list is checked for weight here. The check gets the whole stack,
    // since no count has been chosen yet.
    if (destination->Location == InventorySlot::LocationType::Backpack && CheckTeammateOverweight(item))
        return;
    // The mode has the last word: false from its state ends the drop. With no current state
    // nothing objects.
    const BarterPocketState* const state = CurrentState();
    if (state && !state->onDropToBackpack(slot, destination, *_data, *this))
        return;

    // Has to be stored before the dialog opens or OnCountChosen runs, because that callback
    // receives nothing but a number. The showing is stored too: a move parked in showing 3 and
    // answered in showing 4 is discarded.
    _pendingMove = PendingMove{destination, source, to, from, slot, _showing};
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<MoveItemHUD> dialog = hud ? hud->moveItem : nullptr;
    if (!showDialog || !dialog) {
        // With nobody to ask, the whole stack goes: a stack of 12 is answered with 12, through the
        // same path as a dialog's answer.
        OnCountChosen(item->Count());
        return;
    }
    dialog->Show(item, true, item->Count(), MoveItemHUD::MoveItemFunction(this, &BarterHUD::OnCountChosen), nullptr);
    // Money starts at what balances the offers; the dialog has just set its own count.
    if (IsMoneyStack(*item) && dialog->IsShown()) {
        const auto [characterCost, dealerCost] = OfferTotals();
        dialog->SetPriceDifference(static_cast<float>(characterCost), static_cast<float>(dealerCost), location);
    }
}

void BarterHUD::OnCountChosen(int count)
{
    // The answer may come after the screen closed or opened anew, or after the cell's item went elsewhere: the move
    // then no longer stands, and making it would put the item where nobody looks.
    const std::optional<PendingMove> move = std::exchange(_pendingMove, std::nullopt);
    // The exchange above has already emptied _pendingMove, so one drop leads to at most one move;
    // a second answer finds nothing and ends here.
    if (!move || !_shown || move->showing != _showing || !move->slot || !move->destination || !move->source)
        return;
    const Shared<Item> item = move->slot->GetItem();
    // The very same item object must still lie in the source inventory; an equal item of the same
    // kind does not do. A count of zero or less cancels the move.
    if (!item || !move->from->ContainsByRef(item) || count < 1)
        return;
    MovedItem(*move->destination, *move->source, *move->to, *move->from, move->slot, count);
    Invalidate();
    AfterMove(*move->destination);
}

// Sets the buttons from the cells as they now stand, so it runs after MovedItem. While looting,
// anything put back into the pocket's list brings the take-all button up, and an empty pocket list
// hides it; otherwise the button stays as it was.
void BarterHUD::AfterMove(const BackpackHUD& destination)
{
    const bool offered = OfferListShowsItems(LeftTradeBackpack) || OfferListShowsItems(RightTradeBackpack);
    if (_mode == Mode::Pocket) {
        if (destination.Location == InventorySlot::LocationType::BackpackSecond)
            ShowTakeAllButton(true);
        if (!OfferListShowsItems(RightBackpack))
            ShowTakeAllButton(false);
        SetTradeButtonKey(offered ? "commonbutton.done" : "commonbutton.close2");
    } else if (_mode == Mode::Barter) {
        SetTradeButtonKey(offered ? "bartermenu.trade" : "commonbutton.close2");
    }
}

// Moves `count` units, capped at the stack's size, so asking for 15 of 10 moves the whole stack. A
// whole stack travels as the same object and its cell goes; a part becomes a clone and the old
// cell stays.
void BarterHUD::MovedItem(BackpackHUD& destination, BackpackHUD& source, Inventory& to, Inventory& from,
                          const Ref<InventorySlot>& slot, int count)
{
    const Shared<Item> item = slot->GetItem();
    const auto* const pocket = _mode == Mode::Pocket ? dynamic_cast<const PocketData*>(_data.get()) : nullptr;
    count = std::min(count, item->Count());
    if (count == item->Count()) {
        // The local `item` keeps the object alive between leaving one inventory and entering the
        // other.
        from.Remove(item);
        if (pocket)
            PocketState::MarkTaken(*item, source.Location, *pocket);
        DropItemToBackpack(destination, to, item);
        source.RemoveSlot(slot);
        return;
    }
    const Shared<Item> part = Entity::Clone(item).As<Item>();
    if (!part) {
        Log::Error("{}: a part of {} could not be split off", GetSceneObject().Path(), item->ClassName());
        return;
    }
    // Taking 3 from a stack of 10 leaves the clone with 3 and the original with 7, so the total is
    // unchanged. The counts are set only once the clone exists; a failed clone leaves the stack
    // whole.
    part->SetCount(count);
    item->SetCount(item->Count() - count);
    // The count changed on the item itself, not through the inventory, so the inventory has to be
    // told that its weight is out of date.
    from.InvalidateWeight();
    InvalidateCostSlot(slot);
    // Only the part that moves is taken; the rest of the stack stays as it was.
    if (pocket)
        PocketState::MarkTaken(*part, source.Location, *pocket);
    DropItemToBackpack(destination, to, part);
}

// Puts an item into an inventory and its list, merging where it can. The caller must already have
// taken the item out of its former place.
void BarterHUD::DropItemToBackpack(BackpackHUD& list, Inventory& inventory, const Shared<Item>& item)
{
    if (item->Collectable()) {
        if (const Shared<Item> stack = inventory.FindSameCollectable(*item)) {
            // Merging 15 into a stack of 20 gives 35 in the existing cell. The arriving object is
            // not added itself, so callers should not look for it in the inventory afterwards.
            stack->SetCount(stack->Count() + item->Count());
            inventory.InvalidateWeight();
            InvalidateCostSlot(list.GetSlotByItem(stack));
            list.Invalidate();
            InvalidateCost();
            InvalidateWieght();
            return;
        }
    }
    InvalidateCostSlot(list.AddSlot(item));
    inventory.Add(item);
    RaiseTakeItem(inventory.OwnerName, item);
    InvalidateCost();
    InvalidateWieght();
}

// ----- Giving to another member of the party

void BarterHUD::OnTabItemDrop(const Ref<InventorySlot>& slot, int characterIndex)
{
    OnTeammateTabItemDrop(slot, characterIndex);
}

// Hands over a single unit straight to the member's inventory, without the count dialog. Only
// cells of the left list or left offer box qualify, and dropping on the tab of the selected member
// does nothing.
void BarterHUD::OnTeammateTabItemDrop(const Ref<InventorySlot>& slot, int characterIndex)
{
    if (!_shown || !slot || !slot->GetItem() || characterIndex == CharacterSelectorHUD::GetCharacterIndex())
        return;
    const InventorySlot::LocationType location = slot->Location();
    if (location != InventorySlot::LocationType::Backpack && location != InventorySlot::LocationType::BackpackTrade)
        return;
    // The tab may outlive the member it stood for.
    const Ref<CharacterComponent> member = CharacterSelectorHUD::GetCharacterByIndex(characterIndex);
    Inventory* const target = [&]() -> Inventory* {
        const Shared<Character> character = member ? member->GetCharacter() : nullptr;
        return character ? &character->GetInventory() : nullptr;
    }();
    Inventory* const from = GetInventoryBySlot(*slot);
    const Ref<BackpackHUD> list = GetListBySlot(*slot);
    if (!target || !from || !list)
        return;
    const BarterPocketState* const state = CurrentState();
    if (state && !state->onTeammateTabItemDrop(slot, *_data, *this))
        return;

    const Shared<Item> item = slot->GetItem();
    // A single item is passed on as itself, a larger stack through a clone; `unit == item` tells
    // the two cases apart below.
    const Shared<Item> unit = item->Count() == 1 ? item : Entity::Clone(item).As<Item>();
    if (!unit)
        return;
    unit->SetCount(1);
    // Checked while the source is still untouched, so a refusal costs nothing. Otherwise a stack
    // of 5 drops to 4 and the clone carries the 1.
    if (CheckTeammateOverweight(unit, characterIndex))
        return;
    if (unit != item) {
        item->SetCount(item->Count() - 1);
        from->InvalidateWeight();
        InvalidateCostSlot(slot);
    }
    // Set before the event at the end, which reports this name as the taker.
    target->OwnerName = member->GetSceneObject().Name();
    target->Add(unit);
    if (unit == item) {
        from->Remove(item);
        list->RemoveSlot(slot);
    }
    list->Invalidate();
    if (location == InventorySlot::LocationType::BackpackTrade)
        InvalidateCost();
    RaiseTakeItem(target->OwnerName, unit);
}

// ----- The item menu

ItemMenuHUD::MenuType BarterHUD::BeginItemMenu(ItemMenuHUD::MenuType menu, const Ref<InventorySlot>& slot)
{
    const BarterPocketState* const state = CurrentState();
    return state ? state->onBeginItemMenu(menu, slot, *_data, *this) : menu;
}

// The state sees the choice first. Unloading is done here only if the state did not report it as
// handled, so the rounds are not unloaded twice.
void BarterHUD::EndItemMenu(ItemMenuHUD::MenuType menu, const Ref<InventorySlot>& slot)
{
    const BarterPocketState* const state = CurrentState();
    const bool handled = state && state->onEndItemMenu(menu, slot, *_data, *this);
    if (menu == ItemMenuHUD::MenuType::Unload && !handled)
        UnloadAmmo(slot);
}

// The rounds go to the list and inventory where the weapon's cell lies, which may be an offer box.
void BarterHUD::UnloadAmmo(const Ref<InventorySlot>& slot)
{
    const Shared<Weapon> weapon = slot ? slot->GetItem().As<Weapon>() : nullptr;
    if (weapon && weapon->Ammo && weapon->Ammo->Count() > 0) {
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->PlayRandomUISound(hud->m_Sounds.weaponUnload);
        Inventory* const inventory = GetInventoryBySlot(*slot);
        const Ref<BackpackHUD> list = GetListBySlot(*slot);
        const Shared<Ammo> rounds = weapon->Ammo;
        const Shared<Ammo> empty = Entity::Clone(rounds).As<Ammo>();
        if (inventory && list && empty) {
            // The weapon keeps an ammo object with count 0 instead of none. It is swapped in
            // before the rounds are dropped, so they never belong to weapon and inventory at once:
            // with 8 loaded, the weapon ends at 0 and the inventory gains 8.
            empty->SetCount(0);
            weapon->Ammo = empty;
            weapon->jam = false;
            DropItemToBackpack(*list, *inventory, rounds);
            inventory->InvalidateWeight();
            InvalidateCost();
            InvalidateCostSlot(slot);
        }
    }
    Invalidate();
}

// ----- Sorting and filtering

void BarterHUD::SortLeft(int mode)
{
    if (!_shown || !_leftInventory || !LeftBackpack)
        return;
    _leftInventory->Sort(Inventory::SortMode::Weight);
    ShowBackpackWithCost(*LeftBackpack, *_leftInventory);
    SelectFirst(false);
    if (mode < 0) {
        ResetItemsFilters(*LeftBackpack);
        return;
    }
    InvalidateCost();
    FilterItems(*LeftBackpack, mode);
}

void BarterHUD::SortRight(int mode)
{
    if (!_shown || !_rightInventory || !RightBackpack)
        return;
    _rightInventory->Sort(Inventory::SortMode::Weight);
    ShowBackpackWithCost(*RightBackpack, *_rightInventory);
    InvalidateCost();
    SelectFirst(false);
    if (mode >= 0)
        FilterItems(*RightBackpack, mode);
}

bool BarterHUD::FilterItems(BackpackHUD& list, int mode)
{
    // The mode arrives as a plain number, so it is checked before it is used to look up a type
    // name; an undefined one leaves the filter unchanged.
    if (!engine::IsDefined(static_cast<Inventory::SortMode>(mode))) {
        Log::Error("{}: {} is no sort mode", list.GetSceneObject().Path(), mode);
        return false;
    }
    const std::string typeName(Inventory::GetSortTypeName(static_cast<Inventory::SortMode>(mode)));
    list.FilterItemsByTypeName(typeName);
    // Read after the toggle, so a second call with the same mode reports false.
    return list.HasFilter(typeName);
}

void BarterHUD::ResetItemsFilters(BackpackHUD& list)
{
    list.ResetFilters();
}

// ----- Looting: take everything

void BarterHUD::TakeAll()
{
    if (!_shown || !RightBackpack || !RightTradeBackpack || !_rightInventory || !_rightTradeInventory)
        return;
    const BarterPocketState* const state = CurrentState();
    for (const Ref<InventorySlot>& slot : RightBackpack->GetAllSlots()) {
        const Shared<Item> item = slot->GetItem();
        if (!item || slot->Location() == RightTradeBackpack->Location || item->Count() < 1)
            continue;
        // Caught: the screen has closed by now, and the rest stays in the pocket.
        if (state && !state->onDropToBackpack(slot, RightTradeBackpack, *_data, *this))
            return;
        MovedItem(*RightTradeBackpack, *RightBackpack, *_rightTradeInventory, *_rightInventory, slot, item->Count());
    }
    Invalidate();
    ShowTakeAllButton(false);
    SetTradeButtonKey("commonbutton.done");
}

} // namespace Zelk
