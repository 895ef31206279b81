#include "engine/app/FramePacer.h"

#include "engine/core/Scalar.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// Slower frames would be longer than the clock lets a frame be.
constexpr int LowestFrameRate = 10;
/// Clocks that count whole milliseconds would lose too much of shorter frames.
constexpr int HighestFrameRate = 165;

} // namespace

float FramePacer::WaitForFrame(int framesPerSecond)
{
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / Clamp(framesPerSecond, LowestFrameRate, HighestFrameRate);
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

void FramePacer::Restart()
{
    *this = {};
}

} // namespace engine
