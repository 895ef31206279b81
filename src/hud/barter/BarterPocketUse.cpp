/*
 * Carries out the use of consumables, explosives and memos from a cell of the screen. Consumables
 * go through a helper whose callbacks lead back to this screen, where RemoveItem keeps item count,
 * inventory and cell in step. Explosives and memos hand over to the bomb timer and to the game's
 * state player.
 */
#include "hud/barter/BarterStates.h"

#include "engine/assets/Asset.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/BombTimerHUD.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void BarterHUD::PocketState::UseConsumable(const Slot& slot, BarterHUD& hud)
{
    if (!slot || !slot->GetItem().Is<Consumable>())
        return;
    // The used unit leaves, and the waste arrives, where the cell lies: the left list, the pocket or an offer box.
    Inventory* const inventory = hud.GetInventoryBySlot(*slot);
    const Ref<BackpackHUD> list = hud.GetListBySlot(*slot);
    if (!inventory || !list)
        return;
    const Ref<BarterHUD> screen(&hud);
    UseConsumableHelper helper;
    // The helper knows nothing of this screen's cells, so removal, refresh and the arrival of
    // waste are wired back to it here, before the use begins.
    helper.OnRemoveItem = Action<UseConsumableHelper::Slot&>(
        screen, [slot, screen](UseConsumableHelper::Slot&) { RemoveItem(slot, *screen); });
    helper.OnInvalidateHUD = Action<>(screen, [screen]() { screen->Invalidate(); });
    helper.OnAddToHUD = Action<const Shared<Item>&>(list, [list](const Shared<Item>& waste) { list->AddSlot(waste); });
    helper._inventory = inventory;
    helper._characterComponent = CharacterSelectorHUD::GetCurrent();
    UseConsumableHelper::Slot used{slot->GetItem(), ItemSlotPlace::Backpack};
    helper.UseConsumable(used);
    // The removal callback may already have taken the cell away, hence the renewed check.
    if (slot && used.item != slot->GetItem()) {
        // The last unit became its waste in the same place of the inventory.
        slot->Setup(used.item, slot->Location());
        hud.Invalidate();
    }
    helper.Reset();
}

// A stack of 3 becomes 2 and keeps its cell; the last unit leaves both inventory and list.
void BarterHUD::PocketState::RemoveItem(const Slot& slot, BarterHUD& hud)
{
    if (!slot || !slot->GetItem())
        return;
    const Shared<Item> item = slot->GetItem();
    Inventory* const inventory = hud.GetInventoryBySlot(*slot);
    const Ref<BackpackHUD> list = hud.GetListBySlot(*slot);
    if (item->Count() <= 1) {
        if (inventory)
            inventory->Remove(item);
        if (list)
            list->RemoveSlot(slot);
    } else {
        // Changing the count bypasses the inventory, so its weight must be refreshed separately.
        item->SetCount(item->Count() - 1);
        if (inventory)
            inventory->InvalidateWeight();
    }
    hud.Invalidate();
}

void BarterHUD::PocketState::UseExplosive(const Slot& slot)
{
    const Shared<Explosive> explosive = slot ? slot->GetItem().As<Explosive>() : nullptr;
    // An armed explosive gets no second timer dialog.
    if (!explosive || explosive->IsArmed())
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || !hud->m_BombTimer)
        return;
    // The callback holds the explosive itself, so the chosen seconds reach it even if its cell has
    // gone by then.
    hud->m_BombTimer->Show(*explosive,
                           Action<int>(explosive, [explosive](int seconds) { explosive->SetTimer(seconds); }));
}

void BarterHUD::PocketState::UseMemo(const Slot& slot)
{
    const Shared<Memo> memo = slot ? slot->GetItem().As<Memo>() : nullptr;
    if (!memo)
        return;
    // Marked before the note is looked up, so a memo without a valid note still counts as read or
    // used.
    memo->AddMarkReadOrUse();
    slot->Invalidate();
    const Shared<MemoProto> proto = memo->Prototype();
    if (!proto || !proto->note.IsValid() || !Game::World())
        return;
    const Shared<engine::TextAsset> text = proto->note.Get();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // Plays the note's text as a sequence on the player's object; an empty text or a missing
    // player plays nothing.
    if (text && !text->Text().empty() && player)
        Game::World()->PlayState(StateNode::LoadSequenceFromString(text->Text(), proto->note.path),
                                 Ref<SceneObject>(&player->GetSceneObject()), false);
}

} // namespace Zelk
