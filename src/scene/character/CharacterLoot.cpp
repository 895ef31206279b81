/*
 * Moves items between characters and the ground: looting dead bodies, opening the pockets of the
 * living, dropping things and handing over a consumable. DoPocket sends a dead target to
 * LootBodies and a living one to OpenPockets. For the dead, a BodyPocket merges the bodies on one
 * cell into a single inventory for the pocket screen, and Settle later hands back what was left in
 * it. Worn items stay in their slots while also listed in that pocket, and settling compares the
 * two. A drop ends in OnDrop, where people nearby may react to an armed explosive.
 */
#include "scene/character/CharacterComponent.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/observables/ObservableSet.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "rules/character/Character.h"
#include "rules/conditions/PerkEffect.h"
#include "rules/effects/EffectProto.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/BodyPocket.h"
#include "scene/path/Pathfinder.h"
#include "screens/dialog/DialogHUD.h"

#include <memory>

namespace Zelk {

namespace {

// Set on a body once its loose items have been through CheckMoney, and on an item that the player
// or a teammate drops.
constexpr std::string_view LootedKey = "__LOOTED";
// Set on a body so that it yields the extra meat only once.
constexpr std::string_view CannibalKey = "CANIBAL_LOOTED";
constexpr std::string_view MeatFolder = "Entities/Consumable/";
constexpr std::string_view MeatName = "Meat";
constexpr int MeatFound = 2;
constexpr std::string_view HallucinatingLoot = "Entities/Behavior/Hallucinating_DogMeat";
constexpr std::string_view HallucinatingPockets = "Entities/Behavior/Hallucinating_Steal";
/// A dropped thing rests this far above the ground point when it has no collider to set on it.
constexpr float DropLift = 0.2f;
constexpr float WeaponTiltDegrees = 90.0f;
constexpr float WeaponSpinDegrees = 180.0f;
constexpr int DropAlarmRelationship = -100;
/// The random suffixes of accepting remarks run from 0 to 4.
constexpr int AcceptingRemarks = 5;
/// The animator's weapon kind of a machine gun has no consumable gesture of its own; it uses the two-handed one.
constexpr int MachineGunGestureType = 9;
constexpr int TwoHandedGestureType = 2;

// Accepts a null HUD. A true result also proves that the HUD and its barter screen exist, so a
// caller may use both without another test.
bool BarterShown(const Ref<PlayerHUD>& hud)
{
    return hud && hud->Barter() && hud->Barter()->IsShown();
}

// The clip list is named by a member pointer, so a caller can choose the sound before knowing
// whether there is a HUD. The sound comes from the player's character, whoever does the looting,
// and without a HUD or a player nothing is heard.
void PlayForPlayer(const std::vector<AudioClipRef> PlayerHUD::Sounds::*clips)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (hud && player)
        player->PlayRandomSound(hud->m_Sounds.*clips, 1.0f, CharacterComponent::AudioSourceType::Character);
}

// The stem must end in a dot, as the number is appended directly: "whoop.accepting.apply." with a
// draw of 3 looks up "whoop.accepting.apply.3".
std::string AcceptingRemark(std::string_view stem)
{
    return Localization::Localize(std::string(stem) + std::to_string(Random::Range(0, AcceptingRemarks)));
}

/// The remark stem of the first effect that the receiver's role refuses, or "" when it refuses none.
std::string_view RefusedEffect(const ConsumableProto& consumable, const CharacterProto& role)
{
    using Restriction = CharacterProto::AcceptingRestrictionMask;
    for (const EffectProtoRef& reference : consumable.Effects()) {
        const Shared<EffectProto> effect = reference.Get();
        if (!effect)
            continue;
        // The name is tested before the addiction kind, so an effect called "Ciggy" is held only
        // against NoCiggy, even if its addiction is Drug or Alcoholic.
        if (engine::Text::ToLower(effect->Name()) == "ciggy") {
            if (role.HasAcceptingRestriction(Restriction::NoCiggy))
                return "whoop.accepting.nociggy.";
        } else if (effect->_addiction == EffectProto::AddictionEffect::Drug) {
            if (role.HasAcceptingRestriction(Restriction::NoDrug))
                return "whoop.accepting.nodrug.";
        } else if (effect->_addiction == EffectProto::AddictionEffect::Alcoholic) {
            if (role.HasAcceptingRestriction(Restriction::NoAlco))
                return "whoop.accepting.noalco.";
        }
    }
    return "";
}

/// The hand keeps what is left of a consumable that was handed over, and its waste.
void UseUpHeldConsumable(Character& giver, const Shared<Item>& held, const ConsumableProto& proto)
{
    const Shared<ItemProto> wasteProto = proto.waste.IsValid() ? proto.waste.Get() : nullptr;
    // With the last piece the hand slot itself changes: the waste takes its place, or the slot is
    // cleared when there is no waste.
    if (held->Count() <= 1) {
        if (wasteProto)
            giver.MainItem[giver.MainItemIndex] = wasteProto->CreateEntity().As<Item>();
        else
            giver.RemoveMainItem();
        return;
    }
    // A stack stays in the hand with one piece less, so the waste has to go to the inventory: from
    // 3 pieces, 2 stay held and one piece of waste is stored.
    held->SetCount(held->Count() - 1);
    if (!wasteProto)
        return;
    // An existing stack is raised in place without going through Add, which is why the weight is
    // invalidated afterwards.
    if (const Shared<Item> existing = giver.GetInventory().FindSame(wasteProto.Get()))
        existing->SetCount(existing->Count() + 1);
    else if (const Shared<Item> waste = wasteProto->CreateEntity().As<Item>())
        giver.GetInventory().Add(waste, false);
    giver.GetInventory().InvalidateWeight();
}

/// What a looter took out of a slot is gone from it; what it left goes back out of the pocket.
template<class Slot>
bool SettleSlot(Slot& slot, Inventory& pocket)
{
    // Returns true only if the slot held something and is now empty, which tells the caller to
    // refresh the character's look. A slot that was empty from the start gives false.
    if (!slot)
        return false;
    if (pocket.ContainsByRef(slot)) {
        // The item stayed in its slot all along, so its pocket entry must go; otherwise
        // OnPocketClosed would add the same item to the loose inventory too, and it would be both
        // worn and carried.
        pocket.Remove(slot);
        return false;
    }
    slot = nullptr;
    return true;
}

} // namespace

