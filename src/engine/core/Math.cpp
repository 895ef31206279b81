/*
 * Vector and matrix arithmetic on top of glm, with the edge cases handled that glm leaves open,
 * such as vectors too short to normalize. Several 2D functions lift their arguments into space
 * with z at 0, call the 3D version and drop z again, so a change to the 3D version changes both.
 * The functions keep no state; `SmoothDamp` hands its velocity back through a reference, which the
 * caller keeps from one step to the next.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

// Bounds both the length below which a vector has no direction and the distance at which two
// points count as equal.
constexpr float Negligible = 1e-5f;

} // namespace

float Dot(Vector2 a, Vector2 b)
{
    return glm::dot(a, b);
}

float Magnitude(Vector2 vector)
{
    return glm::length(vector);
}

float SqrMagnitude(Vector2 vector)
{
    return glm::dot(vector, vector);
}

float Distance(Vector2 a, Vector2 b)
{
    return glm::length(b - a);
}

Vector2 Normalized(Vector2 vector)
{
    return Normalized(Vector3(vector, 0));
}

Vector2 ClampMagnitude(Vector2 vector, float maxLength)
{
    return ClampMagnitude(Vector3(vector, 0), maxLength);
}

bool Approximately(Vector2 a, Vector2 b)
{
    return Distance(a, b) < Negligible;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

// A `t` outside 0 to 1 goes past the ends: from 0 to 10, a `t` of 1.5 gives 15.
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    return MoveTowards(Vector3(current, 0), Vector3(target, 0), maxDistance);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    Vector3 inSpace(velocity, 0);
    const Vector3 next = SmoothDamp(Vector3(current, 0), Vector3(target, 0), inSpace, smoothTime, deltaTime, maxSpeed);
    velocity = inSpace;
    return next;
}

float Angle(Vector2 from, Vector2 to)
{
    return Angle(Vector3(from, 0), Vector3(to, 0));
}

float SignedAngle(Vector2 from, Vector2 to)
{
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float Dot(Vector3 a, Vector3 b)
{
    return glm::dot(a, b);
}

float Magnitude(Vector3 vector)
{
    return glm::length(vector);
}

float SqrMagnitude(Vector3 vector)
{
    return glm::dot(vector, vector);
}

float Distance(Vector3 a, Vector3 b)
{
    return glm::length(b - a);
}

Vector3 Normalized(Vector3 vector)
{
    const float length = Magnitude(vector);
    // Dividing by a length near 0 would give huge or undefined components, so such a vector
    // becomes zero.
    return length > Negligible ? vector / length : Vector3();
}

Vector3 ClampMagnitude(Vector3 vector, float maxLength)
{
    // With an infinite `maxLength` the comparison is false and the vector comes back unchanged,
    // which `SmoothDamp` relies on for its default speed.
    return Magnitude(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

bool Approximately(Vector3 a, Vector3 b)
{
    return Distance(a, b) < Negligible;
}

Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}

// Lands exactly on the target instead of overshooting. From 0 towards 10 on one axis, a
// `maxDistance` of 3 gives 3, and one of 12 gives 10. A negative one moves away from the target.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The test for 0 matters when `maxDistance` is negative, as the division below would then be
    // by zero.
    if (distance == 0 || distance <= maxDistance)
        return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed)
{
    // The speed limit applies to the whole offset, not to each axis, so it does not bend the
    // direction. At a `maxSpeed` of 10 and a `smoothTime` of 0.5, the target counts as at most 5
    // away.
    const Vector3 withinReach = current + ClampMagnitude(target - current, maxSpeed * smoothTime);
    for (int axis = 0; axis < Vector3::length(); ++axis)
        current[axis] = SmoothDamp(current[axis], withinReach[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

float Angle(Vector3 from, Vector3 to)
{
    const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    // Rounding can push the cosine of parallel vectors slightly past 1, where `acos` gives NaN,
    // hence the clamp.
    return lengths > 0 ? std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RadiansToDegrees : 0;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Cross(Vector3 a, Vector3 b)
{
    return glm::cross(a, b);
}

// Dividing by the squared length means that `onto` need not be a unit vector: (3,4,0) onto (2,0,0)
// is 6 / 4 = 1.5 times it, or (3,0,0).
Vector3 Project(Vector3 vector, Vector3 onto)
{
    return onto * Divide(Dot(vector, onto), SqrMagnitude(onto));
}

Vector3 Flat(Vector3 vector)
{
    vector.y = 0;
    return vector;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal)
{
    return vector - Project(vector, normal);
}

// Unlike `ProjectOnPlane`, this needs a normal of length 1, as glm does not normalize it.
Vector3 Reflect(Vector3 direction, Vector3 normal)
{
    return glm::reflect(direction, normal);
}

Vector4 Lerp(Vector4 from, Vector4 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // The first three columns are the rotated axes. Scaling columns rather than rows stretches the
    // object along its own axes, before the rotation.
    Matrix4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1);
    return matrix;
}

Matrix4 Inverse(const Matrix4& matrix)
{
    return glm::inverse(matrix);
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point)
{
    // The 1 lets the matrix's translation apply, and the 0 in `MultiplyVector` leaves it out. The
    // resulting w is dropped without a division.
    return matrix * Vector4(point, 1);
}

Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector)
{
    return matrix * Vector4(vector, 0);
}

} // namespace engine
