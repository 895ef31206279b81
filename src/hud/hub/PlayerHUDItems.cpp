/*
 * Carries out what the player does with items on the HUD: opening the inventory or a loot screen,
 * the item menu, dragging, and the direct moves for play without a mouse. An action takes an
 * InventorySlot and passes it to whichever of the inventory, barter and pocket screens is active,
 * and that screen does the actual move. BeginItemMenu and EndItemMenu, like BeginItemDrag and
 * EndItemDrag, belong in pairs, with the info panel held back in between. Lit cells are gathered
 * in _highlightSlot, and the active state of _dragSlot is what marks a drag as running.
 */
#include "hud/hub/PlayerHUD.h"

#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemInfoHUD.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/items/PocketHUD.h"
#include "hud/items/SlotSelectionManager.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using Location = InventorySlot::LocationType;
using MenuType = ItemMenuHUD::MenuType;

/// The action points that an open item screen keeps back, and so the least the player needs to open one in battle.
constexpr int ItemScreenAP = 4;
constexpr std::string_view OutOfAPMessage = "notification.battle.out.ap";
constexpr std::string_view LootTitle = "bartermenu.loot";
// Shown as it stands, without a localization lookup, in place of a name that is not known.
constexpr std::string_view UnknownName = "...";
// DoConsoleAction ignores locations above this one. The test relies on the order of the enum, so a
// value added after ShieldItem gets no action unless it has its own case.
constexpr int HighestLocation = static_cast<int>(Location::ShieldItem);

// A missing screen counts as closed, and so does one that is active itself but sits under an
// inactive parent.
bool IsOpen(const engine::Component* screen)
{
    return screen && screen->GetSceneObject().ActiveInHierarchy();
}

// Null while there is no world, which turns Preaction and SelectionAfterAction into no-ops. The
// pointer leads into the world, so fetch it for each use and do not store it.
SlotSelectionManager* Cursor()
{
    return Game::World() ? &Game::World()->slotSelector() : nullptr;
}

// Tells the selection manager about the slot before its item is moved or used;
// SelectionAfterAction is the matching call once that is done.
void Preaction(const Ref<InventorySlot>& slot)
{
    if (SlotSelectionManager* cursor = Cursor())
        cursor->Preaction(slot);
}

void SelectionAfterAction()
{
    if (SlotSelectionManager* cursor = Cursor())
        cursor->SelectionAfterAction();
}

/// A weapon with rounds in it that may be taken out.
bool CanUnload(const Shared<Item>& item)
{
    const Shared<Weapon> weapon = item ? item.As<Weapon>() : nullptr;
    // The ammo object may exist with a count of 0, so its presence alone does not make a weapon
    // loaded.
    if (!weapon || !weapon->Ammo || !weapon->Ammo->Prototype() || weapon->Ammo->Count() <= 0)
        return false;
    const Shared<WeaponProto> proto = weapon->Prototype();
    return proto && proto->Unloadable();
}

/// In battle the player needs the action points that the screen keeps back; says so when it has too few.
bool HasItemScreenAP(const CharacterComponent& player)
{
    const Shared<Character> character = player.GetCharacter();
    // Outside battle, or without character data, the check passes. In battle 4 points are enough,
    // while 3 bring the message and a refusal.
    if (!player.InBattle() || !character || character->AP() >= ItemScreenAP)
        return true;
    Game::World()->Msg(true, OutOfAPMessage);
    return false;
}

// Must pair types and places as EquipUniform does, or the cell lit during a drag would not be the
// one that equipping fills.
Ref<InventoryDropZone> UniformZone(InventoryHUD& inventory, UniformType type)
{
    switch (type) {
    case UniformType::Cap:
        return inventory.CapItem;
    case UniformType::Armor:
        return inventory.ArmorItem;
    case UniformType::Backpack:
        return inventory.RucksackItem;
    case UniformType::Mask:
        return inventory.MaskItem;
    }
    return nullptr;
}

