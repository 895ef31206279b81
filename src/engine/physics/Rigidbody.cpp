/*
 * Keeps a body's settings and motion. Changes of setting or activation mostly run through
 * NoteChange, which ends the body's rest, tells the simulation whether to drive it, and notifies
 * the colliders on its object and below.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {
// Keeps the divisor in AddImpulse above zero.
constexpr float LeastMass = 0.001f;
}

void Rigidbody::Describe(Type<Rigidbody>& type)
{
    type.Extends<Component>()
        .Field("mass", &Rigidbody::_mass)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("detectCollisions", &Rigidbody::_detectCollisions)
        .Field("collisionDetection", &Rigidbody::_collisionDetection)
        .Field("maxDepenetrationVelocity", &Rigidbody::_maxDepenetrationVelocity);
}

float Rigidbody::Mass() const
{
    // Clamped on reading, so that a mass set through the described field is covered too.
    return std::max(_mass, LeastMass);
}

void Rigidbody::SetMass(float mass)
{
    _mass = mass;
    NoteChange();
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    // Without this, repeating the current value would stop a moving body.
    if (isKinematic == _isKinematic)
        return;
    _isKinematic = isKinematic;
    _velocity = {};
    _spin = {};
    NoteChange();
}

void Rigidbody::SetDetectCollisions(bool detect)
{
    _detectCollisions = detect;
    NoteChange();
}

void Rigidbody::SetCollisionDetection(CollisionDetection detection)
{
    _collisionDetection = detection;
    NoteChange();
}

void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (_isKinematic)
        return;
    _velocity = velocity;
    _resting = false;
}

void Rigidbody::AddImpulse(Vector3 impulse)
{
    // An impulse of 10 on a mass of 2 adds 5. SetVelocity ignores it for a kinematic body.
    SetVelocity(_velocity + impulse / Mass());
}

void Rigidbody::OnEnable()
{
    NoteChange();
}

void Rigidbody::OnDisable()
{
    NoteChange();
}

void Rigidbody::NoteChange()
{
    _resting = false;
    // The colliders are told in either case, since their role depends on this state.
    PhysicsWorld::Get().GetSimulation().SetSimulated(*this, IsActiveAndEnabled() && !_isKinematic);
    for (const Ref<Collider>& collider : GetSceneObject().GetComponentsInChildren<Collider>())
        collider->NoteChange();
}

} // namespace engine