// ----- The bodies on one cell

BodyPocket::~BodyPocket()
{
    // Covers a pocket whose closing action never ran; after a normal close Settle returns at once.
    // An exception must not leave a destructor, as that would end the program, so it is logged
    // here.
    try {
        Settle();
    } catch (const std::exception& error) {
        Log::Error("A body's pocket could not be settled: {}", error.what());
    }
}

void BodyPocket::Gather(CharacterComponent& body, bool fromCanibal)
{
    const Shared<Character> character = body.GetCharacter();
    if (!character || !_looter)
        return;
    // The body is listed before anything is taken from it, so Settle can still reach it if a later
    // step throws.
    _bodies.emplace_back(&body);
    // This comes before the merge, so that the meat it may put into the body's inventory is moved
    // to the pocket with the rest.
    body.OnDeadLoot(fromCanibal);
    _looter->MergeItem(_items, *character);
}

void BodyPocket::Settle()
{
    if (_settled)
        return;
    // Set before the work starts, so a second call, from the destructor or from within the steps
    // below, does nothing.
    _settled = true;
    for (const Ref<CharacterComponent>& body : _bodies) {
        if (body)
            body->CkeckSlostsOnClose(_items);
    }
    // Runs only after each remaining body has reclaimed its worn items; otherwise the first body
    // would receive the clothes of the others. The first body that still exists takes all the
    // loose rest: if A left 3 things and B left 2, all 5 end up on A.
    for (const Ref<CharacterComponent>& body : _bodies) {
        if (body) {
            body->OnPocketClosed(_items);
            return;
        }
    }
    // With no body left to return things to, the looter keeps them; if the looter is gone as well,
    // the items are lost and only the log tells of it.
    if (_looter)
        _looter->OnPocketClosed(_items);
    else if (!_items.IsEmpty())
        Log::Warning("The bodies and their looter are gone; {} items of the pocket {} go with them", _items.Count(),
                     _items.OwnerName);
}

// ----- Pockets

void CharacterComponent::DoPocket(CharacterComponent& target, bool steal)
{
    const Ref<Game>& game = Game::World();
    // In a battle, pockets open only on this character's own turn. The check stands before the
    // split, so it holds for bodies and for the living.
    if (game && game->battle().mInBattle && !game->battle().IsOwnTurn(*this))
        return;
    if (steal && target.MoveSpeed() > 0)
        return;
    if (target.IsDead())
        LootBodies(target, steal);
    else
        OpenPockets(target, steal);
}

