/*
 * Pure decision rules for an attack: which animation it starts, how the victim reacts, how many
 * bullets it resolves, and how shot modes and rounds change. Apart from the two small queries on a
 * weapon's Ammo, the functions work on plain values passed in and keep no state, so they can be
 * called in any order. ChooseAttack leans on the variant helpers above it, while ChooseShotMode
 * walks a fixed cycle and asks ShotModeAvailability about each step.
 */
#include "combat/attack/AttackRules.h"

#include "rules/items/Weapon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Zelk::AttackRules {
namespace {

using ModeType = WeaponProto::ModeType;

constexpr int KickDefault = 0;
constexpr int PunchDefault = 0;

bool IsSwingOrChopOrSlash(ModeType type)
{
    return type == ModeType::Swing || type == ModeType::Chop || type == ModeType::Slash;
}

// The variant is the mode's number less one, so Kick_4 gives 3. Attackers that are not human get
// variant 0 whatever their mode.
int KickVariant(const AttackSituation& situation)
{
    if (!situation.humanAttacker)
        return KickDefault;
    switch (situation.modeType) {
    case ModeType::Kick_2:
        return 1;
    case ModeType::Kick_3:
        return 2;
    case ModeType::Kick_4:
        return 3;
    case ModeType::Kick_5:
        return 4;
    case ModeType::Kick_6:
        return 5;
    default:
        return KickDefault;
    }
}

int PunchVariant(const AttackSituation& situation)
{
    if (!situation.humanAttacker)
        return PunchDefault;
    switch (situation.modeType) {
    case ModeType::Punch_2:
        return 1;
    case ModeType::Punch_3:
        return 2;
    case ModeType::Punch_4:
        return 3;
    case ModeType::Punch_5:
        return 4;
    case ModeType::Punch_6:
        return 5;
    default:
        return PunchDefault;
    }
}

/// A weapon worn on the hand strikes as the hand's own single mode does, in fewer variants.
int WornPunchVariant(const AttackSituation& situation)
{
    if (!situation.humanAttacker)
        return PunchDefault;
    // This reads the bare hand's mode, not the weapon's. Punch_3 and above share variant 2, so
    // Punch_5 gives 2 here but 4 in PunchVariant.
    switch (situation.unarmedSingleMode) {
    case ModeType::Punch_2:
        return 1;
    case ModeType::Punch_3:
    case ModeType::Punch_4:
    case ModeType::Punch_5:
    case ModeType::Punch_6:
        return 2;
    default:
        return PunchDefault;
    }
}

bool SneakBurst(const AttackSituation& situation)
{
    return situation.shotMode == ShotMode::Burst && situation.sneak;
}

// Each list holds the other three modes in the order Single, Aimed, Burst, Reload, starting behind
// the current one and wrapping round. The current mode is left out because ChooseShotMode falls
// back to it by itself.
constexpr std::array AfterSingle{ShotMode::Aimed, ShotMode::Burst, ShotMode::Reload};
constexpr std::array AfterAimed{ShotMode::Burst, ShotMode::Reload, ShotMode::Single};
constexpr std::array AfterBurst{ShotMode::Reload, ShotMode::Single, ShotMode::Aimed};
constexpr std::array AfterReload{ShotMode::Single, ShotMode::Aimed, ShotMode::Burst};
/// A cleared jam starts the cycle over.
constexpr std::array AfterJam{ShotMode::Single, ShotMode::Aimed, ShotMode::Burst, ShotMode::Reload};

std::span<const ShotMode> CycleAfter(ShotMode current)
{
    switch (current) {
    case ShotMode::Single:
        return AfterSingle;
    case ShotMode::Aimed:
        return AfterAimed;
    case ShotMode::Burst:
        return AfterBurst;
    case ShotMode::Reload:
        return AfterReload;
    default:
        return AfterJam;
    }
}

} // namespace

// The count is not looked at, so an emptied magazine that still has its prototype counts as taking
// ammunition.
bool UsesAmmo(const Weapon& weapon)
{
    return weapon.Ammo && weapon.Ammo->Prototype();
}

int LoadedRounds(const Weapon& weapon)
{
    return weapon.Ammo ? weapon.Ammo->Count() : 0;
}

bool IsThrow(const WeaponProto& proto, const WeaponProto::Mode& mode)
{
    return mode.ModeType == ModeType::Throw || proto.weaponType == WeaponType::Throw;
}

