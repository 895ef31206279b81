/*
 * Moves items between the worn and held cells, the backpack, the ground list and other characters,
 * including splitting and merging stacks, reloading and refuelling. A list slot is backed by an
 * Inventory, so a move has to change both the inventory and the list, whereas a worn or held cell
 * is edited first and ApplySlots then copies it onto the character. ListOf and InventoryOf tell
 * the two kinds apart by returning null for cells. Counts are asked through a dialog whose answer
 * can arrive later, so the MoveCount methods check with StillHolds before they touch anything.
 */
#include "combat/battle/Battle.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/overlays/BoardHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using MoveLocation = InventorySlot::LocationType;

constexpr std::string_view CantInBattleKey = "notification.consumable.cantuse.inbattle";

bool BattleRuns()
{
    const Ref<Game>& game = Game::World();
    return game && game->battle().mInBattle;
}

Shared<Character> CharacterOf(const Ref<CharacterComponent>& member)
{
    return member ? member->GetCharacter() : nullptr;
}

// A non-null result also proves that the slot is not null, and callers rely on this when they
// dereference the slot after checking the item.
Shared<Item> ItemOf(const Ref<InventorySlot>& slot)
{
    return slot ? slot->GetItem() : nullptr;
}

} // namespace

// Null means a worn or held cell, or a list that is not set. DoDropSlotItem reads it as "swap cell
// with cell". The pointer is borrowed.
BackpackHUD* InventoryHUD::ListOf(const InventorySlot& slot) const
{
    if (slot.Location() == MoveLocation::Backpack)
        return Backpack.Get();
    if (slot.Location() == MoveLocation::BackpackSecond)
        return Ground.Get();
    return nullptr;
}

// The backpack resolves to whichever character is selected at the moment of the call, so look it
// up when it is needed rather than keeping the pointer across a dialog.
Inventory* InventoryHUD::InventoryOf(const InventorySlot& slot) const
{
    if (slot.Location() == MoveLocation::Backpack) {
        const Shared<Character> character = CharacterOf(CurrentCharacter());
        return character ? &character->GetInventory() : nullptr;
    }
    if (slot.Location() == MoveLocation::BackpackSecond)
        return _groundInventory.get();
    return nullptr;
}

// Guards answers that arrive late. The ground inventory exists only while the screen is open, and
// the item is compared by identity, so an equal stack that has since taken its place does not
// count.
bool InventoryHUD::StillHolds(const Ref<InventorySlot>& slot, const Shared<Item>& item) const
{
    return _groundInventory && IsShown() && item && ItemOf(slot) == item;
}

void InventoryHUD::AskCount(const Ref<InventorySlot>& slot, const Action<int>& action)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Without the dialog the action runs at once with the whole count. Callers must therefore cope
    // with being answered either before AskCount returns or much later.
    if (hud && hud->moveItem)
        hud->moveItem->Show(item, true, item->Count(), action, nullptr);
    else
        action(item->Count());
}

void InventoryHUD::EmptyCell(const Ref<InventorySlot>& slot) const
{
    // Passes the slot's own location back so that the emptied cell keeps its role.
    if (slot)
        slot->Setup(nullptr, slot->Location());
}

// Removes from the data first and from the view second. The slot must not be null.
void InventoryHUD::TakeOutOfList(const Ref<InventorySlot>& slot, const Shared<Item>& item)
{
    if (Inventory* inventory = InventoryOf(*slot))
        inventory->Remove(item);
    if (BackpackHUD* list = ListOf(*slot))
        list->RemoveSlot(slot);
    else
        EmptyCell(slot);
}

// Only adds; taking the item out of its source is the caller's job. A collectable is merged when
// possible: 5 dropped onto a stack of 20 makes that stack 25, and the dropped object itself is not
// added.
void InventoryHUD::DropItemToBackpack(const Shared<Item>& item)
{
    const Shared<Character> character = CharacterOf(CurrentCharacter());
    if (!item || !character)
        return;
    Inventory& inventory = character->GetInventory();
    if (item->Collectable()) {
        // The identity test matters when the item is already in this inventory: merged with
        // itself, a stack of 20 would become 40.
        if (const Shared<Item> same = inventory.FindSameCollectable(*item); same && same != item) {
            same->SetCount(same->Count() + item->Count());
            inventory.InvalidateWeight();
            if (Backpack)
                Backpack->Invalidate();
            return;
        }
    }
    if (Backpack)
        Backpack->AddSlot(item);
    inventory.Add(item, false);
}

