/*
 * Implements the turning of vectors and quaternions, with angles in degrees outside and radians
 * inside glm. Vector turns are built from an axis and an angle, and quaternion blends go the short
 * way round. Vectors without a direction are caught before an axis is sought, and get a plain
 * blend or no rotation instead.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The cosine above which two rotations count as one.
constexpr float NearlyOne = 1 - 1e-6f;

bool IsZero(Vector3 direction)
{
    return direction == Vector3();
}

/// The axis of the shortest turn between two unit vectors. Any axis across them will do when they are in line.
Vector3 TurningAxis(Vector3 from, Vector3 to)
{
    // If the two are in line, their product vanishes and the fixed axes are tried. From Forward to
    // its opposite, only Right yields an axis.
    for (const Vector3& other : {to, Axis::Forward, Axis::Right}) {
        if (const Vector3 axis = Normalized(Cross(from, other)); !IsZero(axis))
            return axis;
    }
    return Axis::Up;
}

Vector3 Turned(Vector3 from, Vector3 to, float degrees)
{
    return AngleAxis(degrees, TurningAxis(Normalized(from), Normalized(to))) * Normalized(from);
}

/// Rounding errors just below zero must not come out as a full turn.
float ToPositiveDegrees(double radians)
{
    constexpr float RoundingError = 1e-4f;
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // -30 becomes 330, but -0.00005 becomes 0.
    return degrees < -RoundingError ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    if (IsZero(Normalized(from)) || IsZero(Normalized(to)))
        return Lerp(from, to, t);
    // Direction and length are blended apart: halfway between lengths 1 and 3 at a right angle
    // lies length 2 at 45 degrees.
    return Turned(from, to, Angle(from, to) * Clamp01(t)) * Lerp(Magnitude(from), Magnitude(to), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthDelta)
{
    if (IsZero(Normalized(current)) || IsZero(Normalized(target)))
        return MoveTowards(current, target, maxLengthDelta);
    const float length = MoveTowards(Magnitude(current), Magnitude(target), maxLengthDelta);
    return (Angle(current, target) <= maxDegrees ? Normalized(target) : Turned(current, target, maxDegrees)) * length;
}

Quaternion FromEuler(Vector3 degrees)
{
    // The rightmost factor acts first: roll about z, then pitch about x, then heading about y.
    // ToEuler relies on this order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quaternion FromEuler(float x, float y, float z)
{
    return FromEuler({x, y, z});
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -m[2][1];
    // Within about 0.08 degrees of vertical the other formulas would divide up values close to
    // zero. Roll is set to 0 and the heading takes over its share: (90, 50, 20) comes back as (90,
    // 30, 0).
    if (std::abs(sinPitch) > NearlyOne) {
        // Looking straight up or down, heading and roll turn about the same axis.
        return {sinPitch > 0 ? 90.0f : 270.0f, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    }
    return {ToPositiveDegrees(std::asin(sinPitch)), ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
            ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    axis = Normalized(axis);
    return IsZero(axis) ? NoRotation : glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    // Zero when forward is zero or in line with up. Otherwise up is only a hint, and the real one
    // is computed from forward and right.
    const Vector3 right = Normalized(Cross(up, forward));
    if (IsZero(right))
        return FromToRotation(Axis::Forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    if (IsZero(from) || IsZero(to))
        return NoRotation;
    // atan2 stays accurate near 0 and 180 degrees, where an arc cosine loses digits.
    return glm::angleAxis(std::atan2(Magnitude(Cross(from, to)), Dot(from, to)), TurningAxis(from, to));
}

Quaternion Inverse(Quaternion rotation)
{
    // The conjugate is the inverse for unit quaternions only.
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation)
{
    return glm::normalize(rotation);
}

float Angle(Quaternion a, Quaternion b)
{
    // A quaternion and its negative are the same rotation, so the sign is dropped. Angles below
    // about 0.16 degrees then count as 0, which also keeps rounding above 1 away from acos.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > NearlyOne ? 0 : 2 * std::acos(cosine) * RadiansToDegrees;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    t = Clamp01(t);
    // Flips the target when it lies on the far side, so the blend takes the short way. Sign gives
    // 1 for zero, so the target never drops out.
    return Normalized(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // The test for 0 prevents a division by zero when maxDegrees is negative.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Vector3 Right(Quaternion rotation)
{
    return rotation * Axis::Right;
}

Vector3 Up(Quaternion rotation)
{
    return rotation * Axis::Up;
}

Vector3 Forward(Quaternion rotation)
{
    return rotation * Axis::Forward;
}

} // namespace engine
