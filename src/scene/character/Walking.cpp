/*
 * Stateless helpers that read a character's pace, load and battle state, and uncover the map
 * around a position. The readers accept a null character and answer with a default.
 */
#include "scene/character/Walking.h"

#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/path/Pathfinder.h"

namespace Zelk::Walking {
namespace {

constexpr int FogOfWarRadius = 6;

} // namespace

BodySpeeds SpeedsOf(const Character* character)
{
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    if (creature)
        return {creature->MoveSpeedWalk, creature->MoveSpeedRun};
    // A default-built prototype supplies the fallback speeds, so they stay in step with the
    // prototype's own defaults.
    const CreatureProto defaults;
    return {defaults.MoveSpeedWalk, defaults.MoveSpeedRun};
}

ConditionLevel WeightLevel(const Character* character)
{
    const WeightPenalty* penalty = character ? character->WeightPenalty() : nullptr;
    return penalty ? penalty->Level() : ConditionLevel::Normal;
}

bool InBattle(const Character* character)
{
    return character && character->InBattle();
}

void RevealAround(const Character& character, const Vector3& position)
{
    // An AI character must not uncover the player's map.
    if (character.IsAI())
        return;
    const PathCell cell = Pathfinder::GetCell(position);
    Game::FogOfWarStep(cell.X, cell.Y, FogOfWarRadius);
}

} // namespace Zelk::Walking
