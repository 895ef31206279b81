/*
 * Holds the choices of player control as functions that touch no scene object: which hit wins,
 * which menu entries are offered, which faced thing stays selected and how far a blast reaches.
 * Callers gather the facts and act on the answer. Nothing is remembered between calls, so they may
 * come in any order.
 */
#include "combat/control/PlayerRules.h"

#include "engine/core/Scalar.h"

namespace Zelk::PlayerRules {

namespace {

constexpr float AreaPerkShare = 0.3f;
/// Another faced thing takes over from the selected one only below this share of its score, and by more than the
/// margin, which keeps near-zero scores from flipping.
constexpr float FacedSwitchShare = 0.75f;
constexpr float FacedSwitchMargin = 2.0f;

MenuType Tactics()
{
    return MenuType::TeamMateTactic_Aggressive | MenuType::TeamMateTactic_Avoiding | MenuType::TeamMateTactic_Defence;
}

MenuType SwingIf(bool allowed)
{
    return allowed ? MenuType::Swing : MenuType::None;
}

MenuChoice TeamMateMenu(const CharacterMenuFacts& facts)
{
    if (facts.inBattle) {
        // Tested before the turn, so a mate that avoids fights is offered this one tactic even on
        // its own turn.
        if (facts.avoiding)
            return {MenuType::TeamMateTactic_Avoiding, MenuType::Dialog, true};
        if (!facts.ownTurn)
            return {Tactics(), MenuType::Dialog, true};
        MenuType orders = Tactics() | MenuType::TeamMateTactic_CapturePoint | MenuType::TeamMateTactic_BestTarget;
        if (facts.human)
            orders |= MenuType::TeamMateTactic_SwitchWeapon;
        return {orders, MenuType::Dialog, true};
    }
    MenuType entries = MenuType::Dialog | MenuType::Info | SwingIf(facts.standsStill);
    if (facts.human)
        entries |= MenuType::TeamMateTactic_SwitchWeapon;
    return {entries, MenuType::Dialog, false};
}

} // namespace

bool PickReplaces(const std::optional<PickCandidate>& best, const PickCandidate& entity)
{
    if (!best)
        return true;
    const bool nearer = entity.distance < best->distance;
    if (!entity.character) {
        if (best->character && best->alive)
            return false;
        return nearer;
    }
    if (!best->character)
        return true;
    if (best->alive)
        return entity.alive && nearer;
    // A living character wins over a body, whatever the body carries.
    if (entity.alive)
        return true;
    // Both are bodies here. An empty one at 3 gives way to a body at 5, while one with loot at 3
    // keeps its place.
    return !best->hasLoot || nearer;
}

std::optional<MenuChoice> CharacterMenu(const CharacterMenuFacts& facts)
{
    // Death is tested before stun, so a body keeps its menu even if it is also marked as stunned.
    if (facts.dead)
        return MenuChoice{MenuType::Use | MenuType::Info, facts.inBattle ? MenuType::Stub : MenuType::Use, false};
    if (facts.stunned)
        return std::nullopt;
    if (facts.teamMate)
        return TeamMateMenu(facts);
    MenuType entries = MenuType::Dialog | MenuType::Info | SwingIf(facts.shiftable && facts.standsStill);
    if (facts.human)
        entries |= MenuType::Steal;
    return MenuChoice{entries, MenuType::Dialog, facts.inBattle};
}

MenuChoice LockerMenu(bool locked, bool humanTeamMate, bool canClose)
{
    MenuType entries = MenuType::Use | MenuType::Info;
    if (locked) {
        entries |= MenuType::Lockpick;
        if (humanTeamMate)
            entries |= MenuType::TeamMateHelp_Lockpick;
    } else if (canClose) {
        entries |= MenuType::Close;
    }
    return {entries, MenuType::Use, false};
}

std::optional<std::size_t> FacedChoice(std::span<const FacedCandidate> candidates, float bound)
{
    std::optional<std::size_t> best;
    std::optional<std::size_t> held;
    float bestScore = bound;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const FacedCandidate& candidate = candidates[index];
        if (candidate.score <= bestScore) {
            best = index;
            bestScore = candidate.score;
        }
        // If several candidates are marked as current, the one with the lowest score is held. One
        // above `bound` has lost its hold.
        if (candidate.current && candidate.score <= bound && (!held || candidate.score < candidates[*held].score))
            held = index;
    }
    if (!best || !held || candidates[*best].current)
        return best;
    const float heldScore = candidates[*held].score;
    // With 20 held, a score of 14 takes over: it is below 15 and better by 6. A score of 16 does
    // not. With 4 held, 2.5 is below 3 but only 1.5 better, so the held one stays.
    const bool clearlyBetter = bestScore < heldScore * FacedSwitchShare && heldScore - bestScore > FacedSwitchMargin;
    return clearlyBetter ? best : held;
}

// The second share is taken from the radius already grown: 10 becomes 13 with one perk and 17 with
// both, as 3.9 rounds to 4. A radius of 1 stays 1.
int AreaRadius(int radius, bool explosionPerk, bool firePerk)
{
    if (explosionPerk)
        radius += engine::RoundToInt(static_cast<float>(radius) * AreaPerkShare);
    if (firePerk)
        radius += engine::RoundToInt(static_cast<float>(radius) * AreaPerkShare);
    return radius;
}

} // namespace Zelk::PlayerRules
