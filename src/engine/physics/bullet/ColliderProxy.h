#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>

namespace engine {

/// What an object in the Bullet world is there for; also its bit in the broad phase's filter.
enum class Role {
    /// Simulated, and not found by queries.
    Body = 1,
    /// A collider that bodies run into.
    Obstacle = 2,
    /// A collider that only queries and triggers find. Those of a simulated body are of this kind.
    Ghost = 4,
};

/// A collider as Bullet knows it. Changes are only noted, and caught up with when someone looks.
class ColliderProxy final : public btCollisionObject {
public:
    explicit ColliderProxy(Collider& owner);

    static ColliderProxy& Of(Collider& collider) { return collider.Proxy(); }

    Collider& Owner() const { return _owner; }
    const Ref<Rigidbody>& Body() const { return _body; }
    const std::shared_ptr<btCollisionShape>& Shape() const { return _shape; }
    /// Counts up in the order in which colliders enter the world, and is 0 outside it.
    std::uint64_t Serial() const { return _serial; }

    void Enter();
    void Leave();
    void NoteMove();
    void NoteChange();

    /// Brings shape and placement up to date.
    void Refresh();
    /// The same, and its place in the world too.
    void Synchronize();

    Bounds GetBounds() const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance);
    bool OverlapsSphere(Vector3 center, float radius);

private:
    std::optional<RaycastHit> RaycastTriangles(const Ray& ray, float maxDistance);
    void Reshape(Vector3 scale);
    void Rejoin();
    void RemoveFromWorld();
    bool IsSimulated() const;

    Collider& _owner;
    Ref<Rigidbody> _body;
    std::shared_ptr<btCollisionShape> _shape;
    Vector3 _center;
    Vector3 _scale;
    std::uint64_t _serial = 0;
    bool _shapeIsStale = true;
    bool _roleIsStale = true;
    ListSlot _pendingSlot;
};

} // namespace engine
