#pragma once

#include "rules/items/ShotMode.h"
#include "rules/items/WeaponProto.h"

namespace Zelk {
class Weapon;
}

namespace Zelk::AttackRules {

/// The weapon is loaded with a sort of rounds, or was: it takes ammunition.
bool UsesAmmo(const Weapon& weapon);
int LoadedRounds(const Weapon& weapon);
bool IsThrow(const WeaponProto& proto, const WeaponProto::Mode& mode);

/// The animation that an attack starts.
enum class AttackKind { Throw, Stomp, PunchStomp, NinjaLeg, NinjaHand, Kick, Punch, Melee, Ranged };

struct AttackChoice {
    AttackKind kind = AttackKind::Ranged;
    /// The kick or punch variant, as `CharacterComponent::KickMode` or `PunchMode` counts them.
    int variant = 0;

    bool operator==(const AttackChoice&) const = default;
};

/// What decides the kind of an attack.
struct AttackSituation {
    WeaponType weaponType = WeaponType::Pistol;
    WeaponProto::ModeType modeType = WeaponProto::ModeType::Shot;
    ShotMode shotMode = ShotMode::Single;
    bool humanAttacker = true;
    bool sneak = false;
    /// The target is a small creature, or a stunned human: one kicks it where it lies.
    bool targetDown = false;
    /// The single mode of the attacker's own bare hand, for weapons worn on the hand.
    WeaponProto::ModeType unarmedSingleMode = WeaponProto::ModeType::Punch;
};

AttackChoice ChooseAttack(const AttackSituation& situation);

/// How far the victim's hit reaction turns, in quarters: 0 none, 1 and 3 sideways, 2 round.
int HitReactionTurn(WeaponType weaponType, WeaponProto::ModeType modeType, ShotMode shotMode, bool sneak);

/// The direction of a hit reaction from the signed angle in degrees between facing and blow: 0 front, 1 left,
/// 2 right, 3 behind.
int AttackDirection(float signedAngle);
/// Turns a flat direction by `swapAttack` quarters: 1 clockwise seen from above, 2 round, 3 the other way.
Vector3 SwapDirection(const Vector3& direction, int swapAttack);

/// Bullets that one attack resolves: cartridges times the pellets of each.
int ShotCount(int modeShots, bool usesAmmo, int loaded, int bulletsPerCartridge);

/// The shot modes that the weapon in hand can use now; `reload` while the magazine is not full.
struct ShotModeAvailability {
    bool single = false;
    bool aimed = false;
    bool burst = false;
    bool reload = false;

    bool Has(ShotMode mode) const;
};

/// The current mode while it is available and `next` is not asked, else the first available after it; the current
/// one when none is. A mode that cleared a jam is never kept.
ShotMode ChooseShotMode(ShotMode current, const ShotModeAvailability& availability, bool next);

/// Rounds in the magazine and left in the stack after a reload.
struct RoundsTransfer {
    int loaded = 0;
    int left = 0;

    bool operator==(const RoundsTransfer&) const = default;
};

RoundsTransfer TransferRounds(int loaded, int capacity, int stack);

} // namespace Zelk::AttackRules
