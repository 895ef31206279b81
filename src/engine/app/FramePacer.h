#pragma once

#include <chrono>

namespace engine {

/// Keeps the real loop to its frame rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one.
    float WaitForFrame(int framesPerSecond);
    /// Forgets the time that has passed, after a pause.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace engine
