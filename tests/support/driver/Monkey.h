#pragma once

#include <cstdint>
#include <iosfwd>

namespace Zelk::test {

class Driver;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int frames = 1000;
    /// A frame, or a step of input, that takes longer than this in real time is a hang.
    float hangSeconds = 60;
};

/// Plays the game with random input drawn from the seed: taps and drags at random points and at the visible controls
/// and people, keys, gamepad buttons and sticks, quick saves and loads and the save screens. The same seed and the same
/// state of the game give the same input. Then it checks that the player can leave whatever state the input left:
/// Escape and back presses, then the menu's button, must reach the game's HUD or the main menu, which must take a tap.
/// Throws `StepFailure` with the last inputs when the game logs an error, a level never finishes loading or the
/// state cannot be left; a hang ends the process.
void PlayMonkey(Driver& driver, const MonkeyOptions& options, std::ostream& output);

} // namespace Zelk::test
