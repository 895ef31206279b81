/*
 * Solves ray hits on boxes, spheres and capsules in closed form, with the shape centred on the
 * origin. RaycastConvex picks the formula by shape type, and a sphere is a capsule of no length.
 * Distances have no upper limit here, so the caller applies its own.
 */
#include "engine/physics/bullet/ExactRays.h"

#include "engine/physics/bullet/Conversions.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

namespace {

std::optional<SurfaceHit> RaycastBox(Vector3 extents, const Ray& ray)
{
    const Bounds box{{}, extents};
    const std::optional<float> distance = box.Raycast(ray);
    if (!distance || box.Contains(ray.origin))
        return std::nullopt;

    const Vector3 point = ray.GetPoint(*distance);
    // On the face that was hit the difference is about 0, on the other axes below it. Extents (5,
    // 0.5, 5) and point (2, 0.5, 1) give (-3, 0, -4), so the normal is +y.
    const int face = ToBullet(glm::abs(point) - extents).maxAxis();
    Vector3 normal;
    normal[face] = Sign(point[face]);
    return SurfaceHit{*distance, normal};
}

/// How many times `step` from `start` first comes within `radius` of the origin; infinite for never.
float FirstWithin(float radius, Vector3 start, Vector3 step)
{
    const float stepSquared = SqrMagnitude(step);
    if (stepSquared == 0)
        return Infinity;
    // The step count at the closest approach. For radius 1, start (-3, 0, 0) and step (1, 0, 0) it
    // is 3, the slack is 1 and the answer 2. A start already within the radius can give a negative
    // answer.
    const float nearest = -Dot(start, step) / stepSquared;
    const float slack = radius * radius - SqrMagnitude(start + step * nearest);
    return slack < 0 || nearest < 0 ? Infinity : nearest - std::sqrt(slack / stepSquared);
}

std::optional<SurfaceHit> RaycastCapsule(float radius, float halfLength, int axis, const Ray& ray)
{
    Vector3 along;
    along[axis] = 1;
    const auto fromCore = [&](Vector3 point) { return point - along * Clamp(point[axis], -halfLength, halfLength); };
    // Must come first: from inside an end cap, FirstWithin could answer a negative distance.
    if (Magnitude(fromCore(ray.origin)) <= radius)
        return std::nullopt;

    const Vector3 across = Vector3(1) - along;
    float distance = FirstWithin(radius, ray.origin * across, ray.direction * across);
    // The tube counts only between its ends. The negated comparison also rejects NaN, which an
    // infinite distance gives along an axis where the direction is 0.
    if (distance < 0 || !(std::abs(ray.GetPoint(distance)[axis]) <= halfLength))
        distance = Infinity;
    for (const float end : {-halfLength, halfLength})
        distance = std::min(distance, FirstWithin(radius, ray.origin - along * end, ray.direction));
    if (distance == Infinity)
        return std::nullopt;
    return SurfaceHit{distance, Normalized(fromCore(ray.GetPoint(distance)))};
}

} // namespace

std::optional<SurfaceHit> RaycastConvex(const btCollisionShape& shape, const Ray& ray)
{
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return RaycastBox(FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), ray);
    case SPHERE_SHAPE_PROXYTYPE:
        return RaycastCapsule(static_cast<const btSphereShape&>(shape).getRadius(), 0, 0, ray);
    // Taken for a capsule without a check, so no other convex shape may be passed in.
    default:
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        return RaycastCapsule(capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(), ray);
    }
}

} // namespace engine
