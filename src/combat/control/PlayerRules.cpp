#include "combat/control/PlayerRules.h"

#include "engine/core/Scalar.h"

namespace Zelk::PlayerRules {

namespace {

constexpr float AreaPerkShare = 0.3f;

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
    return !best->hasLoot || nearer;
}

std::optional<MenuChoice> CharacterMenu(const CharacterMenuFacts& facts)
{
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

int AreaRadius(int radius, bool explosionPerk, bool firePerk)
{
    if (explosionPerk)
        radius += engine::RoundToInt(static_cast<float>(radius) * AreaPerkShare);
    if (firePerk)
        radius += engine::RoundToInt(static_cast<float>(radius) * AreaPerkShare);
    return radius;
}

} // namespace Zelk::PlayerRules
