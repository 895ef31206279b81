#pragma once

#include "engine/core/Enum.h"

namespace Zelk {

class CharacterComponent;
class Weapon;

/// How an AI character fights, read afresh from its keywords at every use and never kept.
struct AITactic {
    NESTED_NAMED_ENUM(ShotMode, NotAlwaysCareful, AlwaysCareful, Rash, Safe);
    NESTED_NAMED_ENUM(RetreatMode, None, RetreatInjured, RetreatAnyInjured, RetreatAtDeath);
    NESTED_NAMED_ENUM(AttackMode, CloseTarget, InjuredTarget, PowerTarget, PlayerTarget);
    NESTED_NAMED_ENUM(HealMode, HealInjured, HealAtDeath, HealAny, Never);

    ShotMode shotMode = ShotMode::NotAlwaysCareful;
    RetreatMode retreatMode = RetreatMode::None;
    AttackMode attackMode = AttackMode::CloseTarget;
    HealMode healMode = HealMode::HealInjured;

    AITactic() = default;
    explicit AITactic(const CharacterComponent& cc);

    /// From 0 to 1.
    static float MaxFriendlyFire(ShotMode mode);
    /// Heals at or below this percentage of the hit points.
    static float HealThreshold(HealMode mode);
    /// Panics below this percentage of the hit points; 0 for a mode that never does.
    static float RetreatThreshold(RetreatMode mode);
};

/// How many attacks of that cost the points buy; none for a cost of 0 or less, which data may hold.
int AttacksBought(int ap, int apCost);
/// Whether points are left over after buying as many attacks of that cost as possible; false for a cost of 0 or less.
bool LeavesSpareAP(int ap, int apCost);
/// Fighting bare-handed, whether to swap hands: with as many attacks from each hand the second one strikes, otherwise
/// the first. `singleCost` is the single attack's cost of each hand.
bool SwitchUnarmedHand(int ap, int singleCost0, int singleCost1, int activeHand);
/// The hit points left as a percentage of the final `HitPoints`, in floating point; 0 when they are 0 or less.
float HealthPercent(int hp, int hitPoints);

} // namespace Zelk

namespace Zelk {

/// The rounds in the weapon's magazine.
int LoadedRounds(const Weapon& weapon);

} // namespace Zelk