/// A wearable goes to its own place.
void EquipUniform(InventoryHUD& inventory, const Uniform& uniform, const Ref<InventorySlot>& slot)
{
    const Shared<UniformProto> proto = uniform.Prototype();
    // A wearable without a prototype is handled as armor, so it still has a place to go.
    switch (proto ? proto->UniformType : UniformType::Armor) {
    case UniformType::Cap:
        inventory.OnDropCapItem(slot);
        break;
    case UniformType::Armor:
        inventory.OnDropArmorItem(slot);
        break;
    case UniformType::Backpack:
        inventory.OnDropRucksackItem(slot);
        break;
    case UniformType::Mask:
        inventory.OnDropMaskItem(slot);
        break;
    }
}

// Index of the hand used by the character shown in the selector. It is 0, which callers take as
// the main hand, when nobody is shown.
int HandInUse()
{
    const Ref<CharacterComponent> shown = CharacterSelectorHUD::GetCurrent();
    const Shared<Character> character = shown ? shown->GetCharacter() : nullptr;
    return character ? character->MainItemIndex : 0;
}

/// Into the first empty ingredient cell; with all four filled the first is replaced.
void DropIntoIngredients(InventoryHUD& inventory, const Ref<InventorySlot>& slot)
{
    using Drop = void (InventoryHUD::*)(const Ref<InventorySlot>&);
    // Each cell is kept beside its own drop handler, so the cell found empty is the one that gets
    // filled. The order of the rows is the order of filling.
    const std::pair<Ref<InventoryDropZone>, Drop> cells[] = {
        {inventory.Ingredient1, &InventoryHUD::OnDropIngredient1Item},
        {inventory.Ingredient2, &InventoryHUD::OnDropIngredient2Item},
        {inventory.Ingredient3, &InventoryHUD::OnDropIngredient3Item},
        {inventory.Ingredient4, &InventoryHUD::OnDropIngredient4Item},
    };
    // With cells 1 and 2 filled and 3 empty, the loop calls the handler of cell 3 and returns. A
    // zone that yields no slot is passed over.
    for (const auto& [zone, drop] : cells) {
        const Ref<InventorySlot> cell = SlotOf(zone);
        if (cell && !cell->HasItem()) {
            (inventory.*drop)(slot);
            return;
        }
    }
    inventory.OnDropIngredient1Item(slot);
}

} // namespace

void PlayerHUD::ShowInventory()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // The inventory opens only when the game accepts input and the player character exists and
    // lives.
    if (!game || !game->WaitInput(true) || !player || player->IsDead())
        return;
    if (!HasItemScreenAP(*player))
        return;
    // Points are kept back only for a screen that opens.
    if (player->HasAttackTarget() || !_inventory)
        return;
    if (const Ref<PlayerControl> control = game->Player())
        control->LockAP = ItemScreenAP;
    player->Stop(false);
    _inventory->Show(*player);
}

// Shows the pocket on the barter screen, with the looter's inventory on the left and the pocket on
// the right. A caller that passes notify hears back on each refusal here, and otherwise through
// onPocketEnded.
void PlayerHUD::ShowPocket(CharacterComponent& characterComponent, Zelk::Inventory& pocket, bool steal,
                           const std::string& fraction, const Action<>& notify,
                           const Ref<CharacterComponent>& targetCharacter)
{
    // No second screen over an open one, and none without the screen; the opener takes its things back at once, so that
    // a pocket it filled for the screen is not left holding them.
    if (!_barter || _barter->IsShown()) {
        if (notify)
            notify();
        return;
    }
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // The points are those of the player character; the looter passed in stands in only when there
    // is none.
    if (!HasItemScreenAP(player ? *player : characterComponent)) {
        if (notify)
            notify();
        return;
    }
    BarterHUD::PocketContext context;
    const Shared<Character> looter = characterComponent.GetCharacter();
    context.leftInventory = looter ? &looter->GetInventory() : nullptr;
    context.rightInventory = &pocket;
    context.steal = steal;
    context.fraction = fraction;
    // The lambda holds its own copy of notify, because the screen calls it after this method has
    // returned. It also drops the inventory argument, which notify does not take.
    if (notify)
        context.onPocketEnded = Action<Zelk::Inventory&>([notify](Zelk::Inventory&) { notify(); });
    // Box picture and loot title are the defaults, for a pocket without a character; a target may
    // replace either one.
    context.npcSprite = _boxSprite;
    context.npcName = Localization::Localize(LootTitle);
    // A known name wins. A stranger who is alive, or is being stolen from, shows as "...", while a
    // dead stranger looted without stealing keeps the loot title.
    if (targetCharacter) {
        if (targetCharacter->HasKnownName())
            context.npcName = targetCharacter->GetKnownName();
        else if (!targetCharacter->IsDead() || steal)
            context.npcName = std::string(UnknownName);
        const Shared<Character> target = targetCharacter->GetCharacter();
        const Shared<CharacterProto> role = target ? target->CharProto() : nullptr;
        // A valid icon reference may still yield no sprite, and then the box picture stays.
        if (role && role->Icon.IsValid())
            if (const Shared<engine::Sprite> icon = role->Icon.Get())
                context.npcSprite = icon;
    }
    _barter->Prepare(context);
    _barter->Show(true);
    // The points are kept back once the screen is up: opening it closes the inventory, which frees its own. A screen
    // that did not open keeps nothing back and lets its opener go on.
    if (!_barter->IsShown()) {
        if (notify)
            notify();
        return;
    }
    if (const Ref<PlayerControl> control = Game::World()->Player())
        control->LockAP = ItemScreenAP;
}

