/*
 * Runs a screen with two item lists, between which stacks are dragged, taken all at once, used,
 * unloaded or handed to a party member. Show binds the lists to two inventories, and Close settles
 * what the opening holds: the count dialog, the opener's notice, the blur and the canvas. A drop
 * first asks for a count; the answer may come later, so it carries the number of the showing it
 * belongs to and the stack is looked up again. Moves then pass the weight and theft checks before
 * anything changes hands. Being caught closes the screen and clears both inventories, so callers
 * stop at once.
 */
#include "hud/items/PocketHUD.h"

#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/BombTimerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/SlotSelectionManager.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "rules/items/Weapon.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;
using MenuType = ItemMenuHUD::MenuType;
using Location = InventorySlot::LocationType;

/// The screen tells its cells apart by where they lie.
constexpr Location LeftLocation = Location::Backpack;
constexpr Location RightLocation = Location::BackpackSecond;

// Any input type other than keyboard and mouse counts as a gamepad.
bool UsesGamepad()
{
    return InputManager::GetInputType() != InputType::KeyMouse;
}

} // namespace

void PocketHUD::Describe(engine::Type<PocketHUD>& type)
{
    type.Extends<BaseTeamHUD>()
        .Field("LeftBackpack", &PocketHUD::LeftBackpack)
        .Field("RightBackpack", &PocketHUD::RightBackpack)
        .Field("LeftDropZone", &PocketHUD::LeftDropZone)
        .Field("RightDropZone", &PocketHUD::RightDropZone)
        .Field("takeAll", &PocketHUD::takeAll)
        .Field("_soundTakeAll", &PocketHUD::_soundTakeAll)
        .Field("_soundClose", &PocketHUD::_soundClose)
        .Operation("TakeAll", &PocketHUD::TakeAll)
        .Operation("Close", &PocketHUD::Close)
        .Operation("SortLeft", &PocketHUD::SortLeft)
        .Operation("SortRight", &PocketHUD::SortRight);
}

// ----- Opening and closing

void PocketHUD::Show(Inventory& leftInventory, Inventory& rightInventory, bool steal, const std::string& fraction,
                     const PocketEnded& notify)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Closed, not put away: it gives back its canvas, its blur and what it held back of the turn.
    if (hud && hud->Inventory() && hud->Inventory()->IsShown())
        hud->Inventory()->Close();
    // A second call while open swaps the inventories in place: the blur and canvas already pushed
    // stay, and the cost of closing is not charged for the pocket replaced.
    if (_shown) {
        Log::Error("Pocket show reduce call");
        // The pocket shown so far has ended for its opener, who hears so before the new one takes its place.
        if (const PocketEnded ended = std::exchange(PocketEndedNotify, nullptr); ended && mRightInventory)
            ended(*mRightInventory);
        if (hud && hud->moveItem)
            hud->moveItem->Dismiss();
    }
    // Answers still pending from an earlier showing hold the old number and are ignored from here
    // on.
    ++_showing;
    // Must come before ShowLists: it gives the lists the locations by which SideOf later tells
    // their cells apart.
    Bind();
    CharacterSelectorHUD::Reset();
    PocketEndedNotify = notify;
    GetSceneObject().SetActive(true);
    _fraction = fraction;
    _steal = steal;
    PlayerHUD::SetActive(takeAll, !steal);
    mLeftInventory = &leftInventory;
    mRightInventory = &rightInventory;
    // The left side starts as whatever inventory the opener passed. It follows the selected member
    // only once InvalidateCharacter has run, so Update leaves it alone until then.
    _leftIsMember = false;
    _leftMember = nullptr;
    ShowLists();
    // Blur and canvas are pushed once per opening, since Close takes them back once.
    if (!_shown) {
        _shown = true;
        OnShow();
        if (hud) {
            hud->SetBlur(true, Action<>(this, &PocketHUD::Close), true);
            hud->GetCanvasesStackedSwitcher().Push(CanvasKind::UI);
            _pushedCanvas = true;
        }
    }
    if (UsesGamepad())
        RegisterSelection(true);
}

