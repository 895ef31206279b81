#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(CollisionDetection, Discrete, Continuous);

/// Makes one body of the colliders on its object and below it. The simulation moves it, unless it is kinematic: then
/// it goes where its transform is put. Its centre of mass and inertia always follow from its colliders.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    float Mass() const;
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    /// While off, the body touches nothing and sets off no trigger. Queries still find it.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    CollisionDetection GetCollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetection detection);
    /// The highest speed at which the body is pushed out of something that it is stuck in.
    float MaxDepenetrationVelocity() const { return _maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float speed) { _maxDepenetrationVelocity = speed; }

    /// Zero while the body is kinematic or at rest.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// A blow through the centre of mass.
    void AddImpulse(Vector3 impulse);

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;

    void NoteChange();

    float _mass = 1;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    CollisionDetection _collisionDetection = CollisionDetection::Discrete;
    float _maxDepenetrationVelocity = 10;

    Vector3 _velocity;
    Vector3 _spin;
    bool _resting = false;
};

} // namespace engine