AttackChoice ChooseAttack(const AttackSituation& situation)
{
    const bool stomp = situation.humanAttacker && situation.targetDown;
    // Throwing is tested before the weapon type, so a melee weapon used in its throw mode throws.
    if (situation.modeType == ModeType::Throw || situation.weaponType == WeaponType::Throw)
        return {AttackKind::Throw};
    switch (situation.weaponType) {
    case WeaponType::UnarmedKick:
        // Stomping outranks the sneak attack: a sneaking burst against a downed target is still a
        // stomp.
        if (stomp)
            return {AttackKind::Stomp};
        if (SneakBurst(situation))
            return {AttackKind::NinjaLeg};
        return {AttackKind::Kick, KickVariant(situation)};
    case WeaponType::Unarmed:
        if (stomp)
            return {AttackKind::PunchStomp};
        if (SneakBurst(situation))
            return {AttackKind::NinjaHand};
        return {AttackKind::Punch, PunchVariant(situation)};
    case WeaponType::UnarmedWeapon:
        if (stomp)
            return {AttackKind::PunchStomp};
        return {AttackKind::Punch, WornPunchVariant(situation)};
    case WeaponType::MeleeWeapon:
        return {AttackKind::Melee};
    default:
        return {AttackKind::Ranged};
    }
}

int HitReactionTurn(WeaponType weaponType, ModeType modeType, ShotMode shotMode, bool sneak)
{
    // These kicks decide the turn whatever the weapon type. Kick_2 and Kick_5 are not listed and
    // fall through to the switch below.
    if (modeType == ModeType::Kick || modeType == ModeType::Kick_4 || modeType == ModeType::Kick_6)
        return 2;
    if (modeType == ModeType::Kick_3)
        return 3;
    switch (weaponType) {
    case WeaponType::MeleeWeapon:
        return IsSwingOrChopOrSlash(modeType) ? 0 : 2;
    case WeaponType::UnarmedKick:
        return shotMode == ShotMode::Burst && sneak ? 2 : 1;
    case WeaponType::Unarmed:
        return IsSwingOrChopOrSlash(modeType) ? 2 : 0;
    default:
        return 0;
    }
}

// Both limits are exclusive: 45 is still front and 140 still sideways. For example, -90 gives 1,
// 90 gives 2 and -170 gives 3. The angle must lie within -180 to 180, since 300 would count as
// behind.
int AttackDirection(float signedAngle)
{
    constexpr float BehindAngle = 140;
    constexpr float SideAngle = 45;
    const float size = std::abs(signedAngle);
    if (size > BehindAngle)
        return 3;
    if (size > SideAngle)
        return signedAngle > 0 ? 2 : 1;
    return 0;
}

// Height and length are kept. With quarter 1, (0, 0, 1) becomes (1, 0, 0); with 3 it becomes (-1,
// 0, 0). Values outside 1 to 3 leave the direction as it is.
Vector3 SwapDirection(const Vector3& d, int swapAttack)
{
    switch (swapAttack) {
    case 1:
        return {d.z, d.y, -d.x};
    case 2:
        return {-d.x, d.y, -d.z};
    case 3:
        return {-d.z, d.y, d.x};
    default:
        return d;
    }
}

int ShotCount(int modeShots, bool usesAmmo, int loaded, int bulletsPerCartridge)
{
    if (!usesAmmo)
        return modeShots;
    // With 3 rounds loaded, a mode of 5 shots and 4 bullets per cartridge, this gives 12.
    return std::min(loaded, modeShots) * bulletsPerCartridge;
}

bool ShotModeAvailability::Has(ShotMode mode) const
{
    switch (mode) {
    case ShotMode::Single:
        return single;
    case ShotMode::Aimed:
        return aimed;
    case ShotMode::Burst:
        return burst;
    case ShotMode::Reload:
        return reload;
    default:
        // A mode outside the four is never available, which is what makes ChooseShotMode leave a
        // cleared jam.
        return false;
    }
}

ShotMode ChooseShotMode(ShotMode current, const ShotModeAvailability& availability, bool next)
{
    if (!next && availability.Has(current))
        return current;
    for (const ShotMode mode : CycleAfter(current)) {
        if (availability.Has(mode))
            return mode;
    }
    // With `next` set this is also reached when the current mode is the only one available.
    return current;
}

RoundsTransfer TransferRounds(int loaded, int capacity, int stack)
{
    // The total is preserved: 4 loaded of 10 with a stack of 20 gives 10 and 14, with a stack of 3
    // it gives 7 and 0. A magazine above its capacity hands the surplus back to the stack.
    const int loadedNow = loaded + std::min(stack, capacity - loaded);
    return {loadedNow, loaded + stack - loadedNow};
}

} // namespace Zelk::AttackRules