void PocketHUD::Close()
{
    if (!_shown)
        return;
    // Cleared before anything else, because switching the scene object off below runs OnDisable,
    // which calls Close again; that second call must stop at the guard above.
    _shown = false;
    // Makes late count answers void. A dialog opened at showing 3 finds 4 here and moves nothing,
    // even if another pocket is open by then.
    ++_showing;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->moveItem)
        hud->moveItem->Dismiss();

    const Ref<Game>& game = Game::World();
    if (const Ref<PlayerControl> control = game ? game->Player() : nullptr)
        control->LockAP = 0;
    // The action points are charged however the screen ends, whether by the button, by being
    // caught or by giving way to another screen.
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
        if (const Shared<Character> character = player->GetCharacter())
            character->SetAP(character->AP() - CloseCost);
    // Taken out before the call, so the opener hears of the end once even if it closes or reopens
    // something in its handler. It has to run while the right inventory is still set, as that is
    // its argument.
    if (const PocketEnded ended = std::exchange(PocketEndedNotify, nullptr); ended && mRightInventory)
        ended(*mRightInventory);

    // The cells go before the inventory pointers they were built from are dropped.
    if (LeftBackpack)
        LeftBackpack->Clear();
    if (RightBackpack)
        RightBackpack->Clear();
    mLeftInventory = nullptr;
    mRightInventory = nullptr;
    _leftIsMember = false;
    _leftMember = nullptr;
    CharacterSelectorHUD::Reset();
    OnClose();
    if (hud) {
        // The player's own canvas comes back with the blur's end, on the kind beneath.
        if (std::exchange(_pushedCanvas, false))
            hud->GetCanvasesStackedSwitcher().Pop(CanvasKind::UI);
        hud->SetBlur(false, nullptr, true);
    }
    GetSceneObject().SetActive(false);
    if (game)
        game->slotSelector().Clear();
    PlaySound(_soundClose);
}

bool PocketHUD::IsShown() const
{
    // Both are needed: the flag says the screen was opened and not yet settled, the hierarchy that
    // no parent is switched off. The handlers rely on this before they use the inventories, which
    // are null after Close.
    return _shown && GetSceneObject().ActiveInHierarchy();
}

void PocketHUD::Bind()
{
    // Runs its body once for the life of the component; subscribing again on a later Show would
    // handle one drop twice.
    if (std::exchange(_bound, true))
        return;
    // The cells are told apart by their lists' kinds, so these are not the layout's to choose.
    if (LeftBackpack)
        LeftBackpack->Location = LeftLocation;
    if (RightBackpack)
        RightBackpack->Location = RightLocation;
    if (LeftDropZone)
        LeftDropZone->OnDrop.Add(this, &PocketHUD::OnDropLeftZone);
    if (RightDropZone)
        RightDropZone->OnDrop.Add(this, &PocketHUD::OnDropRightZone);
}

void PocketHUD::Update()
{
    if (!_shown)
        return;
    // Checked before the member test, which needs a loaded level and a living player to mean
    // anything.
    if (ShouldGiveWay()) {
        Close();
        return;
    }
    // A member who has left the party, or whose place another has taken, takes nothing more: the left side follows
    // the selection.
    if (_leftIsMember && CurrentCharacter() != _leftMember)
        InvalidateCharacter();
}

bool PocketHUD::ShouldGiveWay() const
{
    // The inventories go with their level, and a dead player takes nothing more.
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!game || game->IsLevelLoading() || !player || player->IsDead())
        return true;
    // Another item screen takes the items' place.
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // The backpack needs this as well as the check in Show, since it may open after the pocket
    // did.
    return hud && ((hud->Barter() && hud->Barter()->IsShown()) || (hud->Inventory() && hud->Inventory()->IsShown()));
}

void PocketHUD::OnDisable()
{
    // Put away by whatever means, the screen still settles what it holds.
    Close();
}

// ----- Moving stacks

void PocketHUD::OnDropLeftZone(const Ref<InventorySlot>& slot)
{
    if (!IsShown() || !slot || !slot->HasItem())
        return;
    const std::optional<bool> side = SideOf(*slot);
    // Accepts cells from the right list alone; a stack dropped back on its own side, or from a
    // list that is neither, stays where it is.
    if (!side || *side)
        return;
    const Shared<Item> item = slot->GetItem();
    // The item is captured rather than the cell, since the cell may be rebuilt or show something
    // else by the time the count is known.
    AskCount(item, Action<int>(this, [this, item, showing = _showing](int count) {
                 if (showing == _showing)
                     MoveStack(item, true, count);
             }));
}

