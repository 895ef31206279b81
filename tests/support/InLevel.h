#pragma once

#include "support/EngineTest.h"

#include <string>

namespace Zelk::test {

/// Long enough for a level switch: its end of frame and the two loads of later frames.
constexpr int LevelSwitchFrames = 6;

/// Gives the running game the character that the player made in the menu, starts a new game with it and waits until
/// its first level is placed.
void StartNewGame(engine::test::FreshEngine& engine);

/// Switches the running game to a level of the content and waits until it is placed.
void StandInLevel(engine::test::FreshEngine& engine, const std::string& level);

/// As a new process would: a fresh game in a menu scene, over the same data folder, its clock stopped once the HUD
/// has started (which unpauses the game).
void RestartGame(engine::test::FreshEngine& engine);

} // namespace Zelk::test
