#pragma once

#include "engine/core/Scalar.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, with y up and z forward. Angles are in degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
/// No rotation by default. Its constructor takes w first.
using Quaternion = glm::quat;
/// The identity by default. Indexed by column.
using Matrix4 = glm::mat4;

/// The axes of the world.
namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
} // namespace Axis

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);
float Magnitude(Vector2 vector);
float Magnitude(Vector3 vector);
float SqrMagnitude(Vector2 vector);
float SqrMagnitude(Vector3 vector);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);

/// Zero for a vector that is too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampMagnitude(Vector2 vector, float maxLength);
Vector3 ClampMagnitude(Vector3 vector, float maxLength);

/// Less than a hundred-thousandth apart.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector4 Lerp(Vector4 from, Vector4 to, float t);
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);

Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// On the ground plane: y set to 0.
Vector3 Flat(Vector3 vector);
Vector3 Reflect(Vector3 direction, Vector3 normal);

/// From 0 to 180; 0 when either is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive when the turn is anticlockwise.
float SignedAngle(Vector2 from, Vector2 to);
/// Positive when the turn goes the way of `AngleAxis` about the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns a direction along the arc, and blends the lengths.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthDelta);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float x, float y, float z);
/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// No rotation for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);

/// Exactly 0 for nearly equal rotations.
float Angle(Quaternion a, Quaternion b);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// The axes of a rotated object.
Vector3 Right(Quaternion rotation);
Vector3 Up(Quaternion rotation);
Vector3 Forward(Quaternion rotation);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
Matrix4 Inverse(const Matrix4& matrix);
/// For a matrix without perspective.
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector);

} // namespace engine
