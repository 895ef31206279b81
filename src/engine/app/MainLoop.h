#pragma once

#include <string>

namespace engine {

/// What the engine needs to know of a game to run it.
struct Program {
    std::string title;
    std::string firstScene;
    void (*registerClasses)() = nullptr;
    /// Puts the game's process-wide state back as it was at the start.
    void (*reset)() = nullptr;
};

/// Runs the program in a window until it quits, the window is closed or the process is asked to end.
/// Answers the process's exit status.
int RunProgram(const Program& program, int argc, char** argv);

} // namespace engine
