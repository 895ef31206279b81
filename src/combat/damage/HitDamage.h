#pragma once

#include "rules/items/ShotMode.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

class AmmoProto;

/// One bullet or blow of an attack that the shot has found to hit `victim`.
struct HitRequest {
    Ref<CharacterComponent> attacker;
    Ref<CharacterComponent> victim;
    /// The bullet's place within the attack, from 0.
    int bullet = 0;
    Shared<WeaponProto> weapon;
    WeaponProto::Mode mode;
    ShotMode shotMode = ShotMode::Single;
    /// Null for a weapon without ammunition.
    Shared<AmmoProto> ammo;
    /// The chance less the roll; at least 1.
    int margin = 1;
    /// The way the victim turns as it is hit.
    int swapAttackDir = 0;
    /// No critical of this attack has been told yet.
    bool firstCritical = true;
    /// The victim is the one the attack was ordered at.
    bool orderedTarget = true;
    /// The body part the order aimed at.
    CharacterComponent::Aim aim = CharacterComponent::Aim::Torso;
};

struct HitOutcome {
    int damage = 0;
    bool critical = false;
};

/// Works out the one hit, armour, shield, criticals and perks included, and hands it to the victim's `Damage`; then
/// poison and, for a stray bullet of the player's, the bystander's grudge. A request without a weapon, an attacker or
/// a victim is logged and does nothing.
HitOutcome ApplyHitDamage(const HitRequest& hit);

/// The damage before the perks: `multiplier` × 0.5 × `factor` × `roll` less the threshold, times what the
/// resistance lets through; a pierced armour counts a fifth. Armour that stops the blow, or a resistance of 100 or
/// more, lets nothing through.
int HitDamageNumber(float multiplier, float factor, int roll, int threshold, int resistance, int resistanceMod,
                    bool pierced);

/// A shield's share of the blow in percent, by the angle between the attacker's facing and the bearer's.
int ShieldShare(float angle, bool twoHanded);

} // namespace Zelk