void InventoryHUD::DropItemToGround(const Shared<Item>& item)
{
    if (!item)
        return;
    if (!_groundInventory) {
        // The screen has closed: the ground is the level itself.
        if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
            player->DropItem(item);
        return;
    }
    if (item->Collectable()) {
        if (const Shared<Item> same = _groundInventory->FindSameCollectable(*item); same && same != item) {
            same->SetCount(same->Count() + item->Count());
            _groundInventory->InvalidateWeight();
            if (Ground)
                Ground->Invalidate();
            return;
        }
    }
    if (Ground)
        Ground->AddSlot(item);
    _groundInventory->Add(item, false);
}

// Yields an entity the caller may place elsewhere. Asking for 12 of 30 leaves 18 in the slot and
// returns a clone of 12; asking for 30 or more unlinks the original and returns it whole, so a
// stack is never left at zero. The count must be positive.
Shared<Item> InventoryHUD::GetOneEntity(const Ref<InventorySlot>& slot, int count)
{
    Shared<Item> item = ItemOf(slot);
    if (!item)
        return nullptr;
    if (count < item->Count()) {
        item->SetCount(item->Count() - count);
        if (Inventory* inventory = InventoryOf(*slot))
            inventory->InvalidateWeight();
        slot->Invalidate();
        Shared<Item> part = item->Clone().As<Item>();
        part->SetCount(count);
        return part;
    }
    TakeOutOfList(slot, item);
    return item;
}

// With prompt set, no dialog opens, the overweight check is skipped and the whole stack moves.
// DoDropSlotItem uses this to put back what a cell held.
void InventoryHUD::DropToBackpack(const Ref<InventorySlot>& slot, bool prompt)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item || slot->Location() == MoveLocation::Backpack)
        return;
    constexpr int Several = 2;
    if (item->Count() < Several || prompt) {
        if (!prompt && CheckTeammateOverweight(item))
            return;
        DropToBackpackAll(slot);
        if (slot)
            slot->Invalidate();
        return;
    }
    const int asked = item->Count();
    // The lambda holds the item as well as the slot, so StillHolds can tell whether the slot still
    // has the same stack when the answer comes. The count offered is kept too, to recognise an
    // answer of "all".
    AskCount(slot, Action<int>(
                       this, [this, slot, item, asked](int count) { MoveCountToBackpack(slot, item, asked, count); }));
}

void InventoryHUD::MoveCountToBackpack(const Ref<InventorySlot>& slot, const Shared<Item>& asked, int askedCount,
                                       int count)
{
    // The answer may come after the screen closed or the stack moved on; then there is nothing left to move here.
    if (!StillHolds(slot, asked) || count < 1)
        return;
    // This clone carries the chosen count into the weight check before the source is touched, so a
    // refusal leaves everything as it was. It is placed in the backpack only for a partial move.
    const Shared<Item> part = asked->Clone().As<Item>();
    part->SetCount(count);
    if (CheckTeammateOverweight(part))
        return;
    // A stack that shrank while the dialog was open moves whole rather than below nothing.
    const bool partial = count < askedCount && count < asked->Count();
    // Choosing the full count offered means the stack as it is now: if 10 were offered and chosen
    // but the stack has grown to 14, all 14 move.
    if (partial) {
        asked->SetCount(asked->Count() - count);
        if (Inventory* inventory = InventoryOf(*slot))
            inventory->InvalidateWeight();
        if (BackpackHUD* list = ListOf(*slot))
            list->Invalidate();
        DropItemToBackpack(part);
    } else {
        DropToBackpackAll(slot);
    }
    InvalidateInfo(false);
    if (slot)
        slot->Invalidate();
    // For a cell, the whole move has already applied the slots inside DropToBackpackAll; only the
    // partial branch still needs it.
    if (partial)
        ApplySlots();
}