void PlayerHUD::BeginItemMenu(const Ref<InventorySlot>& slot)
{
    if (!slot)
        return;
    Preaction(slot);
    PlayUISound(m_Sounds.m_PickItem);
    if (itemInfo)
        itemInfo->CanShow(false);
    // Info is offered for any slot, Unload only for a weapon that CanUnload accepts. The open
    // screens then add their own entries.
    MenuType mask = CanUnload(slot->GetItem()) ? MenuType::Info | MenuType::Unload : MenuType::Info;
    // The inventory changes the mask in place, while the barter screen returns a new one, which
    // has to be assigned.
    if (IsOpen(_inventory.Get()))
        _inventory->BeginItemMenu(mask, slot);
    if (IsOpen(_barter.Get()))
        mask = _barter->BeginItemMenu(mask, slot);
    if (itemMenu)
        itemMenu->Show(slot->GetTransform().Position(), mask);
}

void PlayerHUD::EndItemMenu(const Ref<InventorySlot>& slot)
{
    if (itemInfo)
        itemInfo->CanShow(true);
    PlayUISound(m_Sounds.m_PutItem);
    // The choice is read before the menu is hidden at the end, so hiding cannot affect it.
    const MenuType choice = itemMenu ? itemMenu->m_Menu : MenuType::None;
    // The slot is tested again because its item may have gone while the menu was open.
    if (choice != MenuType::None && slot && slot->HasItem()) {
        if (IsOpen(_inventory.Get()))
            _inventory->EndItemMenu(choice, slot);
        if (IsOpen(_barter.Get()))
            _barter->EndItemMenu(choice, slot);
        SelectionAfterAction();
    }
    if (itemMenu)
        itemMenu->Hide();
}

// Runs the main action of a slot without showing the menu. A weapon that can be unloaded is
// unloaded; another item is used if the open screen allows it.
void PlayerHUD::UseSlotItem(const Ref<InventorySlot>& slot)
{
    if (!slot)
        return;
    Preaction(slot);
    const bool unloadable = CanUnload(slot->GetItem());
    const MenuType primary = unloadable ? MenuType::Unload : MenuType::Use;
    if (IsOpen(_inventory.Get())) {
        // An empty mask serves as a question: the inventory adds Use to it when the item can be
        // used, and without that flag nothing happens. Unloading needs no such answer.
        MenuType mask = MenuType::None;
        _inventory->BeginItemMenu(mask, slot);
        if (unloadable || engine::HasFlags(mask, MenuType::Use))
            _inventory->EndItemMenu(primary, slot);
    }
    if (IsOpen(_barter.Get())) {
        const MenuType mask = _barter->BeginItemMenu(MenuType::None, slot);
        if (unloadable || engine::HasFlags(mask, MenuType::Use))
            _barter->EndItemMenu(primary, slot);
    }
    SelectionAfterAction();
}

