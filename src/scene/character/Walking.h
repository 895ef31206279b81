#pragma once

#include "foundation/Prelude.h"
#include "rules/conditions/Condition.h"

/// What walking along a path and walking by the stick share: the pace of a body and of its load, and what a walk
/// uncovers.
namespace Zelk::Walking {

struct BodySpeeds {
    float walk;
    float run;
};

/// A character without a body moves as a body's defaults do.
BodySpeeds SpeedsOf(const Character* character);
/// How hard the load weighs; `Normal` without a character.
ConditionLevel WeightLevel(const Character* character);
bool InBattle(const Character* character);
/// Walking the player's own party uncovers the land round them.
void RevealAround(const Character& character, const Vector3& position);

} // namespace Zelk::Walking
