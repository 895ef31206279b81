/*
 * Answers overlap, containment and ray questions for rectangles, boxes, planes and the view
 * frustum. Points are tested as boxes without size, so one test serves both. Boxes are kept as
 * centre and extents, which makes the tests against boxes and planes a matter of comparing
 * distances with reach. Unlike rectangles, boxes include all their faces.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

bool Rect::Contains(Vector2 point) const
{
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const
{
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Intersection(const Rect& other) const
{
    // The outer max keeps the size from going negative: spans 0 to 2 and 5 to 6 give a width of 0
    // at 5.
    const Vector2 min = glm::max(Min(), other.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vector3 point) const
{
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const
{
    return glm::clamp(point, Min(), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    const Vector3 toMin = Min() - ray.origin;
    const Vector3 toMax = Max() - ray.origin;
    // Starting at 0 leaves out what lies behind the origin. Each axis narrows the stretch in which
    // the ray is between its two faces; a box from 2 to 3 straight ahead leaves 2 to 3.
    float enter = 0;
    float leave = Infinity;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        const float step = ray.direction[axis];
        // A ray along the faces never crosses them, and dividing by 0 could give NaN. It misses if
        // its origin is outside this pair.
        if (step != 0) {
            enter = std::max(enter, std::min(toMin[axis] / step, toMax[axis] / step));
            leave = std::min(leave, std::max(toMin[axis] / step, toMax[axis] / step));
        } else if (toMin[axis] > 0 || toMax[axis] < 0) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    // Absolute columns add up to the farthest that a corner can reach on each axis. A quarter turn
    // about z makes extents (2, 1, 0) into (1, 2, 0).
    const Vector4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {MultiplyPoint(matrix, center), Vector3(reach)};
}

void Bounds::Encapsulate(Vector3 point)
{
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount)
{
    // Half goes to either side, so the size grows by `amount` and the centre stays.
    extents += amount / 2;
}

Plane Plane::Through(Vector3 point, Vector3 normal)
{
    normal = Normalized(normal);
    // Upwards through (0, 3, 0) gives -3, so (0, 5, 0) is at distance 2.
    return {normal, -Dot(normal, point)};
}

float Plane::DistanceTo(Vector3 point) const
{
    return Dot(normal, point) + distance;
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float along = Divide(-DistanceTo(ray.origin), Dot(normal, ray.direction), -1);
    return along >= 0 ? std::optional(along) : std::nullopt;
}

Frustum Frustum::FromMatrix(const Matrix4& worldToClip)
{
    const Matrix4 rows = glm::transpose(worldToClip);
    Frustum frustum;
    auto plane = frustum.planes.begin();
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // A point is in view when -w <= x <= w, and likewise for y and z. That is w + x >= 0 and w
        // - x >= 0, each a plane made of two rows.
        for (const Vector4& equation : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Unit normals make DistanceTo measure in world units.
            const float scale = Divide(1.0f, Magnitude(Vector3(equation)));
            *plane++ = {Vector3(equation) * scale, equation.w * scale};
        }
    }
    return frustum;
}

bool Frustum::Contains(Vector3 point) const
{
    return Intersects({point, {}});
}

bool Frustum::Intersects(const Bounds& bounds) const
{
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The second term is how far the box reaches along the normal. A negative sum puts even
        // its innermost corner outside.
        return plane.DistanceTo(bounds.center) + Dot(glm::abs(plane.normal), bounds.extents) >= 0;
    });
}

} // namespace engine