// Not for backpack slots; its callers turn those away beforehand. The local item keeps the entity
// alive while it is unlinked from its source.
void InventoryHUD::DropToBackpackAll(const Ref<InventorySlot>& slot)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item)
        return;
    DropItemToBackpack(item);
    // A ground source involves no worn or held cell, so refreshing the texts is enough and
    // ApplySlots is not needed.
    if (slot->Location() == MoveLocation::BackpackSecond) {
        if (_groundInventory)
            _groundInventory->Remove(item);
        if (Ground) {
            Ground->RemoveSlot(slot);
            Ground->Invalidate();
        }
        InvalidateInfo(false);
        return;
    }
    EmptyCell(slot);
    ApplySlots();
}

void InventoryHUD::DropToGround(const Ref<InventorySlot>& slot, bool promt)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item || slot->Location() == MoveLocation::BackpackSecond)
        return;
    constexpr int Several = 2;
    // As in DropToBackpack, the flag skips the dialog and moves the whole stack, but no weight
    // check applies on the way to the ground.
    if (item->Count() < Several || promt) {
        DropToGroundAll(slot);
        return;
    }
    AskCount(slot, Action<int>(this, [this, slot, item](int count) { MoveCountToGround(slot, item, count); }));
}

void InventoryHUD::MoveCountToGround(const Ref<InventorySlot>& slot, const Shared<Item>& asked, int count)
{
    if (!StillHolds(slot, asked) || count < 1)
        return;
    // Compared with the present count, so an answer of 8 for a stack that has meanwhile shrunk to
    // 5 moves those 5.
    if (count >= asked->Count()) {
        DropToGroundAll(slot);
    } else {
        asked->SetCount(asked->Count() - count);
        if (Inventory* inventory = InventoryOf(*slot))
            inventory->InvalidateWeight();
        slot->Invalidate();
        const Shared<Item> part = asked->Clone().As<Item>();
        part->SetCount(count);
        DropItemToGround(part);
        if (Backpack)
            Backpack->Invalidate();
    }
    InvalidateInfo(false);
}

// The source is cleared even if DropItemToGround merged the item into a stack, since its count has
// been transferred by then.
void InventoryHUD::DropToGroundAll(const Ref<InventorySlot>& slot)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item)
        return;
    DropItemToGround(item);
    if (slot->Location() == MoveLocation::Backpack) {
        if (Inventory* inventory = InventoryOf(*slot))
            inventory->Remove(item);
        if (Backpack) {
            Backpack->RemoveSlot(slot);
            Backpack->Invalidate();
        }
    } else {
        EmptyCell(slot);
    }
    ApplySlots();
}

// Uses up a single unit rather than the whole stack, and puts it nowhere else. The slot disappears
// or empties only with the last unit.
void InventoryHUD::RemoveItem(const Ref<InventorySlot>& slot)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item)
        return;
    constexpr int Several = 2;
    BackpackHUD* list = ListOf(*slot);
    if (item->Count() < Several) {
        if (slot->Location() == MoveLocation::Backpack) {
            // A backpack item leaves through the Character, whereas a ground item is removed from
            // its inventory directly.
            if (const Shared<Character> character = CharacterOf(CurrentCharacter()))
                character->RemoveItem(item);
        } else if (Inventory* inventory = InventoryOf(*slot)) {
            inventory->Remove(item);
        }
        if (list) {
            list->RemoveSlot(slot);
            list->Invalidate();
        } else {
            EmptyCell(slot);
            ApplySlots();
        }
    } else {
        item->SetCount(item->Count() - 1);
        if (Inventory* inventory = InventoryOf(*slot))
            inventory->InvalidateWeight();
        if (list) {
            list->Invalidate();
        } else {
            slot->Invalidate();
            ApplySlots();
        }
    }
    InvalidateInfo(false);
}

