/*
 * Turns a collider's description into a Bullet shape. MakeBulletShape picks the `Make` overload
 * for the form it is given. Boxes, spheres and capsules hold their own numbers, but mesh and
 * height shapes read from memory that Bullet does not own, so their pointers carry a deleter that
 * keeps this memory alive. Mesh shapes get theirs from TreeOf, which hands out one tree per mesh
 * and version.
 */
#include "engine/physics/bullet/Shapes.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <map>
#include <optional>

namespace engine {

namespace {

using ShapePointer = std::shared_ptr<btCollisionShape>;

/// Flat and vanishing shapes are given this much body, as the algorithms divide by their sizes.
constexpr float LeastSize = 0.002f;
constexpr int UpAxis = 1;

// The shape keeps a pointer to `triangles`, so the two live and die together. Declared last, the
// shape is destroyed first.
struct TriangleTree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

// Faulty data, or data without triangles, leaves `shape` unset, which Make turns into an empty
// shape.
std::shared_ptr<TriangleTree> BuildTree(const MeshData& data)
{
    auto tree = std::make_shared<TriangleTree>();
    if (!data.FindFault().empty())
        return tree;
    for (const auto& [indices, topology] : data.subMeshes) {
        // Indices left over after the last full triple are skipped: of 7, those at 0 to 5 make two
        // triangles.
        for (std::size_t i = 0; topology == Topology::Triangles && i + 2 < indices.size(); i += 3) {
            tree->triangles.addTriangle(ToBullet(data.positions[indices[i]]), ToBullet(data.positions[indices[i + 1]]),
                                        ToBullet(data.positions[indices[i + 2]]));
        }
    }
    if (tree->triangles.getNumTriangles() > 0)
        tree->shape.emplace(&tree->triangles, true);
    return tree;
}

std::shared_ptr<TriangleTree> TreeOf(const Mesh& mesh)
{
    // Weak pointers let a tree go with the last shape that uses it. The version in the key gives a
    // changed mesh a new tree, while older shapes keep theirs.
    static std::map<std::pair<std::int32_t, std::uint64_t>, std::weak_ptr<TriangleTree>> trees;

    const std::pair key(mesh.InstanceID(), mesh.Version());
    std::shared_ptr<TriangleTree> tree = trees[key].lock();
    if (!tree) {
        std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
        tree = BuildTree(mesh.Data());
        trees[key] = tree;
    }
    return tree;
}

ShapePointer Make(ColliderShape::Nothing)
{
    return std::make_shared<btEmptyShape>();
}

ShapePointer Make(const ColliderShape::Box& box)
{
    // Bullet takes half extents: a side of 0 becomes 0.002 and is passed as 0.001.
    return std::make_shared<btBoxShape>(ToBullet(glm::max(box.size, LeastSize) / 2.0f));
}

ShapePointer Make(ColliderShape::Sphere sphere)
{
    return std::make_shared<btSphereShape>(std::max(sphere.radius, LeastSize));
}

ShapePointer Make(ColliderShape::Capsule capsule)
{
    const float radius = std::max(capsule.radius, LeastSize);
    // Bullet's length leaves out the round caps: height 2 with radius 0.5 gives 1. A capsule
    // shorter than its caps ends up almost a sphere.
    const float length = std::max(capsule.height - 2 * radius, LeastSize);
    switch (capsule.axis) {
    case 0:
        return std::make_shared<btCapsuleShapeX>(radius, length);
    case 2:
        return std::make_shared<btCapsuleShapeZ>(radius, length);
    default:
        return std::make_shared<btCapsuleShape>(radius, length);
    }
}

ShapePointer Make(const ColliderShape::Triangles& triangles)
{
    const std::shared_ptr<TriangleTree> tree = TreeOf(*triangles.mesh);
    const Vector3 scale = triangles.scale;
    if (!tree->shape || scale.x * scale.y * scale.z == 0)
        return Make(ColliderShape::Nothing());
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): tested just above
    return {new btScaledBvhTriangleMeshShape(&*tree->shape, ToBullet(scale)),
            [tree](btCollisionShape* shape) { delete shape; }};
}

ShapePointer Make(ColliderShape::Heights heights)
{
    // Bullet keeps the bare pointer to the heights, so the deleter below holds the vector. There
    // must be at least one value, or minmax is undefined.
    const auto values = std::make_shared<std::vector<float>>(std::move(heights.values));
    const auto [lowest, highest] = std::ranges::minmax(*values);
    auto* const field =
        new btHeightfieldTerrainShape(heights.count.x, heights.count.y, values->data(), lowest, highest, UpAxis, false);
    field->setLocalScaling(ToBullet(heights.scale));
    return {field, [values](btCollisionShape* shape) { delete shape; }};
}

} // namespace

ShapePointer MakeBulletShape(ColliderShape shape)
{
    return std::visit([](auto& form) { return Make(std::move(form)); }, shape.form);
}

} // namespace engine
