/*
 * Registers the fields of the item prototypes under string keys with the engine's type
 * description, and makes weapons with a filled magazine. The kinds name `ItemProto` as their base
 * through `Extends`, so its keys count for them too, while nested structs describe only
 * themselves. A key is tied to its member only here, so a renamed or new member needs its line
 * changed as well.
 */
#include "rules/items/ItemProtos.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"

namespace Zelk {

// Cost and weight are for one piece; `Item` multiplies them by the count. A key added here reaches
// each kind that extends `ItemProto`.
void ItemProto::Describe(engine::Type<ItemProto>& type)
{
    type.Extends<EntityProto>()
        .Field("Cost", &ItemProto::Cost)
        .Field("Weight", &ItemProto::Weight)
        .Field("Collectable", &ItemProto::Collectable)
        .Field("Modifiers", &ItemProto::Modifiers);
}

// A field that is not set keeps its default: 1 for `DamageMod` and `Bullet`, 0 for the other
// numbers.
void AmmoProto::Describe(engine::Type<AmmoProto>& type)
{
    type.Extends<ItemProto>()
        .Field("Type", &AmmoProto::Type)
        .Field("ArmorMod", &AmmoProto::ArmorMod)
        .Field("ResistanceMod", &AmmoProto::ResistanceMod)
        .Field("DamageMod", &AmmoProto::DamageMod)
        .Field("Bullet", &AmmoProto::Bullet)
        .Field("Dispersion", &AmmoProto::Dispersion);
}

// The damage range and radius are handed on together when the charge goes off. `BoomSounds` may
// stay empty, in which case the blast skips that sound.
void ExplosiveProto::Describe(engine::Type<ExplosiveProto>& type)
{
    type.Extends<ItemProto>()
        .Field("DamageMin", &ExplosiveProto::DamageMin)
        .Field("DamageMax", &ExplosiveProto::DamageMax)
        .Field("DamageRadius", &ExplosiveProto::DamageRadius)
        .Field("BoomSounds", &ExplosiveProto::BoomSounds);
}

// The order of `_effects` matters, since only the first addictive one is counted. `waste` may stay
// unset, and the used piece is then simply removed. An empty `AnimationTrigger` leaves the taker's
// animator alone.
void ConsumableProto::Describe(engine::Type<ConsumableProto>& type)
{
    type.Extends<ItemProto>()
        .Field("_effects", &ConsumableProto::_effects)
        .Field("canUseInBattle", &ConsumableProto::canUseInBattle)
        .Field("waste", &ConsumableProto::waste)
        .Field("useSounds", &ConsumableProto::useSounds)
        .Field("UseAP", &ConsumableProto::UseAP)
        .Field("UseDistance", &ConsumableProto::UseDistance)
        .Field("Perks", &ConsumableProto::Perks)
        .Field("AnimationTrigger", &ConsumableProto::AnimationTrigger);
}

// Described separately so that `rules`, a list of these structs, can be registered as a field of
// `UniformProto`.
void UniformProto::Rules::Describe(engine::Type<Rules>& type)
{
    type.Field("modifierType", &Rules::modifierType).Field("condtion", &Rules::condtion).Field("value", &Rules::value);
}

// Conditions come in two forms: `rules` compares the wearer's values, while `rulesEx` is a set of
// flags. Flags add up, so `OnlyWithOneHandedSlot` with `OnlyInDark` is 1 + 2 = 3, and the perks
// `Shield` with `Flashlight` are 1 + 16 = 17.
void UniformProto::Describe(engine::Type<UniformProto>& type)
{
    type.Extends<ItemProto>()
        .Field("UniformType", &UniformProto::UniformType)
        .Field("HideMask", &UniformProto::HideMask)
        .Field("ArmorDurability", &UniformProto::ArmorDurability)
        .Field("rules", &UniformProto::rules)
        .Field("rulesEx", &UniformProto::rulesEx)
        .Field("Perks", &UniformProto::Perks)
        .Field("ClothesForMale", &UniformProto::ClothesForMale)
        .Field("ClothesForFemale", &UniformProto::ClothesForFemale)
        .Field("EquipIcon", &UniformProto::EquipIcon)
        .Field("soundFit", &UniformProto::soundFit);
}

void MemoProto::Describe(engine::Type<MemoProto>& type)
{
    type.Extends<ItemProto>().Field("note", &MemoProto::note);
}

// `_radius` is the plain radius. `SqrRadius` squares it on each call, so 5 gives 25, to be
// compared with squared distances.
void GeigerProto::Describe(engine::Type<GeigerProto>& type)
{
    type.Extends<ItemProto>().Field("_clip", &GeigerProto::_clip).Field("_radius", &GeigerProto::_radius);
}

// Has the same keys as `GeigerProto` but is an unrelated type, so a change to one does not reach
// the other. Its `Radius` is not squared.
void ScannerProto::Describe(engine::Type<ScannerProto>& type)
{
    type.Extends<ItemProto>().Field("_clip", &ScannerProto::_clip).Field("_radius", &ScannerProto::_radius);
}

// Action points, range and shots belong to a mode, whereas the damage range is registered on the
// weapon itself.
void WeaponProto::Mode::Describe(engine::Type<Mode>& type)
{
    type.Field("AP", &Mode::AP)
        .Field("Range", &Mode::Range)
        .Field("Shots", &Mode::Shots)
        .Field("Dispersion", &Mode::Dispersion)
        .Field("ModeType", &Mode::ModeType)
        .Field("Sounds", &Mode::Sounds);
}

void WeaponProto::Requirement::Describe(engine::Type<Requirement>& type)
{
    type.Field("_type", &Requirement::_type).Field("_value", &Requirement::_value);
}

void WeaponProto::WeaponEffect::Describe(engine::Type<WeaponEffect>& type)
{
    type.Field("type", &WeaponEffect::type).Field("effect", &WeaponEffect::effect);
}

// `Ammo` refers to a prototype, not to an item. Together with `AmmoCapacity` it decides what
// `CreateEntity` loads into a new weapon.
void WeaponProto::Describe(engine::Type<WeaponProto>& type)
{
    type.Extends<ItemProto>()
        .Field("HasModel", &WeaponProto::HasModel)
        .Field("weaponType", &WeaponProto::weaponType)
        .Field("Ammo", &WeaponProto::Ammo)
        .Field("AmmoCapacity", &WeaponProto::AmmoCapacity)
        .Field("BothHands", &WeaponProto::BothHands)
        .Field("Stack", &WeaponProto::Stack)
        .Field("DamageMin", &WeaponProto::DamageMin)
        .Field("DamageMax", &WeaponProto::DamageMax)
        .Field("DamageRadius", &WeaponProto::DamageRadius)
        .Field("Fatality", &WeaponProto::Fatality)
        .Field("Perks", &WeaponProto::Perks)
        .Field("PerksEx", &WeaponProto::PerksEx)
        .Field("DamageType", &WeaponProto::DamageType)
        .Field("Single", &WeaponProto::Single)
        .Field("Aimed", &WeaponProto::Aimed)
        .Field("Burst", &WeaponProto::Burst)
        .Field("Reload", &WeaponProto::Reload)
        .Field("Effects", &WeaponProto::Effects)
        .Field("Requirements", &WeaponProto::Requirements)
        .Field("NoAmmoSounds", &WeaponProto::NoAmmoSounds)
        .Field("PreAttackSounds", &WeaponProto::PreAttackSounds)
        .Field("MissSounds", &WeaponProto::MissSounds);
}

// Makes a weapon that starts fully loaded: a capacity of 12 gives 12 rounds, and 0 gives an empty
// magazine.
Shared<Entity> WeaponProto::CreateEntity()
{
    const Shared<Weapon> weapon = MakeEntity("Weapon").As<Weapon>();
    // Reached when the made entity is no `Weapon`; callers such as `Item::Clone` check for null.
    if (!weapon)
        return nullptr;
    // The entity must already bring its magazine, as it is used at once. Its prototype is set
    // before the count, so that whoever hears of the new count finds the right ammunition.
    weapon->Ammo->SetPrototype(Ammo.Get());
    weapon->Ammo->SetCount(AmmoCapacity);
    return weapon;
}

} // namespace Zelk
