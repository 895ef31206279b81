/*
 * Allows ending the turn only while no modal window is open and a battle is on in which the
 * player's character has the turn.
 */
#include "hud/overlays/CanUseTurnEnd.h"

#include "combat/battle/Battle.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

bool CanUseTurnEnd::CanUse() const
{
    // A missing HUD does not block the button; only one that reports a modal does.
    if (const Ref<PlayerHUD> hud = Game::WorldHUD(); hud && hud->HasModal())
        return false;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return false;
    const Battle& battle = Game::World()->battle();
    return battle.InBattle() && battle.IsOwnTurn(*player);
}

} // namespace Zelk
