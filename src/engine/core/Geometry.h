#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(Normalized(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Axis::Forward;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    /// Half of the size.
    Vector3 extents;

    static Bounds FromSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// How far along the ray the box begins; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box around this one once it is moved by the matrix.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds to the size along every axis.
    void Expand(float amount);

    bool operator==(const Bounds&) const = default;
};

/// The points p for which Dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal = Axis::Up;
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const;
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// What a camera sees.
struct Frustum {
    /// Left, right, bottom, top, near and far, all facing inwards.
    std::array<Plane, 6> planes;

    /// From projection times view, with clip space running from -1 to 1.
    static Frustum FromMatrix(const Matrix4& worldToClip);

    bool Contains(Vector3 point) const;
    /// May answer true for a box just outside a corner, but never false for one that shows.
    bool Intersects(const Bounds& bounds) const;
};

} // namespace engine
