/*
 * Keeps one process-wide clock that BeginFrame advances and the getters read. No system timer is
 * consulted here, so the times stand still between two calls of BeginFrame unless Reset clears
 * them.
 */
#include "engine/core/Time.h"

#include "engine/core/Scalar.h"

#include <algorithm>

namespace engine {

namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double realTime = 0;
    std::int64_t frames = 0;
};

Clock frameClock;

} // namespace

float Time::DeltaTime()
{
    return frameClock.delta;
}

float Time::UnscaledDeltaTime()
{
    return frameClock.unscaledDelta;
}

double Time::Now()
{
    return frameClock.now;
}

double Time::RealTime()
{
    return frameClock.realTime;
}

std::int64_t Time::FrameCount()
{
    return frameClock.frames;
}

float Time::Scale()
{
    return frameClock.scale;
}

void Time::SetScale(float scale)
{
    // A negative scale becomes 0, so now never runs backwards.
    frameClock.scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float seconds)
{
    frameClock.unscaledDelta = Clamp(seconds, 0.0f, MaxFrameSeconds);
    // With a scale of 0.5, a frame of 0.25 s is cut to 0.1 s; now then grows by 0.05 s and
    // realTime by 0.1 s.
    frameClock.delta = frameClock.unscaledDelta * frameClock.scale;
    frameClock.now += frameClock.delta;
    frameClock.realTime += frameClock.unscaledDelta;
    ++frameClock.frames;
}

void Time::Reset()
{
    frameClock = {};
}

} // namespace engine
