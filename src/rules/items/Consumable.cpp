/*
 * Begins a consumable's effects on a character and, for the item screens, swaps the spent piece
 * for its waste or has it removed. A screen fills the helper's callbacks, inventory and character
 * before it calls `UseConsumable`. That runs `Apply` first and changes the slot only after `Apply`
 * agreed, so a refused item is not spent.
 */
#include "rules/items/Consumable.h"

#include "combat/battle/Battle.h"
#include "engine/core/Json.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/effects/EffectProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

bool BattleRunning()
{
    return Game::World() && Game::World()->battle().mInBattle;
}

/// The first effect that carries an addiction counts; at most one counter grows.
void CountAddiction(Character& taker, const std::vector<EffectProtoRef>& effects)
{
    // Unresolved references and effects without addiction are passed over. Any addiction other
    // than `Drug` goes to the alcohol counter: a list of None, Alcohol, Drug adds 1 to `Alcohol`
    // and nothing to `Drugs`.
    for (const EffectProtoRef& reference : effects) {
        const Shared<EffectProto> effect = reference.Get();
        if (!effect || effect->_addiction == EffectProto::AddictionEffect::None)
            continue;
        const auto counter = effect->_addiction == EffectProto::AddictionEffect::Drug ? CharacterResults::Data::Drugs
                                                                                      : CharacterResults::Data::Alcohol;
        taker.results().AddData(counter, 1);
        return;
    }
}

} // namespace

Shared<ConsumableProto> Consumable::Prototype() const
{
    return mProto.As<ConsumableProto>();
}

void Consumable::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<ConsumableProto>(EntityProto::KindPath(ConsumableProto::KindFolder), node["proto"].AsString());
}

bool Consumable::Apply(CharacterComponent& taker, CharacterComponent* initiator)
{
    const Shared<ConsumableProto> proto = Prototype();
    if (!proto)
        return false;
    // This check must stay ahead of the effects, so that a refusal leaves the taker unchanged.
    if (!proto->canUseInBattle && BattleRunning()) {
        Game::World()->Msg(true, "notification.consumable.cantuse.inbattle");
        return false;
    }
    for (const EffectProtoRef& effect : proto->Effects()) {
        if (const Shared<EffectProto> begun = effect.Get())
            taker.BeginEffect(begun, initiator);
    }
    const Shared<Character> character = taker.GetCharacter();
    if (character && character->IsTeammateOrPlayer())
        CountAddiction(*character, proto->Effects());
    // Outside the idle state the animation is skipped, but the effects have begun and the use
    // still counts as a success.
    if (!proto->AnimationTrigger.empty() && taker.InIdleState())
        taker.SetAnimTrigger(proto->AnimationTrigger);
    return true;
}

bool UseConsumableHelper::UseConsumable(Slot& slot)
{
    const Shared<Consumable> consumable = slot.item.As<Consumable>();
    if (!consumable)
        return false;
    // Leaves before the sound and the removal, so the piece stays in the slot. The answer is still
    // true because the slot did hold a consumable.
    if (!_characterComponent || !consumable->Apply(*_characterComponent, nullptr))
        return true;

    const Shared<ConsumableProto> proto = consumable->Prototype();
    if (const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr; hud && !proto->useSounds.empty())
        hud->PlayRandomUISound(proto->useSounds);

    const Shared<ItemProto> wasteProto = proto->waste.Get();
    // Null when no waste is set, when its prototype makes no entity, or when that entity is no
    // `Item`; the callback then takes the piece away.
    const Shared<Item> waste = wasteProto ? wasteProto->CreateEntity().As<Item>() : nullptr;
    if (!waste) {
        OnRemoveItem(slot);
        return true;
    }
    LeaveWaste(slot, waste);
    return true;
}

// Spends one piece. While others remain, the slot keeps the consumable and the waste goes to the
// inventory: 3 full and 2 empty bottles become 2 and 3. The last piece gives up its own place
// instead.
void UseConsumableHelper::LeaveWaste(Slot& slot, const Shared<Item>& waste)
{
    const Shared<Item> consumable = slot.item;
    // Non-null only when `_inventory` is set, which the branch below relies on when it uses
    // `_inventory` unchecked.
    const Shared<Item> existing = _inventory ? _inventory->FindSame(*waste) : nullptr;
    if (consumable->Count() > 1) {
        consumable->SetCount(consumable->Count() - 1);
        if (existing) {
            existing->SetCount(existing->Count() + 1);
        } else if (_inventory) {
            _inventory->Add(waste);
            OnAddToHUD(waste);
        }
        if (_inventory)
            _inventory->InvalidateWeight();
        OnInvalidateHUD();
        return;
    }

    // In a hand the waste takes the hand itself, even if the inventory already has a matching
    // stack.
    const bool inHand = slot.place == ItemSlotPlace::Hand0 || slot.place == ItemSlotPlace::Hand1;
    if (!inHand) {
        if (existing) {
            existing->SetCount(existing->Count() + 1);
            _inventory->InvalidateWeight();
            OnRemoveItem(slot);
            return;
        }
        if (_inventory)
            _inventory->Replace(consumable, waste);
    } else if (const Shared<Character> character = _characterComponent->GetCharacter()) {
        character->MainItem[slot.place == ItemSlotPlace::Hand0 ? 0 : 1] = waste;
    }
    // The slot must follow the change, or the screen would go on holding the spent consumable.
    slot.item = waste;
    OnInvalidateHUD();
}

void UseConsumableHelper::Reset()
{
    OnRemoveItem = nullptr;
    OnAddToHUD = nullptr;
    OnInvalidateHUD = nullptr;
    _inventory = nullptr;
    _characterComponent = nullptr;
}

} // namespace Zelk
