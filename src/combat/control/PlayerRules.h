#pragma once

#include "hud/overlays/ContextMenuHUD.h"

#include <optional>
#include <span>

namespace Zelk::PlayerRules {

using MenuType = ContextMenuHUD::MenuType;

/// What a hit under the pointer is, as far as choosing among the hits goes.
struct PickCandidate {
    bool character = false;
    bool alive = false;
    /// A body that still carries something.
    bool hasLoot = false;
    float distance = 0;
};

/// Whether `entity` replaces `best` as the pick. A living character gives way only to a nearer living one; any
/// character replaces an object; a body gives way to a living character wherever it stands, and to another body when
/// it is empty or the other is nearer.
bool PickReplaces(const std::optional<PickCandidate>& best, const PickCandidate& entity);

/// A prepared context menu: the entries offered, the one a tap takes, and whether a tap shows the menu instead.
struct MenuChoice {
    MenuType mask = MenuType::None;
    MenuType select = MenuType::None;
    bool showOnClick = false;
};

struct CharacterMenuFacts {
    bool dead = false;
    bool stunned = false;
    bool teamMate = false;
    bool inBattle = false;
    bool ownTurn = false;
    bool human = false;
    /// The team mate's role fights by keeping away.
    bool avoiding = false;
    /// It may be shoved aside.
    bool shiftable = false;
    bool standsStill = false;
};

/// No menu for a stunned character.
std::optional<MenuChoice> CharacterMenu(const CharacterMenuFacts& facts);
MenuChoice LockerMenu(bool locked, bool humanTeamMate, bool canClose);
/// One thing in front of the player, as the pad's automatic selection weighs it: its score (the angle off the facing
/// times the square of the distance, lower is better) and whether it is the one selected now.
struct FacedCandidate {
    float score = 0;
    bool current = false;
};

/// The index of the candidate that the automatic selection faces, or none: the lowest score not above `bound` (a later
/// one wins a tie). The one selected now, while it is still a candidate, keeps its place until another is clearly
/// better, so that two things side by side do not take turns from frame to frame.
std::optional<std::size_t> FacedChoice(std::span<const FacedCandidate> candidates, float bound);

/// The blast radius in cells, grown by three tenths (a half to even) for each perk that fits the damage.
int AreaRadius(int radius, bool explosionPerk, bool firePerk);

} // namespace Zelk::PlayerRules