void PlayerHUD::BeginItemDrag(const Ref<InventorySlot>& slot)
{
    if (!slot)
        return;
    PlayUISound(m_Sounds.m_PickItem);
    if (itemInfo)
        itemInfo->CanShow(false);
    if (_dragSlot) {
        // The drag slot only pictures the item. The original slot is what EndItemDrag later hands
        // to the drop zone.
        _dragSlot->SetupFrom(*slot, slot->Location());
        _dragSlot->GetSceneObject().SetActive(true);
        // Placed at once, so that the picture does not first appear where the previous drag left
        // it.
        FollowPointerWithDragSlot();
    }
    if (_inputBlocker) {
        _inputBlocker->SetEnabled(true);
        PutInputBlockerUnderDragSlot();
    }
    HighlightSlotForItem(slot);
}

bool PlayerHUD::EndItemDrag(const Ref<InventorySlot>& slot)
{
    PlayUISound(m_Sounds.m_PutItem);
    // The blocker and the drag picture go away before any drop handler runs, so nothing a handler
    // does can leave them behind.
    StopItemDrag();
    // A cell that was emptied, or went away, while it was dragged carries nothing to drop.
    bool dropped = false;
    if (slot && slot->HasItem()) {
        const Vector2 pointer = engine::Input::MousePosition();
        // The first zone under the pointer takes the item and ends the search, so overlapping
        // zones never get the same drop twice.
        for (const Ref<InventoryDropZone>& zone : GetSceneObject().GetComponentsInChildren<InventoryDropZone>()) {
            const Ref<engine::RectTransform> rect = zone->GetSceneObject().GetComponent<engine::RectTransform>();
            if (rect && rect->ContainsScreenPoint(pointer)) {
                zone->Drop(slot);
                dropped = true;
                break;
            }
        }
    }
    StopHighlightSlot();
    // Also on a screen that closed under the drag, or it opens again with the avatar lit.
    if (_inventory)
        _inventory->SetAvatarHighlight(false);
    // True means that a zone was under the pointer and was given the slot, not that it accepted
    // the item.
    return dropped;
}

// Lights the places that suit the item, after clearing the lights of the previous one. Nothing is
// lit while the inventory is closed or in craft mode, or when the slot is empty.
void PlayerHUD::HighlightSlotForItem(const Ref<InventorySlot>& slot)
{
    StopHighlightSlot();
    if (_inventory)
        _inventory->SetAvatarHighlight(false);
    if (!IsOpen(_inventory.Get()))
        return;
    InventoryHUD& inventory = *_inventory;
    if (inventory.InCraftMode())
        return;
    const Shared<Item> item = slot ? slot->GetItem() : nullptr;
    if (!item)
        return;
    if (const Shared<Uniform> uniform = item.As<Uniform>()) {
        const Shared<UniformProto> proto = uniform->Prototype();
        if (proto && inventory.CheckUniformFit(uniform, proto->UniformType))
            if (const Ref<InventorySlot> place = SlotOf(UniformZone(inventory, proto->UniformType)))
                _highlightSlot.push_back(place);
    } else if (const Shared<Weapon> weapon = item.As<Weapon>()) {
        if (inventory.CheckWeaponFit(item))
            HighlightMainSlots();
        // Separate from the fit test: a weapon with 5 rounds lights the avatar even when it fits
        // no hand, and an empty one never does.
        if (weapon->Ammo && weapon->Ammo->Count() > 0)
            HighlightAvatar();
    } else if (item.As<Zelk::Memo>() || item.As<Explosive>()) {
        HighlightAvatar();
    } else if (item.As<Consumable>()) {
        HighlightAvatar();
        HighlightMainSlots();
    } else {
        HighlightMainSlots();
    }
    // The cells are collected first and lit in one pass, so StopHighlightSlot can put out exactly
    // those from the same list.
    for (const Ref<InventorySlot>& highlighted : _highlightSlot) {
        if (highlighted)
            highlighted->DoHighlight(true);
    }
}

// Emptying the list makes a second call harmless, which matters because several paths call this
// without knowing whether anything is lit.
void PlayerHUD::StopHighlightSlot()
{
    for (const Ref<InventorySlot>& highlighted : _highlightSlot) {
        if (highlighted)
            highlighted->DoHighlight(false);
    }
    _highlightSlot.clear();
}