// The target is gathered first, so it gives the pocket its name and is the first in line for what
// is left over. The early returns come before any body is touched.
void CharacterComponent::LootBodies(CharacterComponent& target, bool steal)
{
    const Shared<Character> looter = GetCharacter();
    if (!looter)
        return;
    if (HasHallucinating()) {
        PlayState(TextResourceRef(std::string(HallucinatingLoot)), GetSceneObject());
        return;
    }
    // The trade screen turns the loot screen away, so the bodies are not to be emptied into it.
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (BarterShown(hud))
        return;

    const bool fromCanibal = looter->HasPerk(Perk::Cannibal);
    // Shared, because the screen outlives this call: the closing action holds the pocket, and with
    // it the inventory that the screen is given by reference.
    const auto pocket = std::make_shared<BodyPocket>(*this);
    pocket->Gather(target, fromCanibal);
    pocket->Items().OwnerName = target.GetSceneObject().Name();
    // The bodies are listed first and gathered afterwards, because Gather plays a behavior of the
    // body, which could change the world's list while it is being walked. For the same reason each
    // reference is tested again before use.
    std::vector<Ref<CharacterComponent>> others;
    if (Game::World()) {
        for (const Ref<BehaviorComponent>& behavior : Game::World()->Behaviors()) {
            const Ref<CharacterComponent> other = behavior.As<CharacterComponent>();
            if (other && other != &target && other->IsDead() && other->GetCell().X == target.GetCell().X &&
                other->GetCell().Y == target.GetCell().Y)
                others.push_back(other);
        }
    }
    for (const Ref<CharacterComponent>& other : others) {
        if (other)
            pocket->Gather(*other, fromCanibal);
    }
    // Without a HUD nothing else holds the pocket, so it is destroyed when this method returns and
    // its destructor gives the items back.
    if (hud)
        hud->ShowPocket(*this, pocket->Items(), steal, "", Action<>([pocket] { pocket->Settle(); }),
                        Ref<CharacterComponent>(&target));
    PlayForPlayer(&PlayerHUD::Sounds::bodyLoot);
}

void CharacterComponent::OpenPockets(CharacterComponent& target, bool steal)
{
    const Shared<Character> looter = GetCharacter();
    const Shared<Character> owner = target.GetCharacter();
    if (!looter || !owner)
        return;
    if (HasHallucinating()) {
        PlayState(TextResourceRef(std::string(HallucinatingPockets)), GetSceneObject());
        return;
    }
    // Cleared before the owner's OnPocket behavior plays and read right after it, so a refusal
    // left over from an earlier attempt does not count.
    target.SetCloseBackpackByScript(false);
    if (owner->CharProto())
        PlayState(owner->CharProto()->OnPocket, target.GetSceneObject());
    if (target.CloseBackpackByScript())
        return;
    // The screen works on the owner's own inventory, not on a merged one, so there is nothing to
    // settle and no closing action is passed.
    owner->GetInventory().OwnerName = target.GetSceneObject().Name();
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->ShowPocket(*this, owner->GetInventory(), steal, "", nullptr, Ref<CharacterComponent>(&target));
    PlayForPlayer(&PlayerHUD::Sounds::bodyPocket);
}

void CharacterComponent::MergeItem(Inventory& inv, Character& character)
{
    // Read before the key is set below, so money is checked on the first opening only: coins left
    // on a body and found again at a second look are not counted twice.
    const bool looted = character.HasKey(LootedKey);
    const Shared<Character> looter = GetCharacter();
    // A copy: adding may merge stacks, and the body's list is cleared below.
    const std::vector<Shared<Item>> loose = character.GetInventory().GetItems();
    for (const Shared<Item>& item : loose) {
        inv.Add(item, false);
        if (!looted && looter)
            looter->results().CheckMoney(*item);
    }
    if (!looted)
        character.AddKey(LootedKey);
    character.GetInventory().Clear();
    // The slots are copied, not emptied. Until the pocket closes a worn item is both in its slot
    // and in the pocket, and its absence from the pocket is what tells CkeckSlostsOnClose that it
    // was taken.
    const std::array<Shared<Item>, 6> worn{character.MainItem[0], character.MainItem[1], character.Cap,
                                           character.Armor,       character.Mask,        character.Rucksack};
    for (const Shared<Item>& item : worn) {
        if (item)
            inv.Add(item, false);
    }
}

