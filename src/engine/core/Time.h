#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. It moves only between frames, by what the loop hands it, so a fixed step repeats
/// exactly.
class Time {
public:
    /// A longer frame counts as this long, so that a hitch does not make the world jump.
    static constexpr float MaxFrameSeconds = 0.1f;

    /// The length of this frame times the scale: 0 while the game is paused.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    /// Scaled time since the start.
    static double Now();
    /// Time since the start, paused or not.
    static double RealTime();

    static std::int64_t FrameCount();

    static float Scale();
    /// Counts from the next frame on.
    static void SetScale(float scale);

    static void BeginFrame(float seconds);
    static void Reset();
};

} // namespace engine
