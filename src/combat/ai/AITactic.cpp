/*
 * Turns a character's AI keywords into tactic modes, and the modes into the percentages and
 * chances that the AI compares against. The free functions below do the small sums about action
 * points, health and ammunition; they hold no state.
 */
#include "combat/ai/AITactic.h"

#include "foundation/entities/Entity.h"
#include "rules/items/Weapon.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr std::string_view TacticShotModeKey = "__AI_TACTIC_SHOT_MODE";
constexpr std::string_view TacticRetreatModeKey = "__AI_TACTIC_RETREAT_MODE";
constexpr std::string_view TacticAttackModeKey = "__AI_TACTIC_ATTACK_MODE";
constexpr std::string_view TacticHealModeKey = "__AI_TACTIC_HEAL_MODE";

} // namespace

AITactic::AITactic(const CharacterComponent& cc)
{
    // A missing keyword, or one that is no integer, reads as the first member; a number of no member takes the
    // tables' default.
    if (!cc.GetCharacter())
        return;
    shotMode = static_cast<ShotMode>(cc.GetAIKeywordInt(TacticShotModeKey, 0));
    retreatMode = static_cast<RetreatMode>(cc.GetAIKeywordInt(TacticRetreatModeKey, 0));
    attackMode = static_cast<AttackMode>(cc.GetAIKeywordInt(TacticAttackModeKey, 0));
    healMode = static_cast<HealMode>(cc.GetAIKeywordInt(TacticHealModeKey, 0));
}

float AITactic::MaxFriendlyFire(ShotMode mode)
{
    switch (mode) {
    case ShotMode::NotAlwaysCareful:
        return 0.25f;
    case ShotMode::AlwaysCareful:
        return 0.1f;
    case ShotMode::Rash:
        return 1.0f;
    case ShotMode::Safe:
        return 0.01f;
    }
    // Reached by a number outside the enum, which the unchecked casts in the constructor let
    // through.
    return 0.1f;
}

float AITactic::HealThreshold(HealMode mode)
{
    switch (mode) {
    case HealMode::HealInjured:
        return 50;
    case HealMode::HealAtDeath:
        return 25;
    case HealMode::HealAny:
        return 75;
    case HealMode::Never:
        // At 0 the health test in CheckHeal turns away anyone with hit points left.
        return 0;
    }
    return 50;
}

float AITactic::RetreatThreshold(RetreatMode mode)
{
    switch (mode) {
    case RetreatMode::RetreatInjured:
        return 50;
    case RetreatMode::RetreatAnyInjured:
        return 75;
    case RetreatMode::RetreatAtDeath:
        return 25;
    case RetreatMode::None:
        break;
    }
    return 0;
}

int AttacksBought(int ap, int apCost)
{
    // With 10 points and a cost of 4 this gives 2; the test for a positive cost also prevents
    // division by zero.
    return apCost > 0 ? ap / apCost : 0;
}

bool LeavesSpareAP(int ap, int apCost)
{
    return apCost > 0 && ap % apCost > 0;
}

bool SwitchUnarmedHand(int ap, int singleCost0, int singleCost1, int activeHand)
{
    // With 10 points, costs of 4 and 5 both buy 2 attacks, so hand 0 swaps to 1. Costs of 3 and 4
    // buy 3 and 2, so hand 1 swaps to 0.
    const bool equal = AttacksBought(ap, singleCost0) == AttacksBought(ap, singleCost1);
    return (equal && activeHand == 0) || (!equal && activeHand == 1);
}

float HealthPercent(int hp, int hitPoints)
{
    if (hitPoints <= 0)
        return 0;
    // Converted before dividing, so 13 of 40 gives 32.5 and not 32.
    return static_cast<float>(hp) * 100.0f / static_cast<float>(hitPoints);
}

int LoadedRounds(const Weapon& weapon)
{
    return weapon.Ammo ? weapon.Ammo->Count() : 0;
}

} // namespace Zelk
