/*
 * Reloads and unjams the held weapon and fits the character's shot mode to its state. ReloadWeapon
 * makes all its tests first, so a refusal leaves weapon, action points and inventory untouched; it
 * then moves rounds from the stack that FindAmmo picks into the weapon's own Ammo. It and
 * FixJamWeapon both clear the jam and spend action points, and InvalidateShotMode reads the jam
 * flag and round count that they leave behind.
 */
#include "combat/attack/AttackRules.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/body/WeaponLink.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {
namespace {

int RoundsIn(const Weapon& weapon)
{
    return weapon.Ammo ? weapon.Ammo->Count() : 0;
}

// A stack shot down to zero rounds still names its sort; null means that the weapon holds no ammo
// object, or one without a prototype.
Shared<AmmoProto> LoadedSort(const Weapon& weapon)
{
    return weapon.Ammo ? weapon.Ammo->Prototype() : nullptr;
}

} // namespace

CharacterComponent::ReloadResult CharacterComponent::ReloadWeapon(bool forceAP)
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    // A full weapon, or one that takes no ammo, is turned away before any cost is looked up; a jam
    // in a full weapon is cleared through FixJamWeapon.
    if (!proto || !proto->Ammo.IsValid() || RoundsIn(*weapon) == proto->AmmoCapacity)
        return ReloadResult::Already;
    const int cost = proto->GetAPCost(*character, ShotMode::Reload);
    // The flag lifts only this test; the cost is still taken below.
    if (!forceAP && character->AP() < cost)
        return ReloadResult::OutOfActionPoints;
    const Shared<Ammo> found = FindAmmo(*weapon);
    if (!found)
        return ReloadResult::OutOfAmmo;

    if (!weapon->Ammo || found->Prototype() != LoadedSort(*weapon)) {
        if (weapon->Ammo && weapon->Ammo->Count() > 0)
            character->GetInventory().Add(weapon->Ammo);
        weapon->Ammo = found->Clone().As<Ammo>();
        // The clone supplies the sort, not the rounds: one that kept a count of 30 would put 30
        // rounds in the weapon while the carried stack still held them.
        weapon->Ammo->SetCount(0);
    }
    Stop(false);
    weapon->jam = false;
    character->SetAP(character->AP() - cost);
    WaitAnimation();
    SetAnimTrigger("Reload");

    const AttackRules::RoundsTransfer transfer =
        AttackRules::TransferRounds(weapon->Ammo->Count(), proto->AmmoCapacity, found->Count());
    weapon->Ammo->SetCount(transfer.loaded);
    if (transfer.left <= 0)
        character->RemoveItem(found);
    found->SetCount(transfer.left);

    if (_weapon)
        _weapon->UpdateVisual(transfer.loaded == 0);
    character->GetInventory().InvalidateWeight();
    return ReloadResult::Done;
}

Shared<Ammo> CharacterComponent::FindAmmo(const Weapon& weapon) const
{
    const Shared<Character> character = GetCharacter();
    const Shared<WeaponProto> proto = weapon.Prototype();
    if (!character || !proto || !proto->Ammo.IsValid())
        return nullptr;
    std::vector<Shared<Ammo>> carried = character->FindItemByType<Ammo>();
    // Stacks without a prototype are dropped here, which lets the last loop read Type unchecked.
    std::erase_if(carried, [](const Shared<Ammo>& one) { return one->Count() <= 0 || !one->Prototype(); });

    if (const Shared<AmmoProto> loaded = LoadedSort(weapon)) {
        // The loaded sort is sought from the end, a merely fitting type from the front: with A, B,
        // A carried and A loaded, the last A is taken.
        for (const Shared<Ammo>& rounds : std::ranges::reverse_view(carried)) {
            if (rounds->Prototype() == loaded)
                return rounds;
        }
    }
    const Shared<AmmoProto> takes = proto->Ammo.Get();
    if (!takes)
        return nullptr;
    for (const Shared<Ammo>& one : carried) {
        if (one->Prototype()->Type == takes->Type)
            return one;
    }
    return nullptr;
}

CharacterComponent::FixJamResult CharacterComponent::FixJamWeapon()
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto)
        return FixJamResult::Done;
    const int cost = proto->GetMode(ShotMode::Jam).AP;
    if (character->AP() < cost)
        return FixJamResult::OutOfActionPoints;
    Stop(false);
    weapon->jam = false;
    character->SetAP(character->AP() - cost);
    WaitAnimation();
    SetAnimTrigger("Reload");
    return FixJamResult::Done;
}

void CharacterComponent::InvalidateShotMode(bool next)
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto)
        return;
    if (weapon->jam) {
        character->SetShotMode(ShotMode::Jam);
        return;
    }
    // A weapon with no sort loaded, such as a bare hand, is not counted as empty, so its attacks
    // stay available.
    const bool usesAmmo = LoadedSort(*weapon) != nullptr;
    const bool empty = usesAmmo && RoundsIn(*weapon) == 0;
    const bool ninjaBurst = proto->IsUnarmed() && proto->Burst.ModeType == WeaponProto::ModeType::Ninja;
    AttackRules::ShotModeAvailability availability;
    availability.single = !empty && proto->GetAPCost(*character, ShotMode::Single) > 0;
    availability.aimed = !empty && proto->GetAPCost(*character, ShotMode::Aimed) > 0;
    availability.burst = !empty && proto->GetAPCost(*character, ShotMode::Burst) > 0 &&
                         (!ninjaBurst || character->HasPerk(Perk::SP_Sneak));
    // For a loaded sort and a capacity of 12, 0 rounds leave only reloading, 5 allow both shooting
    // and reloading, and 12 only shooting.
    availability.reload = usesAmmo && RoundsIn(*weapon) != proto->AmmoCapacity;
    character->SetShotMode(AttackRules::ChooseShotMode(character->GetShotMode(), availability, next));
}

void CharacterComponent::OnAnimReload()
{
    const Shared<Character> character = GetCharacter();
    // The sound belongs to the weapon held when this runs, which need not be the one that
    // ReloadWeapon handled.
    if (const Shared<WeaponProto> proto = character ? character->GetWeaponProto() : nullptr)
        PlayRandomSound(proto->Reload.Sounds, 1, AudioSourceType::Character);
}

} // namespace Zelk
