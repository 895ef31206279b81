#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// Where the mix goes. Until a device is opened the game is silent, and all else about sound works the same.
class AudioDevice {
public:
    /// Opens the system's sound device. Answers false, with a line in the log, when there is none.
    static bool Open();
    static void Close();
    static bool IsOpen();

    static constexpr int LoopbackRate = 48000;

    /// In place of a device, records as much of the mix as each frame lasts.
    static bool OpenLoopback();
    /// What was recorded since the last call: x is the left channel and y the right.
    static std::vector<Vector2> TakeRecording();
};

} // namespace engine