void CharacterComponent::OnDeadLoot(bool fromCanibal)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    if (character->CharProto())
        PlayState(character->CharProto()->OnPocket, GetSceneObject());
    // Only a human body that has not yet been used this way gives meat.
    if (!fromCanibal || !IsHuman() || character->HasKey(CannibalKey))
        return;
    // Set before the meat is loaded, so the body counts as used even if the prototype cannot be
    // found.
    character->AddKey(CannibalKey);
    const Shared<ConsumableProto> meat = LoadPrototype<ConsumableProto>(MeatFolder, MeatName);
    if (const Shared<Item> piece = meat ? meat->CreateEntity().As<Item>() : nullptr) {
        piece->SetCount(MeatFound);
        character->GetInventory().Add(piece, false);
    }
}

void CharacterComponent::CkeckSlostsOnClose(Inventory& target)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    // Both hands are settled before the results are combined. Calling SettleSlot inside the
    // condition would skip the second hand whenever the first was emptied.
    const bool handEmptied0 = SettleSlot(character->MainItem[0], target);
    const bool handEmptied1 = SettleSlot(character->MainItem[1], target);
    if (handEmptied0 || handEmptied1)
        InvalidateWeapon(false);
    if (SettleSlot(character->Cap, target))
        InvalidateCap();
    if (SettleSlot(character->Armor, target))
        InvalidateArmor();
    if (SettleSlot(character->Mask, target))
        InvalidateMask();
    if (SettleSlot(character->Rucksack, target)) {
        InvalidateRucksack();
        InvalidateShield(InvalidateShieldMode::Auto);
    }
}

// Receives the loose rest from Settle, either as a body or as the looter when no body remains. The
// worn items must have been sorted out of the target before this.
void CharacterComponent::OnPocketClosed(Inventory& target)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    // A copy, as each item leaves the target when the character takes it.
    const std::vector<Shared<Item>> left = target.GetItems(); // NOLINT(performance-unnecessary-copy-initialization)
    for (const Shared<Item>& item : left)
        character->GetInventory().Add(item, false);
}

// ----- Dropping

void CharacterComponent::DropItem(const Shared<Item>& item)
{
    DropItemAtPosition(item, GetTransform().Position());
}

// The scene object is built and checked before the inventory is touched, so each early return
// leaves the item where it was. Only then is the item unbound from the dropper, bound to the
// object, and the object placed.
void CharacterComponent::DropItemAtPosition(const Shared<Item>& item, const Vector3& point)
{
    if (!item)
        return;
    const Shared<ItemProto> proto = item->Prototype();
    const Shared<engine::Template> look = proto ? proto->Template() : nullptr;
    if (!look) {
        Log::Warning("{}: {} has no scene template and stays carried", GetSceneObject().Name(),
                     proto ? proto->Name() : std::string("an item without a prototype"));
        return;
    }
    const Ref<SceneObject> object = engine::Instantiate(*look);
    if (Game::World())
        object->SetName(Game::World()->UniqueObjectName(object->Name()));
    const Ref<EntityComponent> component = object->GetComponent<EntityComponent>();
    if (!component) {
        // Without a component the item would be in no place at all; it stays carried.
        Log::Error("{}: eComp is null", object->Name());
        engine::DestroyImmediate(object);
        return;
    }
    const Shared<Character> dropper = GetCharacter();
    if (dropper && dropper->IsTeammateOrPlayer())
        item->AddKey(LootedKey);
    // Leaving the inventory unbinds it, so that comes first.
    if (dropper)
        dropper->GetInventory().Remove(item);
    component->SetEntity(item);

    Transform& placed = object->GetTransform();
    float lift = DropLift;
    if (const Ref<engine::Collider> collider = object->GetComponentInChildren<engine::Collider>()) {
        // A weapon is laid flat and turned at random. This comes before the bounds are read, as a
        // tilted weapon has a different height.
        if (item.Is<Weapon>())
            placed.SetRotation(
                engine::FromEuler(WeaponTiltDegrees, Random::Range(-WeaponSpinDegrees, WeaponSpinDegrees), 0.0f));
        const engine::Bounds bounds = collider->GetBounds();
        // The height of the object's origin above the bottom of its collider. With the origin at
        // 1.0, the bounds' centre at 1.1 and a height of 0.6, the lift is 1.0 - 1.1 + 0.3 = 0.2,
        // which puts the underside on the ground.
        lift = placed.Position().y - bounds.center.y + bounds.Size().y * 0.5f;
    }
    // The thing snaps to the position of its grid node; the given point itself is used only
    // without a grid or a node there.
    Vector3 ground = point;
    if (const Ref<Pathfinder> grid = Pathfinder::Instance()) {
        if (const Node* node = grid->FindNode(point))
            ground = node->GetPosition();
    }
    placed.SetPosition(ground + Vector3(0, lift, 0));
    OnDrop(item);
}