bool PlayerHUD::ItemDragging() const
{
    // ActiveSelf ignores the parents, so a drag still counts as running after its screen closed
    // around it. EndStrayItemDrag depends on that.
    return _dragSlot && _dragSlot->GetSceneObject().ActiveSelf();
}

// Moves a slot's item to its natural counterpart in one press, chosen by where the slot lies and
// which screens are open. Barter moves take the whole stack, with a count of 0 for an empty slot.
void PlayerHUD::DoConsoleAction(const Ref<InventorySlot>& slot)
{
    if (!slot)
        return;
    PlayUISound(m_Sounds.m_PickItem);
    if (itemInfo)
        itemInfo->CanShow(false);
    Preaction(slot);
    const Location location = slot->Location();
    // The three states are read before anything moves, so a handler that opens or closes a screen
    // cannot change which later branches run.
    const bool inventoryOpen = IsOpen(_inventory.Get());
    const bool pocketOpen = IsOpen(Pocket.Get());
    const bool barterOpen = IsOpen(_barter.Get());
    switch (location) {
    case Location::Backpack:
        if (inventoryOpen)
            ConsoleActionInInventory(slot);
        if (pocketOpen)
            Pocket->OnDropRightZone(slot);
        if (barterOpen)
            _barter->OnDropLeftTradeZone(slot, slot->GetItem() ? slot->GetItem()->Count() : 0, true);
        break;
    case Location::BackpackSecond:
        if (inventoryOpen)
            _inventory->OnDropBackpack(slot);
        if (pocketOpen)
            Pocket->OnDropLeftZone(slot);
        if (barterOpen)
            _barter->OnDropRightTradeZone(slot, slot->GetItem() ? slot->GetItem()->Count() : 0, true);
        break;
    // Items already laid out for trade go back to the side they came from.
    case Location::BackpackTrade:
        if (barterOpen)
            _barter->OnDropLeftZone(slot, slot->GetItem() ? slot->GetItem()->Count() : 0, true);
        break;
    case Location::BackpackTradeSecond:
        if (barterOpen)
            _barter->OnDropRightZone(slot, slot->GetItem() ? slot->GetItem()->Count() : 0, true);
        break;
    case Location::Board:
        Log::Error("Board item action!!!");
        break;
    default:
        if (static_cast<int>(location) > HighestLocation)
            break;
        // Hands, wearables, ingredients and the craft result go back to the backpack.
        if (inventoryOpen)
            _inventory->OnDropBackpack(slot);
        break;
    }
    if (itemInfo)
        itemInfo->CanShow(true);
    SelectionAfterAction();
}

void PlayerHUD::DoConsoleToGround(const Ref<InventorySlot>& slot)
{
    if (!slot)
        return;
    // A slot of the second backpack makes no pick-up sound here.
    if (slot->Location() != Location::BackpackSecond)
        PlayUISound(m_Sounds.m_PickItem);
    if (itemInfo)
        itemInfo->CanShow(false);
    Preaction(slot);
    if (IsOpen(_barter.Get()))
        _barter->OnDropLeftTradeZone(slot, slot->GetItem() ? slot->GetItem()->Count() : 0, true);
    if (IsOpen(_inventory.Get()))
        _inventory->OnDropGround(slot);
    if (itemInfo)
        itemInfo->CanShow(true);
    SelectionAfterAction();
}

void PlayerHUD::DoConsoleEquip(const Ref<InventorySlot>& slot, bool secondary)
{
    // Only a backpack cell of an open inventory can be equipped from; other slots are left alone
    // without a sound.
    if (!slot || slot->Location() != Location::Backpack || !IsOpen(_inventory.Get()))
        return;
    InventoryHUD& inventory = *_inventory;
    if (inventory.InCraftMode())
        return;
    PlayUISound(m_Sounds.m_PickItem);
    if (itemInfo)
        itemInfo->CanShow(false);
    Preaction(slot);
    const Shared<Item> item = slot->GetItem();
    // A wearable has just one place, so secondary matters only for items that go into a hand.
    if (const Shared<Uniform> uniform = item ? item.As<Uniform>() : nullptr)
        EquipUniform(inventory, *uniform, slot);
    else if (secondary)
        inventory.OnDropSecondItem(slot);
    else
        inventory.OnDropMainItem(slot);
    SelectionAfterAction();
    if (itemInfo)
        itemInfo->CanShow(true);
}