void PocketHUD::OnDropRightZone(const Ref<InventorySlot>& slot)
{
    if (!IsShown() || !slot || !slot->HasItem())
        return;
    // The mirror of the left zone: the stack must come from the left list.
    const std::optional<bool> side = SideOf(*slot);
    if (!side || !*side)
        return;
    const Shared<Item> item = slot->GetItem();
    AskCount(item, Action<int>(this, [this, item, showing = _showing](int count) {
                 if (showing == _showing)
                     MoveStack(item, false, count);
             }));
}

void PocketHUD::MoveStack(const Shared<Item>& item, bool toLeft, int count)
{
    // The dialog may have stayed open while the stack was used up, moved or the left side switched
    // to another member, so its source is checked again.
    if (!StillThere(item, !toLeft))
        return;
    // Nothing to move, but the lists are still redrawn.
    if (count <= 0) {
        Invalidate();
        return;
    }
    // Only what moves is watched and marked, and only what is taken off the victim is stolen. A load the member
    // cannot carry is refused before the attempt, which would already mark it and pay for it.
    const Shared<Item> portion = Portion(item, count);
    if (toLeft && CheckTeammateOverweight(portion))
        return;
    // When caught, the screen is already closed and SideInventory gives null, so nothing below may
    // run.
    if (CheckRedhanded(portion, toLeft))
        return;
    // Marked before it is added, because the inventory may then merge it into another stack. For a
    // part of a stack this touches the clone and leaves the remainder unmarked.
    if (_steal && toLeft)
        portion->fraction = std::string(StolenMark);
    // Taking out comes before adding, so that a whole stack, which is the same object on both
    // sides, is never held by two inventories.
    TakeOut(item, portion, !toLeft);
    DropItemToBackpack(SideList(toLeft), *SideInventory(toLeft), portion);
    Invalidate();
}

void PocketHUD::OnTeammateTabItemDrop(const Ref<InventorySlot>& slot, int characterIndex)
{
    if (!IsShown() || !slot || !slot->HasItem())
        return;
    const std::optional<bool> side = SideOf(*slot);
    const Ref<CharacterComponent> receiver = CharacterSelectorHUD::GetCharacterByIndex(characterIndex);
    // A drop on the tab of the member already selected does nothing.
    if (!side || !receiver || receiver == CurrentCharacter())
        return;
    const Shared<Item> item = slot->GetItem();
    // Keeps the index, not the character: GiveStack looks the member up again, as the party may
    // have changed while the dialog was open.
    AskCount(item, Action<int>(this, [this, item, fromLeft = *side, characterIndex, showing = _showing](int count) {
                 if (showing == _showing)
                     GiveStack(item, fromLeft, characterIndex, count);
             }));
}

void PocketHUD::GiveStack(const Shared<Item>& item, bool fromLeft, int characterIndex, int count)
{
    const Ref<CharacterComponent> receiver = CharacterSelectorHUD::GetCharacterByIndex(characterIndex);
    const Shared<Character> record = receiver ? receiver->GetCharacter() : nullptr;
    // Also refuses an inventory that is the source itself, which can happen when the left side
    // shows this member by the time the answer comes.
    if (!record || !StillThere(item, fromLeft) || &record->GetInventory() == SideInventory(fromLeft))
        return;
    if (count <= 0) {
        Invalidate();
        return;
    }
    // Passing one's own things round the party is no theft; and what the member cannot carry is not tried for.
    const Shared<Item> portion = Portion(item, count);
    if (CheckTeammateOverweight(portion, characterIndex))
        return;
    // An attempt is made just for things from the right side; being caught closes the screen, so
    // the gift ends here.
    if (!fromLeft && CheckRedhanded(portion, true))
        return;
    if (_steal && !fromLeft)
        portion->fraction = std::string(StolenMark);
    TakeOut(item, portion, fromLeft);
    // Goes straight into the receiver's inventory, without adding a cell to either list.
    record->GetInventory().Add(portion, false);
    Invalidate();
}

bool PocketHUD::DropItemToBackpack(BackpackHUD* backpack, Inventory& inventory, const Shared<Item>& item)
{
    // The inventory joins the stacks itself, and tells whoever watches what the player takes either way.
    const bool joins = item->Collectable() && inventory.FindSameCollectable(*item);
    // A new cell is made just for a stack that stays separate; one that joins is shown by the cell
    // already there. The question is asked before Add, while the item is not yet in the inventory.
    if (backpack && !joins)
        backpack->AddSlot(item);
    inventory.Add(item, false);
    return true;
}

