#pragma once

#include "hud/overlays/ContextMenuHUD.h"

#include <optional>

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
/// The blast radius in cells, grown by three tenths (a half to even) for each perk that fits the damage.
int AreaRadius(int radius, bool explosionPerk, bool firePerk);

} // namespace Zelk::PlayerRules
