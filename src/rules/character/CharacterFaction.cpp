#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "scenario/runtime/CacheGameData.h"

#include <algorithm>

namespace Zelk {

void Character::SetFractionName(std::string name)
{
    _fraction = std::move(name);
    // Outside a running game only the name is kept.
    if (const Ref<Game>& game = Game::World()) {
        FractionIdx = game->relationship().GetFractionIndex(_fraction);
        CacheGameData::AddActiveFraction(FractionIdx);
    }
}

void Character::SetFraction(std::string name)
{
    SetFractionName(std::move(name));
    if (const Ref<Game>& game = Game::World())
        FractionIdx = game->relationship().GetFractionIndex(_fraction);
}

bool Character::IsEnemy(int otherFractionIdx) const
{
    const int own = FractionIdx;
    if (own == Relationship::PlayerFractionIdx && otherFractionIdx == Relationship::PlayerFractionIdx)
        return false;
    const int relation = Game::World()->relationship().Get(own, otherFractionIdx);
    const bool betweenPlayerSideAndOther =
        own == Relationship::PlayerFractionIdx || otherFractionIdx == Relationship::PlayerFractionIdx;
    // The personal relation of a character to the player can only make it less friendly than its faction.
    if (betweenPlayerSideAndOther && !IsTeammate())
        return std::min(_relationship, relation) <= 0;
    return relation <= 0;
}

} // namespace Zelk
