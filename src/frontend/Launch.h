#pragma once

#include "engine/app/MainLoop.h"

namespace Zelk {

inline constexpr const char* FirstScene = "Intro";

/// Makes the classes of every folder of the game known. Calling it again does nothing.
void RegisterGameClasses();

/// Puts all of the game's process-wide state back as it was at the start. Call it once the scene is destroyed.
void ResetGame();

/// The game, as the window and the driver run it.
engine::Program GameProgram();

} // namespace Zelk
