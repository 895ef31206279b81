/*
 * Carries out what the player picks for an inventory cell, and swaps a character's scene body when
 * the clothes in its mask slot call for another one. Menu choices and drops end in the same Use
 * methods, and each of these checks the item's kind for itself and does nothing for another kind.
 * The body swap builds a new scene object and a new Character from the old one's record, so
 * changes meant to survive it must be made before the swap. ClothesKey on the character holds the
 * name of its own body while the clothes' body is worn.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/BodyClothes.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/BombTimerHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CreatureProto.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using UseLocation = InventorySlot::LocationType;
using MenuType = ItemMenuHUD::MenuType;

constexpr float ClothesFlashAlpha = 1.5f;
constexpr std::string_view CreatureFolder = "Entities/Creature/";

// BackpackSecond is the list of things on the ground; a location that is neither ground nor hand
// counts as the backpack.
ItemSlotPlace PlaceOf(UseLocation location)
{
    switch (location) {
    case UseLocation::BackpackSecond:
        return ItemSlotPlace::Ground;
    case UseLocation::MainItem:
        return ItemSlotPlace::Hand0;
    case UseLocation::SecondItem:
        return ItemSlotPlace::Hand1;
    default:
        return ItemSlotPlace::Backpack;
    }
}

bool IsUsable(const Shared<Item>& item)
{
    if (item.As<Consumable>() || item.As<Memo>() || item.As<Explosive>())
        return true;
    // UseUniform flips a uniform without asking for this perk, so the menu offers Use for a
    // uniform only after the test here.
    const Shared<Uniform> uniform = item.As<Uniform>();
    return uniform && uniform->Prototype() && uniform->Prototype()->HasPerk(UniformPerk::Switchable);
}

/// The body that the clothes in the mask slot give the wearer, or null.
Shared<CreatureProto> ClothesBody(const Shared<Uniform>& mask, bool male)
{
    const Shared<UniformProto> prototype = mask ? mask->Prototype() : nullptr;
    if (!prototype)
        return nullptr;
    // An unset reference gives null, which InvalidateClothesOf reads as clothes that ask for no
    // body.
    const CreatureProtoRef& clothes = prototype->GetClothes(male);
    return clothes.IsValid() ? clothes.Get() : nullptr;
}

std::string BodyName(const Character& character)
{
    const Shared<CreatureProto> body = character.creatureProto();
    return body ? body->Name() : "";
}

} // namespace

// ----- Clothes that change the body

Ref<CharacterComponent> ReplaceBody(CharacterComponent& member, const std::string& creature)
{
    const Shared<CreatureProto> body =
        creature.empty() ? nullptr : LoadPrototype<CreatureProto>(CreatureFolder, creature);
    const Shared<engine::Template> look = body ? body->Template() : nullptr;
    // The loaded prototype must bear the very name asked for. All checks up to the sibling index
    // come before the old object is touched, so a null result leaves the member as it was.
    if (!look || body->Name() != creature) {
        Log::ErrorOnce("The body {}{} of the clothes cannot be made", CreatureFolder, creature);
        return nullptr;
    }
    SceneObject& old = member.GetSceneObject();
    const Ref<SceneObject> fresh = engine::Instantiate(*look);
    Ref<CharacterComponent> component = fresh ? fresh->GetComponent<CharacterComponent>() : nullptr;
    if (!component) {
        Log::ErrorOnce("The body {}{} has no character on it", CreatureFolder, creature);
        if (fresh)
            engine::DestroyImmediate(fresh);
        return nullptr;
    }
    // The new object takes the old one's place among its siblings, so their order stays the same.
    fresh->SetSiblingIndex(old.SiblingIndex());
    if (const Ref<Game>& game = Game::World())
        game->StopState(old);

    // The character crosses over through a Json record. Its prototypes are set by hand below, so
    // the "proto" and "character" entries are taken out first.
    const Shared<Character> before = member.GetCharacter();
    Json record;
    before->Serialize(record);
    record.Remove("proto");
    record.Remove("character");
    Shared<Character> after = component->GetCharacter();
    if (!after)
        after = MakeShared<Character>();
    after->SetCharProto(before->CharProto());
    after->SetCreatureProto(body);
    // Reset has to come before Deserialize, so that the recorded values are laid over a reset
    // character and not wiped by it.
    after->Reset();
    after->Deserialize(record);
    component->SetEntity(after);

    // The name is copied before the old object is renamed, because the new object takes it over.
    // The prefix keeps the two from sharing one name.
    const std::string name = old.Name();
    old.SetName(std::string(InventoryHUD::ReplacedPrefix) + name);
    fresh->SetName(name);
    const Transform& from = old.GetTransform();
    fresh->GetTransform().SetPosition(from.Position());
    fresh->GetTransform().SetRotation(from.Rotation());
    fresh->GetTransform().SetLocalScale(from.LocalScale());
    // The caller's member belongs to the object destroyed here, so work after the swap must go on
    // with the returned component.
    engine::Destroy(&old);

    CharacterSelectorHUD::SetCharacter(component);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->ShowFlashSplash(ClothesFlashAlpha);
        hud->PlayUISound(hud->m_Sounds.changeClothes);
    }
    return component;
}

// ----- The item menu

void InventoryHUD::BeginItemMenu(ItemMenuHUD::MenuType& mask, const Ref<InventorySlot>& slot)
{
    if (!slot)
        return;
    // Flags are added to what the mask already holds. A consumable in the backpack gets Drop and
    // Use, while the same one on the ground gets only Use.
    if (slot->Location() != UseLocation::BackpackSecond)
        mask |= MenuType::Drop;
    if (IsUsable(slot->GetItem()))
        mask |= MenuType::Use;
}

void InventoryHUD::EndItemMenu(ItemMenuHUD::MenuType choice, const Ref<InventorySlot>& slot)
{
    switch (choice) {
    case MenuType::Unload:
        UnloadAmmo(slot);
        break;
    case MenuType::Use:
        // All four run in turn, and each looks at the cell's item anew, so no choice by kind is
        // needed here.
        UseConsumable(slot);
        UseExplosive(slot);
        UseMemo(slot);
        UseUniform(slot);
        InvalidateInfo(false);
        break;
    case MenuType::Drop:
        DropToGround(slot, false);
        ApplySlots();
        break;
    default:
        break;
    }
}

void InventoryHUD::OnDropConsumable(const Ref<InventorySlot>& slot)
{
    const Shared<Item> item = slot ? slot->GetItem() : nullptr;
    if (item.As<Consumable>()) {
        UseConsumable(slot);
    } else if (item.As<Memo>()) {
        UseMemo(slot);
    } else if (item.As<Explosive>()) {
        UseExplosive(slot);
    } else if (item.As<Weapon>()) {
        // UnloadAmmo refreshes the info itself, hence the early return. Kinds not named in this
        // chain, uniforms among them, are left alone without a refresh.
        UnloadAmmo(slot);
        return;
    } else {
        return;
    }
    InvalidateInfo(false);
}

// ----- Using

void InventoryHUD::UseConsumable(const Ref<InventorySlot>& slot)
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    if (!slot || !slot->GetItem().As<Consumable>() || !member)
        return;
    // The cell's location decides both the list to refresh and the inventory to use from. An item
    // in a hand goes with the backpack and the character's own inventory.
    const bool onGround = slot->Location() == UseLocation::BackpackSecond;
    const Ref<BackpackHUD> list = onGround ? Ground : Backpack;
    UseConsumableHelper helper;
    // The callbacks capture the cell and the list by value, so they hold their own references and
    // not ones to this method's locals.
    helper.OnRemoveItem = {this, [this, slot](UseConsumableHelper::Slot&) { RemoveItem(slot); }};
    helper.OnInvalidateHUD = {this, [list]() {
                                  if (list)
                                      list->Invalidate();
                              }};
    helper.OnAddToHUD = {this, [list](const Shared<Item>& waste) {
                             if (list)
                                 list->AddSlot(waste);
                         }};
    helper._inventory = onGround ? _groundInventory.get() : &member->GetCharacter()->GetInventory();
    helper._characterComponent = member;

    UseConsumableHelper::Slot used{slot->GetItem(), PlaceOf(slot->Location())};
    // The helper gets this local by reference and may change its item, which is read back below.
    // If the cell or the local has no item left, the cell is not set up again.
    helper.UseConsumable(used);
    // A last piece may have left its waste in its place.
    if (slot && slot->GetItem() && used.item && used.item != slot->GetItem())
        slot->Setup(used.item, slot->Location());
    helper.Reset();
    InvalidateInfo(false);
}

void InventoryHUD::UseExplosive(const Ref<InventorySlot>& slot)
{
    const Shared<Explosive> explosive = slot ? slot->GetItem().As<Explosive>() : nullptr;
    if (!explosive || explosive->IsArmed())
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud || !hud->m_BombTimer)
        return;
    // The callback shares ownership of the item, so the explosive stays alive until the dialog
    // answers, even if its cell has changed by then.
    const Shared<Item> item = explosive;
    hud->m_BombTimer->Show(*explosive, {this, [this, item](int seconds) { ArmExplosive(item, seconds); }});
}

void InventoryHUD::ArmExplosive(const Shared<Item>& item, int seconds)
{
    // A cancelled dialog answers -1, which sets nothing.
    const Shared<Explosive> explosive = item.As<Explosive>();
    // The armed state is tested again because the answer comes later than the check in
    // UseExplosive.
    if (explosive && !explosive->IsArmed())
        explosive->SetTimer(seconds);
}

void InventoryHUD::UseMemo(const Ref<InventorySlot>& slot)
{
    const Shared<Memo> memo = slot ? slot->GetItem().As<Memo>() : nullptr;
    if (!memo)
        return;
    // Marking comes before the checks below, so a memo without a note still counts as used.
    memo->AddMarkReadOrUse();
    slot->Invalidate();
    const Shared<MemoProto> prototype = memo->Prototype();
    const Shared<engine::TextAsset> note = prototype ? prototype->note.Get() : nullptr;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!note || !player || !Game::World())
        return;
    // The note's text is itself the sequence to play. It runs on the player's object, even when
    // another character is selected. A note implies a prototype, so its name can be read here.
    if (const Shared<StateNode> state = StateNode::LoadSequenceFromString(note->Text(), prototype->Name()))
        Game::World()->PlayState(state, &player->GetSceneObject(), false);
}

void InventoryHUD::UseUniform(const Ref<InventorySlot>& slot)
{
    // Each use flips the state, so a second use undoes the first.
    if (const Shared<Uniform> uniform = slot ? slot->GetItem().As<Uniform>() : nullptr)
        uniform->SetEnabled(!uniform->Enabled());
}

void InventoryHUD::UnloadAmmo(const Ref<InventorySlot>& slot)
{
    const Shared<Weapon> weapon = slot ? slot->GetItem().As<Weapon>() : nullptr;
    if (weapon && weapon->Ammo && weapon->Ammo->Count() > 0) {
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->PlayRandomUISound(hud->m_Sounds.weaponUnload);
        // The loaded object itself is what gets dropped, and the weapon receives a clone set to
        // zero. With 12 rounds loaded, the 12 go to the list and the weapon keeps a count of 0.
        // Zeroing the shared object instead would empty the dropped rounds too.
        const Shared<Ammo> rounds = weapon->Ammo;
        // The weapon keeps the sort of its rounds, with none loaded.
        const Shared<Ammo> empty = rounds->Clone().As<Ammo>();
        empty->SetCount(0);
        weapon->Ammo = empty;
        weapon->jam = false;
        // The rounds land where the weapon lies: on the ground for a weapon there, otherwise in
        // the backpack.
        if (slot->Location() == UseLocation::BackpackSecond)
            DropItemToGround(rounds);
        else
            DropItemToBackpack(rounds);
    }
    InvalidateInfo(false);
    ApplySlots();
}

// Brings the body in line with the mask slot and returns true only if a body was really replaced.
// ClothesKey marks that a clothes' body is worn. If the own body is X and the mask gives A and
// later B, the key keeps X throughout, so taking the mask off leads back to X.
bool InvalidateClothesOf(CharacterComponent& member)
{
    const Shared<Character> character = member.GetCharacter();
    if (!character)
        return false;
    const std::string_view key = InventoryHUD::ClothesKey;
    const Shared<CreatureProto> wanted = ClothesBody(character->Mask, member.IsMale());
    if (character->HasKey(key)) {
        if (wanted) {
            if (wanted->Name() == BodyName(*character))
                return false;
            return ReplaceBody(member, wanted->Name()) != nullptr;
        }
        const std::string own = character->GetValue(key);
        // The key goes before the swap because the new character is made from this one's record.
        // Removing it afterwards would change only the old character.
        character->RemoveKey(key);
        if (ReplaceBody(member, own))
            return true;
        // Without its own body to go back to, the character stays as it is and keeps the way back.
        character->AddKeyValue(key, own);
        return false;
    }
    if (!wanted)
        return false;
    // Stored before the swap, while the character still has its own body, and taken back below if
    // the swap fails.
    character->AddKeyValue(key, BodyName(*character));
    if (ReplaceBody(member, wanted->Name()))
        return true;
    character->RemoveKey(key);
    return false;
}

bool InventoryHUD::InvalidateClothes()
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    return member && InvalidateClothesOf(*member);
}

void InventoryHUD::SetCreature(const std::string& creature)
{
    // ClothesKey is not touched here, so a later InvalidateClothes still judges by the key as it
    // stood.
    if (const Ref<CharacterComponent> member = CurrentCharacter())
        ReplaceBody(*member, creature);
}

} // namespace Zelk
