#pragma once

namespace Zelk {

/// Dice and random branches, waits, a line in the game log, script state names, and tests of the difficulty, the
/// season's event and the language.
void RegisterChanceNodes();

} // namespace Zelk