void PocketHUD::TakeAll()
{
    TryTakeAll();
}

bool PocketHUD::TryTakeAll()
{
    // Having nothing to take counts as success, and so does a theft, where taking everything at
    // once is not offered. IsShown comes before the inventory is touched, as that is null once
    // closed.
    if (_steal || !IsShown() || mRightInventory->IsEmpty())
        return true;
    // One attempt covers the whole load, rather than one for each stack.
    if (CheckRedhanded(nullptr, false))
        return false;
    bool refused = false;
    // A copy, because the loop removes items from the inventory it came from.
    const std::vector<Shared<Item>> items = mRightInventory->GetItems();
    for (const Shared<Item>& item : items) {
        // A stack too heavy is skipped and the rest still tried: with three stacks and the second
        // refused, the first and third move and the result is false.
        if (CheckTeammateOverweight(item)) {
            refused = true;
            continue;
        }
        // Leaving an inventory unbinds the item, so that comes before it joins the other.
        mRightInventory->Remove(item);
        DropItemToBackpack(LeftBackpack.Get(), *mLeftInventory, item);
    }
    // Removing from the right inventory left its cells in place, so both lists are built anew.
    ShowLists();
    mLeftInventory->InvalidateWeight();
    mRightInventory->InvalidateWeight();
    PlaySound(_soundTakeAll);
    return !refused;
}

// ----- Being caught

bool PocketHUD::CheckRedhanded(const Shared<Item>& item, bool steal)
{
    // Returns true when the player was caught, and has then closed the screen. Without a player
    // there is nobody to catch.
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return false;
    bool unseen = false;
    // Outside a theft the attempt is judged by the owner's fraction alone; in a theft it goes
    // through the player's control with the item and its direction. A theft without a control
    // counts as caught.
    if (!_steal) {
        unseen = player->TrySteal(_fraction);
    } else {
        const Ref<PlayerControl> control = Game::World()->Player();
        unseen = control && control->TrySteal(item, steal);
    }
    if (unseen)
        return false;
    Close();
    return true;
}

template<class T>
bool PocketHUD::CheckRedhandedUse(const Ref<InventorySlot>& slot)
{
    // True when using a thing from the right side got the player caught. The type is tested before
    // the attempt, so asking for a type the item is not costs no attempt.
    const std::optional<bool> side = slot ? SideOf(*slot) : std::nullopt;
    return side && !*side && slot->GetItem().Is<T>() && CheckRedhanded(slot->GetItem(), true);
}

// ----- The item menu

void PocketHUD::BeginItemMenu(MenuType& menu, const Ref<InventorySlot>& slot)
{
    // Adds the use entry to whatever the menu already offers; during a theft it is not added.
    if (_steal || !slot || !slot->HasItem())
        return;
    const Shared<Item>& item = slot->GetItem();
    if (item.Is<Consumable>() || item.Is<Memo>() || item.Is<Explosive>())
        menu = menu | MenuType::Use;
}

void PocketHUD::EndItemMenu(MenuType menu, const Ref<InventorySlot>& slot)
{
    if (menu == MenuType::Use) {
        // Comes before any use, since being caught closes the screen.
        if (CheckRedhandedUse<Consumable>(slot) || CheckRedhandedUse<Explosive>(slot))
            return;
        // All three are called in turn; those whose item type does not match return without doing
        // anything.
        UseConsumable(slot);
        UseExplosive(slot);
        UseMemo(slot);
    } else if (menu == MenuType::Unload) {
        UnloadAmmo(slot);
    }
}

void PocketHUD::UseConsumable(const Ref<InventorySlot>& slot)
{
    const std::optional<bool> side = slot && IsShown() ? SideOf(*slot) : std::nullopt;
    // The item must still lie on the side its cell claims before a piece of it is spent.
    if (!side || !slot->GetItem().Is<Consumable>() || !StillThere(slot->GetItem(), *side))
        return;
    BackpackHUD* const list = SideList(*side);
    UseConsumableHelper helper;
    helper._inventory = SideInventory(*side);
    // The selected member consumes it, even when the piece comes from the right side.
    helper._characterComponent = CurrentCharacter();
    // Spending a piece goes through RemoveItem, which lowers the count or drops the cell; any
    // waste gets a cell on the same side.
    helper.OnRemoveItem = Action<UseConsumableHelper::Slot&>(this, [this, slot] { RemoveItem(slot); });
    helper.OnAddToHUD = Action<const Shared<Item>&>(this, [list](const Shared<Item>& waste) {
        if (list)
            list->AddSlot(waste);
    });
    helper.OnInvalidateHUD = Action<>(this, &PocketHUD::Invalidate);
    UseConsumableHelper::Slot used{slot->GetItem(), ItemSlotPlace::Backpack};
    helper.UseConsumable(used);
    // A last piece may have left its waste in its place; the cell shows that, or the piece could be used again.
    if (slot && slot->GetItem() && used.item && used.item != slot->GetItem())
        slot->Setup(used.item, slot->Location());
    helper.Reset();
    Invalidate();
}