float CharacterComponent::WitnessRadius() const
{
    constexpr float FullRadius = 14.0f;
    constexpr float SneakPerkFactor = 0.75f;
    const Shared<Character> character = GetCharacter();
    if (!character || !character->IsValid())
        return 0;
    // Falls in a straight line with the sneak value: 0 gives 14, 50 gives 7, and 100 gives 0. The
    // perk then takes a quarter off, so 7 becomes 5.25. Above 100 the result is negative, which
    // OnDrop treats like 0: nobody notices.
    float radius = static_cast<float>(character->Stats().Sneak()) / -100.0f * FullRadius + FullRadius;
    if (character->HasPerk(Perk::SP_Sneak))
        radius *= SneakPerkFactor;
    return radius;
}

bool CharacterComponent::SeesDropOf(CharacterComponent& witness) const
{
    const Shared<Character> dropper = GetCharacter();
    const Shared<Character> watcher = witness.GetCharacter();
    // A witness is an awake human of another faction who is not yet an enemy, is not passive and
    // can see the dropper. The behaviors are compared as plain numbers, so Passive must have the
    // same value in both types.
    return dropper && watcher && &witness != this && witness.IsHuman() &&
           watcher->FractionIdx != dropper->FractionIdx && !witness.InSleep() &&
           !watcher->IsEnemy(dropper->FractionIdx) && witness.CheckVisibility(*this) &&
           static_cast<int>(witness.AiBehavior()) != static_cast<int>(CharacterProto::AIBehavior::Passive);
}

// Called for the first witness of a drop only. It cries out, then closes the screens and talks
// that the alarm interrupts.
void CharacterComponent::RaiseAlarmOverDrop(CharacterComponent& witness)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Shared<Character> watcher = witness.GetCharacter();
    const Shared<CharacterProto> role = watcher ? watcher->CharProto() : nullptr;
    const bool mute = role && role->HasSpecialty(CharacterProto::SpecialtyMask::Mute);
    // A mute witness, or a missing text, only drops the cry; the steps below still run.
    if (hud && Localization::HasKey("bomb.explosion") && !mute)
        hud->Whoop(Localization::Localize("bomb.explosion"), GetWhoopPosition(),
                   Ref<Transform>(&witness.GetTransform()), PlayerHUD::RedWhoopColor, nullptr);
    // Stands before the player test, so the trade screen closes even when neither of the two is
    // the player.
    if (BarterShown(hud))
        hud->Barter()->Close();
    if (!IsPlayer() && !witness.IsPlayer())
        return;
    if (hud && hud->Inventory())
        hud->Inventory()->Hide(true);
    // The dialog is broken off for both sides even if only one of them is marked as being in it.
    if (!InDialog && !witness.InDialog)
        return;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> playerRecord = player ? player->GetCharacter() : nullptr;
    if (playerRecord && playerRecord->PerkEffect())
        playerRecord->PerkEffect()->SetSexappeal(0);
    OnDialogEnd();
    witness.OnDialogEnd();
    if (hud && hud->Dialog())
        hud->Dialog()->End();
}

