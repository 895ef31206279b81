/*
 * Ties items to their objects in a level, for picking them up and for setting off explosives.
 * `Use` only gives the character a `TakeAction`; `Take` later moves the item into the inventory
 * and retires the object. `Explosion` starts the visible blast, deals the damage and destroys the
 * object, in that order.
 */
#include "rules/items/ItemComponents.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/WeaponProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/actions/TakeAction.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr std::string_view LootedKey = "__LOOTED";
constexpr float TakenObjectLifetime = 0.1f;

} // namespace

Shared<Item> ItemComponent::item() const
{
    return GetEntity().As<Item>();
}

void ItemComponent::Use(CharacterComponent& character)
{
    character.SetAction(MakeShared<TakeAction>(*this));
}

void ItemComponent::Take(CharacterComponent& taker)
{
    const Shared<Item> taken = item();
    const Shared<Character> character = taker.GetCharacter();
    const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr;
    // With the inventory screen open the pick-up is dropped before anything changes, and the
    // object stays in the level.
    if (hud && hud->Inventory() && hud->Inventory()->IsShown())
        return;
    // `TrySteal` stands last so that it runs only for a real item and character. When it fails,
    // the item keeps its owner.
    if (!taken || !character || !taker.TrySteal(taken->fraction))
        return;

    // A faction left here would make a later pick-up of the same item count as theft again.
    taken->fraction.clear();
    if (character->IsPlayer() && Game::World()) {
        const std::string caption = taken->Prototype() ? taken->Prototype()->Caption() : "";
        // One piece gets the plain message; from 2 on the count is shown as well.
        constexpr int ManyFrom = 2;
        if (taken->Count() < ManyFrom)
            Game::World()->Msg(false, "notification.you.item.take", {caption});
        else
            Game::World()->Msg(false, "notification.you.item.take_n", {caption, std::to_string(taken->Count())});
        if (hud)
            hud->PlayUISound(hud->m_Sounds.takeItem);
    }
    // Read before `Add` hands the item over, so the answer does not depend on what the inventory
    // does with it. Items with this key skip the money check.
    const bool looted = taken->HasKey(LootedKey);
    character->GetInventory().Add(taken, true);
    if (!looted)
        character->results().CheckMoney(*taken);
    // Hidden at once, while the destruction waits for `TakenObjectLifetime`.
    GetSceneObject().SetActive(false);
    engine::Destroy(Ref<engine::Object>(&GetSceneObject()), TakenObjectLifetime);
}

Shared<Consumable> ConsumableComponent::interactive() const
{
    return GetEntity().As<Consumable>();
}

void ExplosiveComponent::Start()
{
    ItemComponent::Start();
    Touch();
}

void ExplosiveComponent::Explosion(bool inderectDamage, CharacterComponent& attacker)
{
    // The link is optional: without it the damage is still dealt, only this effect is missing.
    if (const Ref<ExplosiveLink> link = GetSceneObject().GetComponent<ExplosiveLink>())
        link->Explosion();
    Touch();
    const Shared<Explosive> explosive = GetEntity().As<Explosive>();
    const Shared<ExplosiveProto> proto = explosive ? explosive->Prototype() : nullptr;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    // Found from the object's own position, one reason why the object is destroyed last.
    Node* const cell = grid ? grid->FindNode(GetTransform().Position()) : nullptr;
    if (proto && Game::World())
        Game::World()->ExplosionDamage(cell, attacker, proto->DamageRadius, proto->DamageMin, proto->DamageMax,
                                       inderectDamage, 100, DamageTypeParam::Explosion);
    // Runs even when a missing prototype or world meant that no damage was dealt.
    engine::Destroy(Ref<engine::Object>(&GetSceneObject()));
}

void ExplosiveLink::Describe(engine::Type<ExplosiveLink>& type)
{
    type.Field("Boom", &ExplosiveLink::Boom);
}

// Uses the object's own place and rotation; the other overload lets the caller choose them.
void ExplosiveLink::Explosion()
{
    Explosion(GetTransform().Position(), GetTransform().Rotation());
}

void ExplosiveLink::Explosion(const Vector3& position, const Quaternion& rotation)
{
    if (Boom)
        engine::Instantiate(*Boom, position, rotation);
}

} // namespace Zelk