void PocketHUD::UseExplosive(const Ref<InventorySlot>& slot)
{
    const Shared<Explosive> charge = slot ? slot->GetItem().As<Explosive>() : nullptr;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!charge || charge->IsArmed() || !hud || !hud->m_BombTimer)
        return;
    // The charge is captured as a shared reference, so it outlives its cell while the timer dialog
    // is open. A negative answer leaves the timer as it was.
    hud->m_BombTimer->Show(*charge, Action<int>(this, [charge](int seconds) {
        if (seconds >= 0)
            charge->SetTimer(seconds);
    }));
}

void PocketHUD::UseMemo(const Ref<InventorySlot>& slot)
{
    const Shared<Memo> memo = slot ? slot->GetItem().As<Memo>() : nullptr;
    if (!memo)
        return;
    // Marked first, so that the redrawn cell already shows the memo as read.
    memo->AddMarkReadOrUse();
    slot->Invalidate();
    const Shared<MemoProto> proto = memo->Prototype();
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter(); player && proto)
        player->PlayState(proto->note, player->GetSceneObject());
}

void PocketHUD::UnloadAmmo(const Ref<InventorySlot>& slot)
{
    const std::optional<bool> side = slot && IsShown() ? SideOf(*slot) : std::nullopt;
    const Shared<Weapon> weapon = side ? slot->GetItem().As<Weapon>() : nullptr;
    const Shared<Ammo> rounds = weapon ? weapon->Ammo : nullptr;
    // An empty weapon stops here, so no stack of zero rounds reaches the inventory.
    if (!side || !rounds || rounds->Count() <= 0)
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayRandomUISound(hud->m_Sounds.weaponUnload);
    // The loaded rounds object itself moves to the side the weapon lies on. The weapon then gets a
    // clone set to 0, so the two never share a count: with 12 loaded, the inventory receives 12
    // and the weapon keeps an empty load.
    DropItemToBackpack(SideList(*side), *SideInventory(*side), rounds);
    const Shared<Ammo> empty = rounds->Clone().As<Ammo>();
    empty->SetCount(0);
    weapon->Ammo = empty;
    weapon->jam = false;
    Invalidate();
}

void PocketHUD::RemoveItem(const Ref<InventorySlot>& slot)
{
    const std::optional<bool> side = slot && IsShown() ? SideOf(*slot) : std::nullopt;
    const Shared<Item> item = side ? slot->GetItem() : nullptr;
    if (!side || !item)
        return;
    // The last piece takes the item and its cell away; otherwise a stack of 3 becomes 2 and the
    // cell stays.
    if (item->Count() <= 1) {
        SideInventory(*side)->Remove(item);
        if (BackpackHUD* list = SideList(*side))
            list->RemoveSlot(slot);
    } else {
        item->SetCount(item->Count() - 1);
    }
    Invalidate();
}

// ----- Lists

void PocketHUD::SortLeft(int mode)
{
    // The mode arrives as a plain number, so a value outside the enum is ignored before it is cast
    // for the sort.
    if (!IsShown() || !engine::IsDefined(static_cast<Inventory::SortMode>(mode)))
        return;
    mLeftInventory->Sort(static_cast<Inventory::SortMode>(mode));
    if (LeftBackpack)
        LeftBackpack->Show(*mLeftInventory);
    // The cells were rebuilt in a new order, so the selection starts again from the first item.
    Game::World()->slotSelector().SelectFirstItem(false);
}

void PocketHUD::SortRight(int mode)
{
    if (!IsShown() || !engine::IsDefined(static_cast<Inventory::SortMode>(mode)))
        return;
    mRightInventory->Sort(static_cast<Inventory::SortMode>(mode));
    if (RightBackpack)
        RightBackpack->Show(*mRightInventory);
    Game::World()->slotSelector().SelectFirstItem(false);
}