// Makes the character match the cells, so it has to follow an edit of a worn or held cell; until
// then the character still carries the old item. An empty cell clears the matching field.
void InventoryHUD::ApplySlots()
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = CharacterOf(member);
    if (!character)
        return;
    // A cell missing from the layout leaves its slot as it is rather than emptying it.
    if (const Ref<InventorySlot> slot = SlotOf(MainItem))
        character->MainItem[0] = slot->GetItem();
    if (const Ref<InventorySlot> slot = SlotOf(SecondItem))
        character->MainItem[1] = slot->GetItem();
    const std::pair<const Ref<InventoryDropZone>*, Shared<Uniform>*> wearables[] = {
        {&RucksackItem, &character->Rucksack},
        {&CapItem, &character->Cap},
        {&MaskItem, &character->Mask},
        {&ArmorItem, &character->Armor},
    };
    for (const auto& [zone, worn] : wearables) {
        if (const Ref<InventorySlot> slot = SlotOf(*zone))
            *worn = slot->GetItem().As<Uniform>();
    }
    if (const Ref<PlayerHUD> hud = Game::WorldHUD(); hud && hud->Board)
        hud->Board->Invalidate();
    // The member is known to exist here, because the character was obtained through it.
    member->InvalidateAllSlots(true);
    InvalidateInfo(false);
    _invalidateClothes = true;
}

bool InventoryHUD::CheckTeammateOverweightEx(const Shared<Item>& item) const
{
    return CheckTeammateOverweight(item);
}

bool InventoryHUD::CheckUniformFit(const Shared<Uniform>& uniform, UniformType type) const
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<UniformProto> proto = uniform ? uniform->Prototype() : nullptr;
    if (!proto || !member)
        return false;
    // A uniform with clothes for this character's sex cannot be changed during battle. This comes
    // before the type test, so the message also appears for a wrong cell. BattleRuns returning
    // true guarantees that Game::World() is set.
    if (proto->GetClothes(member->IsMale()).IsValid() && BattleRuns()) {
        Game::World()->Msg(true, CantInBattleKey);
        return false;
    }
    const bool pet = proto->HasPerk(UniformPerk::Pet);
    // Humans take uniforms without the Pet perk, and other characters only those with it.
    return proto->UniformType == type && (member->IsHuman() ? !pet : pet);
}

// Restricts weapons only: an empty slot or another kind of item passes, while a weapon needs a
// human character.
bool InventoryHUD::CheckWeaponFit(const Shared<Item>& item) const
{
    if (!item || !item.As<Weapon>())
        return true;
    const Ref<CharacterComponent> member = CurrentCharacter();
    return member && member->IsHuman();
}

bool InventoryHUD::FitsLocation(const Shared<Item>& item, InventorySlot::LocationType location) const
{
    // Nothing fits everywhere, which lets SwapSlot move an item into an empty cell.
    if (!item)
        return true;
    switch (location) {
    case MoveLocation::RucksackItem:
        // An item that is not a Uniform becomes null in the cast, and CheckUniformFit refuses
        // null.
        return CheckUniformFit(item.As<Uniform>(), UniformType::Backpack);
    case MoveLocation::CapItem:
        return CheckUniformFit(item.As<Uniform>(), UniformType::Cap);
    case MoveLocation::ArmorItem:
        return CheckUniformFit(item.As<Uniform>(), UniformType::Armor);
    case MoveLocation::MaskItem:
        return CheckUniformFit(item.As<Uniform>(), UniformType::Mask);
    default:
        return true;
    }
}

void InventoryHUD::SwapSlot(const Ref<InventorySlot>& a, const Ref<InventorySlot>& b)
{
    if (!a || !b)
        return;
    const Shared<Item> first = a->GetItem();
    const Shared<Item> second = b->GetItem();
    if (!first && !second)
        return;
    // Both directions are tested before either cell changes, so a refused swap leaves both intact.
    // The refusal is silent, and callers that need to know must look at the cells afterwards.
    if (!FitsLocation(first, b->Location()) || !FitsLocation(second, a->Location()))
        return;
    a->Setup(second, a->Location());
    b->Setup(first, b->Location());
}

