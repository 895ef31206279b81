#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

namespace engine {

class ColliderProxy;
class DynamicsWorld;
class Rigidbody;

/// A `Rigidbody` as Bullet knows it: placed at its centre of mass, and in the world for as long as it exists.
class SimulatedBody final : public btRigidBody {
public:
    SimulatedBody(DynamicsWorld& world, Rigidbody& owner);
    ~SimulatedBody() override;

    const Ref<Rigidbody>& Owner() const { return _owner; }

    /// Bodies that hang together by joints have the same number.
    int Chain() const { return getUserIndex(); }
    void SetChain(int chain) { setUserIndex(chain); }

    /// A point of the object's space, in the space of the body.
    Vector3 ToBodySpace(Vector3 point) const;

    /// Takes over what the game did since the last step: a push, or a move of the transform.
    void ReadComponent();
    void WriteComponent();

private:
    void BuildShape(const std::vector<ColliderProxy*>& parts);
    void BuildInertia();
    void EnableSweeping();
    void PlaceAtTransform();

    DynamicsWorld& _world;
    Ref<Rigidbody> _owner;
    std::vector<std::shared_ptr<btCollisionShape>> _shapes;
    /// From the object's origin to the centre of mass, along the object's axes.
    Vector3 _center;
    Vector3 _lastPosition;
    Quaternion _lastRotation = NoRotation;
};

} // namespace engine