void PlayerHUD::HighlightMainSlots()
{
    InventoryHUD& inventory = *_inventory;
    // Without a mouse only the hand in use is lit, index 1 being the second hand. With a mouse the
    // player can drop on either, so both light up.
    if (InputManager::GetInputType() != InputType::KeyMouse) {
        const Ref<InventoryDropZone>& hand = HandInUse() == 1 ? inventory.SecondItem : inventory.MainItem;
        if (const Ref<InventorySlot> cell = SlotOf(hand))
            _highlightSlot.push_back(cell);
        return;
    }
    for (const Ref<InventoryDropZone>& hand : {inventory.SecondItem, inventory.MainItem}) {
        if (const Ref<InventorySlot> cell = SlotOf(hand))
            _highlightSlot.push_back(cell);
    }
}

// Needs _inventory to be set, as HighlightMainSlots does; HighlightSlotForItem has checked it
// before calling either.
void PlayerHUD::HighlightAvatar()
{
    _inventory->SetAvatarHighlight(true);
}

void PlayerHUD::ConsoleActionInInventory(const Ref<InventorySlot>& slot)
{
    InventoryHUD& inventory = *_inventory;
    // Craft mode comes first, so even a wearable or a weapon goes to the ingredient cells instead
    // of being equipped.
    if (inventory.InCraftMode()) {
        DropIntoIngredients(inventory, slot);
        return;
    }
    const Shared<Item> item = slot->GetItem();
    if (const Shared<Uniform> uniform = item ? item.As<Uniform>() : nullptr)
        EquipUniform(inventory, *uniform, slot);
    else if (Game::PlayerCharacter() && Game::PlayerCharacter()->GetCharacter() &&
             Game::PlayerCharacter()->GetCharacter()->MainItemIndex == 1)
        inventory.OnDropSecondItem(slot);
    else
        inventory.OnDropMainItem(slot);
}

// Undoes what BeginItemDrag set up, except for the highlights, which callers clear themselves.
// Each part is optional, so it also works when no drag is running.
void PlayerHUD::StopItemDrag()
{
    if (itemInfo)
        itemInfo->CanShow(true);
    if (_dragSlot)
        _dragSlot->GetSceneObject().SetActive(false);
    if (_inputBlocker)
        _inputBlocker->SetEnabled(false);
}

void PlayerHUD::EndStrayItemDrag()
{
    // A drag whose screen closed, or whose drag image was put away, under it leaves nothing that blocks the pointer.
    const bool screenOpen = IsOpen(_inventory.Get()) || IsOpen(_barter.Get()) || IsOpen(Pocket.Get());
    const bool blocking = _inputBlocker && _inputBlocker->Enabled();
    // Two cases are in order: a drag over an open screen, and no drag with the blocker off. A drag
    // with all screens closed, or a blocker left on without a drag, goes on to the cleanup.
    if (ItemDragging() ? screenOpen : !blocking)
        return;
    StopItemDrag();
    StopHighlightSlot();
    if (_inventory)
        _inventory->SetAvatarHighlight(false);
}

// Puts the blocker directly before the drag slot among their siblings. The caller must have
// checked _inputBlocker.
void PlayerHUD::PutInputBlockerUnderDragSlot()
{
    if (!_dragSlot)
        return;
    SceneObject& blocker = _inputBlocker->GetSceneObject();
    SceneObject& drag = _dragSlot->GetSceneObject();
    // Sibling indexes can be compared only under one parent.
    if (blocker.Parent() != drag.Parent())
        return;
    const int dragIndex = drag.SiblingIndex();
    if (blocker.SiblingIndex() == dragIndex - 1)
        return;
    // Taking the blocker out from below shifts the drag slot down by one. With the blocker at 2
    // and the drag slot at 5, index 4 leaves them at 4 and 5; with the blocker at 7 and the drag
    // slot at 3, index 3 pushes the drag slot to 4.
    blocker.SetSiblingIndex(blocker.SiblingIndex() < dragIndex ? dragIndex - 1 : dragIndex);
}

} // namespace Zelk