void PocketHUD::InvalidateCharacter()
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> record = member ? member->GetCharacter() : nullptr;
    // A member without a record leaves the left side on the inventory it had.
    if (!IsShown() || !record)
        return;
    mLeftInventory = &record->GetInventory();
    _leftIsMember = true;
    // Remembered so that Update can notice when the selection no longer matches the inventory
    // shown.
    _leftMember = member;
    mLeftInventory->InvalidateWeight();
    if (LeftBackpack) {
        LeftBackpack->Clear();
        LeftBackpack->Show(*mLeftInventory);
    }
    Game::World()->slotSelector().SelectFirstItem(true);
}

void PocketHUD::Invalidate()
{
    for (const bool left : {true, false}) {
        // Inventory and list are checked apart, since either may be missing: the inventories after
        // Close, the lists when the layout has none.
        if (Inventory* inventory = SideInventory(left))
            inventory->InvalidateWeight();
        if (BackpackHUD* list = SideList(left))
            list->Invalidate();
    }
}

void PocketHUD::ShowItemDesc(const Shared<Entity>& item)
{
    const Shared<EntityProto>& proto = item ? item->Prototype() : nullptr;
    if (proto && Game::World())
        Game::World()->Log(proto->Description(), true);
}

BackpackHUD* PocketHUD::SideList(bool left) const
{
    return left ? LeftBackpack.Get() : RightBackpack.Get();
}

// True for the left list, false for the right, empty for a cell from elsewhere. Callers must test
// for empty first, as a plain test of the optional would take the right side for a left one.
std::optional<bool> PocketHUD::SideOf(const InventorySlot& slot) const
{
    if (slot.Location() == LeftLocation)
        return true;
    if (slot.Location() == RightLocation)
        return false;
    return std::nullopt;
}

bool PocketHUD::StillThere(const Shared<Item>& item, bool left) const
{
    const Inventory* inventory = IsShown() ? SideInventory(left) : nullptr;
    // Looks for this very object, so an equal stack that took its place does not count.
    return item && inventory && inventory->ContainsByRef(item);
}

Shared<Item> PocketHUD::Portion(const Shared<Item>& item, int count)
{
    // Asking for 10 or more of a stack of 10 returns the stack itself, which TakeOut recognises as
    // a whole move. Asking for 4 returns a clone of 4 and leaves the stack at 10 until TakeOut
    // lowers it.
    if (count >= item->Count())
        return item;
    Shared<Item> part = item->Clone().As<Item>();
    part->SetCount(count);
    return part;
}

void PocketHUD::TakeOut(const Shared<Item>& item, const Shared<Item>& portion, bool fromLeft)
{
    Inventory& from = *SideInventory(fromLeft);
    // A part was split off: 4 taken from 10 leaves 6 in the same item and cell. Otherwise the item
    // itself leaves, together with its cell.
    if (portion != item) {
        item->SetCount(item->Count() - portion->Count());
        from.InvalidateWeight();
        return;
    }
    from.Remove(item);
    if (BackpackHUD* list = SideList(fromLeft))
        if (const Ref<InventorySlot> cell = list->GetSlotByItem(item))
            list->RemoveSlot(cell);
}

void PocketHUD::AskCount(const Shared<Item>& item, const Action<int>& answer)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Asks about a single piece too and offers the full stack at first. Cancelling needs no
    // handler, as nothing has changed yet; without a dialog the whole stack is the answer.
    if (hud && hud->moveItem)
        hud->moveItem->Show(item, true, item->Count(), answer, nullptr);
    else
        answer(item->Count());
}

void PocketHUD::ShowLists()
{
    if (LeftBackpack && mLeftInventory)
        LeftBackpack->Show(*mLeftInventory);
    if (RightBackpack && mRightInventory)
        RightBackpack->Show(*mRightInventory);
}

void PocketHUD::RegisterSelection(bool selectFirst)
{
    SlotSelectionManager& cursor = Game::World()->slotSelector();
    // Emptied first, so that showing another pocket while open does not register the lists twice.
    cursor.Clear();
    cursor.AddLeft(LeftBackpack);
    cursor.AddLeft(RightBackpack);
    if (selectFirst)
        cursor.SelectFirstItem(RightBackpack);
}

void PocketHUD::PlaySound(const AudioClipRef& clip) const
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(clip);
}

} // namespace Zelk