bool InventoryHUD::TryApplySlot(const Ref<InventorySlot>& selected, const Ref<InventorySlot>& target)
{
    return TryReloadWeapon(selected, target);
}

// True means that the drop has been dealt with, not that anything was loaded; the caller must then
// not swap the items. The checks here also let both helpers dereference the weapon and its
// prototype.
bool InventoryHUD::TryReloadWeapon(const Ref<InventorySlot>& ammoSlot, const Ref<InventorySlot>& weaponSlot)
{
    const Shared<Weapon> weapon = ItemOf(weaponSlot).As<Weapon>();
    const Shared<Item> dropped = ItemOf(ammoSlot);
    if (!weapon || !dropped || !weapon->Prototype())
        return false;
    if (ReloadWithAmmo(ammoSlot, weaponSlot) || RefillFuel(ammoSlot, weaponSlot)) {
        weaponSlot->InvalidateItemSlotInfo();
        return true;
    }
    return false;
}

bool InventoryHUD::ReloadWithAmmo(const Ref<InventorySlot>& ammoSlot, const Ref<InventorySlot>& weaponSlot)
{
    const Shared<Weapon> weapon = ItemOf(weaponSlot).As<Weapon>();
    const Shared<WeaponProto> proto = weapon->Prototype();
    const Shared<Ammo> rounds = ItemOf(ammoSlot).As<Ammo>();
    const Shared<AmmoProto> roundsProto = rounds ? rounds->Prototype() : nullptr;
    const Shared<AmmoProto> fitting = proto->Ammo.IsValid() ? proto->Ammo.Get() : nullptr;
    if (!roundsProto || !fitting)
        return false;
    // Ammo of the wrong type counts as handled, so it does not replace the weapon in its cell.
    if (roundsProto->Type != fitting->Type)
        return true;
    int loaded = weapon->Ammo ? weapon->Ammo->Count() : 0;
    if (loaded >= proto->AmmoCapacity)
        return true;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayRandomUISound(proto->Reload.Sounds);
    // Rounds of the right type but another prototype cannot share a magazine, so the loaded ones
    // go back to the backpack and counting restarts at zero.
    if (weapon->Ammo && weapon->Ammo->Prototype() != roundsProto) {
        if (loaded > 0)
            DropItemToBackpack(weapon->Ammo);
        loaded = 0;
    }
    // With a capacity of 12 and 5 matching rounds loaded, 7 are requested and the new total is 12;
    // a stack of only 4 gives 9. The early return on a full magazine keeps the request positive.
    const Shared<Ammo> taken = GetOneEntity(ammoSlot, proto->AmmoCapacity - loaded).As<Ammo>();
    if (!taken)
        return true;
    taken->SetCount(taken->Count() + loaded);
    weapon->Ammo = taken;
    return true;
}

bool InventoryHUD::RefillFuel(const Ref<InventorySlot>& fuelSlot, const Ref<InventorySlot>& weaponSlot)
{
    const Shared<Weapon> weapon = ItemOf(weaponSlot).As<Weapon>();
    const Shared<WeaponProto> proto = weapon->Prototype();
    const Shared<Consumable> fuel = ItemOf(fuelSlot).As<Consumable>();
    const Shared<ConsumableProto> fuelProto = fuel ? fuel->Prototype() : nullptr;
    if (!proto->HasPerk(WeaponPerk::Fuel) || !fuelProto || !fuelProto->HasPerk(ConsumableProto::ConsumablePerk::IsFuel))
        return false;
    // Reported as handled even though nothing was filled, so the fuel does not end up swapped with
    // the weapon.
    if (BattleRuns()) {
        Game::World()->Msg(true, CantInBattleKey);
        return true;
    }
    // An unloaded weapon gets an ammo entity with a count of zero, so that the capacity test and
    // the fill below have something to work on.
    if (!weapon->Ammo && proto->Ammo.IsValid()) {
        if (const Shared<AmmoProto> fitting = proto->Ammo.Get()) {
            weapon->Ammo = fitting->CreateEntity().As<Ammo>();
            if (weapon->Ammo)
                weapon->Ammo->SetCount(0);
        }
    }
    // A tank that cannot be filled keeps its fuel can.
    if (!weapon->Ammo || weapon->Ammo->Count() >= proto->AmmoCapacity)
        return true;
    // One unit of fuel fills the tank whatever was left in it: 3 of 20 becomes 20. The returned
    // entity is deliberately not stored, as it is used up.
    GetOneEntity(fuelSlot, 1);
    weapon->Ammo->SetCount(proto->AmmoCapacity);
    return true;
}

