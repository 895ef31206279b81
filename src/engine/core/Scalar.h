#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Drops the fraction. Saturates at the ends of the range, and gives 0 for what is not a number.
int ToInt(double value);
std::int64_t ToLong(double value);

/// Rounds a half to the even neighbour.
float Round(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Tests the minimum first, and allows it to lie above the maximum.
template<typename T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    if (value < min)
        return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// Division by a number that comes from data: gives `otherwise` for a zero divisor, and never traps.
template<typename T>
constexpr T Divide(T dividend, std::type_identity_t<T> divisor, std::type_identity_t<T> otherwise = 0)
{
    if (divisor == 0)
        return otherwise;
    if constexpr (std::signed_integral<T>) {
        if (divisor == -1)
            return -dividend;
    }
    return dividend / divisor;
}

/// The remainder that goes with `Divide`: 0 for a zero divisor.
template<std::signed_integral T>
constexpr T Remainder(T dividend, std::type_identity_t<T> divisor)
{
    return divisor == 0 || divisor == -1 ? 0 : dividend % divisor;
}

/// Equal but for the last digits.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return Clamp01(Divide(value - from, to - from));
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// A step of a critically damped spring that takes about `smoothTime` to arrive and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to length and back.
float PingPong(float value, float length);

/// The shortest turn between two angles, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

/// Smooth noise from about 0 to 1.
float PerlinNoise(float x, float y);

} // namespace engine
