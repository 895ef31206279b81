#pragma once

#include "scene/character/CharacterComponent.h"

namespace Zelk {

/// What a critical hit on one body part adds, for one band of the band roll.
struct CriticalEffect {
    int pierceChance = 0;
    int stunChance = 0;
    int stunTurns = 0;
    int panicChance = 0;
    int blindChance = 0;
    int dropChance = 0;
    /// The damage multiplier; the damage counts half of it, so 2 is a plain hit.
    float multiplier = 2;
};

/// The bands run from 0 to `CriticalBands` - 1.
inline constexpr int CriticalBands = 6;

/// The band of a band roll: the higher the roll, the worse the critical.
int CriticalBand(int roll);
/// Null for `None` and for any value that is no body part.
const CriticalEffect* FindCriticalEffect(CharacterComponent::Aim aim, int band);

} // namespace Zelk