void InventoryHUD::DoDropSlotItem(const Ref<InventorySlot>& target, const Ref<InventorySlot>& source, bool all)
{
    // Reloading is tried before any exchange, because dropping ammo or fuel on a weapon should
    // load it, not replace it. A handled drop still refreshes the target and the character.
    if (!target || !source || TryReloadWeapon(source, target)) {
        if (target) {
            target->InvalidateInfo();
            ApplySlots();
        }
        return;
    }
    if (!ListOf(*source)) {
        SwapSlot(target, source);
    } else if (const Shared<Item> item = source->GetItem()) {
        const Shared<Item> held = target->GetItem();
        Inventory* from = InventoryOf(*source);
        // Taking from the stack works if the cell is empty or if a single unit is wanted from a
        // stack of several. A lone item meeting an occupied cell goes on to the next test.
        bool take = !held || (!all && item->Count() != 1);
        if (!take) {
            // Also takes when the held item can go back to the source side without a swap: it has
            // the same prototype, or it can join a stack in the source inventory.
            take = item->Prototype() == held->Prototype() ||
                   (held->Collectable() && from && from->FindSameCollectable(*held));
        }
        if (take) {
            // The held item returns to the side the new one comes from before anything is taken.
            // With 5 in the hand and 20 of the same collectable in the backpack, the stack first
            // becomes 25, and with all set the hand then receives 25.
            if (held) {
                if (source->Location() == MoveLocation::Backpack)
                    DropToBackpack(target, true);
                else
                    DropToGround(target, true);
            }
            // The returned item may have joined the very stack that is taken from, so its count is read now.
            if (const Shared<Item> rest = source->GetItem()) {
                const Shared<Item> taken = GetOneEntity(source, all ? rest->Count() : 1);
                target->Setup(taken, target->Location());
            }
        } else if (!CheckTeammateOverweight(held)) {
            SwapSlot(target, source);
            // SwapSlot may have refused, so the inventory is changed only once the target really
            // shows the new item.
            if (target->GetItem() == item && from)
                from->Swap(item, held);
        }
    }
    target->InvalidateInfo();
    ApplySlots();
}

void InventoryHUD::DropOnHand(const Ref<InventoryDropZone>& zone, const Ref<InventorySlot>& slot)
{
    const Shared<Item> item = ItemOf(slot);
    // Uniforms are worn, never held, and an item that is too heavy is turned away before any cell
    // changes.
    if (!item || CheckTeammateOverweight(item) || item.As<Uniform>())
        return;
    const Shared<Weapon> weapon = item.As<Weapon>();
    if (weapon && !CheckWeaponFit(item))
        return;
    // A weapon whose prototype does not stack is taken one at a time; anything else goes into the
    // hand as a whole stack.
    const bool oneByOne = weapon && weapon->Prototype() && !weapon->Prototype()->Stack;
    DoDropSlotItem(SlotOf(zone), slot, !oneByOne);
}

void InventoryHUD::DropOnWearable(const Ref<InventoryDropZone>& zone, const Ref<InventorySlot>& slot, UniformType type)
{
    const Shared<Item> item = ItemOf(slot);
    if (!item || CheckTeammateOverweight(item))
        return;
    const Shared<Uniform> uniform = item.As<Uniform>();
    // Refuses a null uniform or one without a prototype, which is what makes the prototype access
    // for the sound below possible.
    if (!CheckUniformFit(uniform, type))
        return;
    // Worn cells take a single unit, even from a stack.
    DoDropSlotItem(SlotOf(zone), slot, false);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(uniform->Prototype()->soundFit);
}

