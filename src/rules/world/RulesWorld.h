#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class Character;

/// The record of the player's character; null while there is none.
Shared<Character> PlayersRecord();

/// What the item rules read of the weather and the running game.
bool RulesWorldRunning();
/// The level lies under the open sky.
bool SunEnabled();
/// The level has its sun, and it is night.
bool IsDarkOutdoors();
/// The level has its sun, and it is day.
bool IsDaylight();
/// Day, the sun, and no rain.
bool IsSunnyOutdoors();

} // namespace Zelk
