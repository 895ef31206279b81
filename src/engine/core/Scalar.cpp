/*
 * Provides conversions, easing and angle arithmetic on single numbers. The integer conversions all
 * end in Saturate, and the angle functions use DeltaAngle to find the short way before they move
 * or blend. Nothing is stored here: the caller keeps the velocity of SmoothDamp between steps.
 */
#include "engine/core/Scalar.h"

#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template<typename T>
T Saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    // Comes first because NaN fails every comparison below and would reach the cast.
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // The largest 64-bit integer rounds up to 2^63 as a double, which does not fit, so equality
    // must saturate too.
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}

} // namespace

int ToInt(double value)
{
    return Saturate<int>(value);
}

std::int64_t ToLong(double value)
{
    return Saturate<std::int64_t>(value);
}

float Round(float value)
{
    return std::nearbyint(value);
}

int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

bool Approximately(float a, float b)
{
    constexpr float Tolerance = 1e-6f;
    // The tolerance is relative, so only 0 itself is near 0. The first test also covers equal
    // infinities.
    return a == b || std::abs(b - a) < Tolerance * std::max(std::abs(a), std::abs(b));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    constexpr float ShortestTime = 1e-4f;
    if (deltaTime <= 0)
        return current;

    smoothTime = std::max(ShortestTime, smoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits the pull: with smoothTime 0.5 and maxSpeed 4, a distance of 10 counts as 2.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    // True when the step passes the target: from 0 towards 10, a next of 10.2 gives a positive
    // product.
    if ((target - current) * (next - target) > 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

float Repeat(float value, float length)
{
    // Flooring wraps negatives upwards: -30 in 360 gives 330. The clamp absorbs rounding errors,
    // and a zero length gives 0.
    return Clamp(value - std::floor(Divide(value, length)) * length, 0.0f, length);
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the difference 340 becomes -20; exactly half a turn stays 180.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // The target is moved to its nearest equivalent, so going from 350 to 10 settles at 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float PerlinNoise(float x, float y)
{
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

} // namespace engine