void InventoryHUD::OnDropMainItem(const Ref<InventorySlot>& slot)
{
    DropOnHand(MainItem, slot);
}

void InventoryHUD::OnDropSecondItem(const Ref<InventorySlot>& slot)
{
    DropOnHand(SecondItem, slot);
}

void InventoryHUD::OnDropRucksackItem(const Ref<InventorySlot>& slot)
{
    DropOnWearable(RucksackItem, slot, UniformType::Backpack);
}

void InventoryHUD::OnDropCapItem(const Ref<InventorySlot>& slot)
{
    DropOnWearable(CapItem, slot, UniformType::Cap);
}

void InventoryHUD::OnDropMaskItem(const Ref<InventorySlot>& slot)
{
    DropOnWearable(MaskItem, slot, UniformType::Mask);
}

void InventoryHUD::OnDropArmorItem(const Ref<InventorySlot>& slot)
{
    DropOnWearable(ArmorItem, slot, UniformType::Armor);
}

void InventoryHUD::OnDropBackpack(const Ref<InventorySlot>& slot)
{
    DropToBackpack(slot, false);
}

void InventoryHUD::OnDropGround(const Ref<InventorySlot>& slot)
{
    DropToGround(slot, false);
    // DropToGround may return with its dialog still open; MoveCountToGround then does its own
    // refresh when the answer arrives.
    ApplySlots();
}

void InventoryHUD::DropOnGround(const Ref<InventorySlot>& slot)
{
    OnDropGround(slot);
}

void InventoryHUD::OnTeammateTabItemDrop(const Ref<InventorySlot>& slot, int index)
{
    const Shared<Item> item = ItemOf(slot);
    // Dropping on the tab of the character already selected would move the item to its own owner,
    // so it is ignored.
    if (!item || CharacterSelectorHUD::GetCharacterByIndex(index) == CurrentCharacter())
        return;
    // Captures the tab index, not the character, so the receiver is looked up again when the
    // answer comes.
    AskCount(slot,
             Action<int>(this, [this, slot, item, index](int count) { MoveCountToMember(slot, item, index, count); }));
}

void InventoryHUD::MoveCountToMember(const Ref<InventorySlot>& slot, const Shared<Item>& asked, int index, int count)
{
    if (!StillHolds(slot, asked) || count < 1)
        return;
    const Ref<CharacterComponent> target = CharacterSelectorHUD::GetCharacterByIndex(index);
    const Shared<Character> receiver = CharacterOf(target);
    if (!receiver)
        return;
    const bool whole = count >= asked->Count();
    Shared<Item> moving = asked;
    if (!whole) {
        moving = asked->Clone().As<Item>();
        moving->SetCount(count);
    }
    // The receiver's limit is tested on the exact amount to be moved and before the source
    // shrinks, so a refusal costs nothing.
    if (CheckTeammateOverweight(moving, index))
        return;
    if (!whole) {
        asked->SetCount(asked->Count() - count);
        if (Inventory* inventory = InventoryOf(*slot))
            inventory->InvalidateWeight();
    }
    // A list slot needs its inventory and view updated, while a worn or held cell is emptied or
    // redrawn and then applied to the character.
    if (BackpackHUD* list = ListOf(*slot)) {
        if (whole) {
            if (Inventory* inventory = InventoryOf(*slot))
                inventory->Remove(asked);
            list->RemoveSlot(slot);
        }
        list->Invalidate();
        InvalidateInfo(false);
    } else {
        if (whole)
            EmptyCell(slot);
        else
            slot->Invalidate();
        ApplySlots();
    }
    Inventory& inventory = receiver->GetInventory();
    // Set before the item is added, and passed on to the take event below as the receiver's name.
    inventory.OwnerName = target->GetSceneObject().Name();
    inventory.Add(moving, false);
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnTakeItem(inventory.OwnerName, moving);
}

} // namespace Zelk