void CharacterComponent::OnDrop(const Shared<Item>& item)
{
    const Shared<Explosive> explosive = item.As<Explosive>();
    const Shared<Character> dropper = GetCharacter();
    const float radius = WitnessRadius();
    // Only an armed explosive alarms anyone; other items leave here without a search for
    // witnesses.
    if (!explosive || !explosive->IsArmed() || !dropper || radius <= 0 || !Game::World())
        return;
    // The search is centred on the dropper, not on the point where the item landed.
    const std::vector<Ref<CharacterComponent>> nearby =
        Game::World()->GetCharactersInRadius(GetTransform().Position(), radius, true);
    // A body of several colliders is listed once for each; it reacts once.
    std::vector<const CharacterComponent*> reacted;
    for (const Ref<CharacterComponent>& witness : nearby) {
        if (!witness || std::ranges::find(reacted, witness.Get()) != reacted.end() || !SeesDropOf(*witness))
            continue;
        // The list is still empty for the first witness, so the alarm is raised once per drop,
        // while the loss of relationship below hits each witness.
        if (reacted.empty())
            RaiseAlarmOverDrop(*witness);
        reacted.push_back(witness.Get());
        const Shared<Character> watcher = witness->GetCharacter();
        watcher->AddRelationship(DropAlarmRelationship);
        // SeesDropOf let through only those who were not enemies, so a hit here means that the
        // loss just applied has turned this witness hostile.
        if (watcher->IsEnemy(dropper->FractionIdx))
            Game::World()->relationship().Set(*this, *witness, 0);
    }
}

// ----- Handing over a consumable

bool CharacterComponent::ApplyConsumableFromMainItemSlotToThis(CharacterComponent& initiator)
{
    // This character is the receiver; the initiator gives from the hand slot that is currently
    // selected.
    const Shared<Character> giver = initiator.GetCharacter();
    const Shared<Character> receiver = GetCharacter();
    const Shared<Item> held = giver ? giver->MainItem[giver->MainItemIndex] : nullptr;
    const Shared<Consumable> consumable = held.As<Consumable>();
    const Shared<ConsumableProto> proto = consumable ? consumable->Prototype() : nullptr;
    // A prototype can only come from a held consumable of an existing giver, so this one test
    // covers the whole chain, and giver and held may be used freely below.
    if (!proto || !receiver)
        return false;
    const Shared<CharacterProto> role = receiver->CharProto();
    // NoAny binds teammates too, whereas the refusals by kind of effect below spare teammates and
    // the player.
    if (role && role->HasAcceptingRestriction(CharacterProto::AcceptingRestrictionMask::NoAny)) {
        WhoopConsumable(AcceptingRemark("whoop.accepting.noany."));
        return false;
    }
    if (role && !receiver->IsTeammateOrPlayer()) {
        if (const std::string_view refused = RefusedEffect(*proto, *role); !refused.empty()) {
            WhoopConsumable(AcceptingRemark(refused));
            return false;
        }
    }
    // Sent before the consumable is applied, while the held item still has its full count.
    if (Game::World())
        Game::World()->gameEvents().OnPlayerConsumableApply(held, Ref<CharacterComponent>(this));
    WhoopConsumable(AcceptingRemark("whoop.accepting.apply."));
    // Apply only decides whether a piece is used up. The gesture plays and the method returns true
    // either way, so true means accepted, not that an effect took hold.
    if (consumable->Apply(*this, &initiator))
        UseUpHeldConsumable(*giver, held, *proto);
    initiator.ShowAnimConsumableUse();
    return true;
}

void CharacterComponent::WhoopConsumable(const std::string& whoop)
{
    const Shared<Character> character = GetCharacter();
    const Shared<CharacterProto> role = character ? character->CharProto() : nullptr;
    // The player and mute characters make no remark. Others who are not human show "..." in place
    // of the text.
    if (!character || character->IsPlayer() || (role && role->HasSpecialty(CharacterProto::SpecialtyMask::Mute)))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->Whoop(IsHuman() ? whoop : "...", GetWhoopPosition(), Ref<Transform>(&GetTransform()),
                   PlayerHUD::DefaultWhoopColor, nullptr);
}

void CharacterComponent::ShowAnimConsumableUse()
{
    const Ref<engine::Animator> animator = GetAnimator();
    const Shared<Character> character = GetCharacter();
    // Checked before the weapon is hidden, so an animator without this gesture leaves the weapon
    // in view.
    if (!animator || !character || !animator->HasParameter("UseConsumable"))
        return;
    HideWeapon();
    WaitAnimation();
    SetAnimTrigger("UseConsumable");
    const Shared<WeaponProto> weapon = character->GetWeaponProto();
    const int type = weapon ? weapon->GetWeaponAnimType() : 0;
    // Empty hands give 0 and the machine gun's 9 is replaced by 2; other kinds pass through
    // unchanged.
    animator->SetInteger("NextWeaponType", type == MachineGunGestureType ? TwoHandedGestureType : type);
}

} // namespace Zelk
