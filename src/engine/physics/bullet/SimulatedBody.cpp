/*
 * Carries a Rigidbody's state into a Bullet body and back. The constructor builds shape, inertia
 * and placement from the component and its colliders, then joins the world. Around each simulation
 * step, ReadComponent passes velocities and outside moves to Bullet, and WriteComponent returns
 * the outcome. Bullet places the body at its centre of mass and the transform at the object's
 * origin, with `_center` leading from one to the other. The last pose is remembered, so that a
 * difference from it reveals a move made elsewhere.
 */
#include "engine/physics/bullet/SimulatedBody.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float LinearDamping = 0.05f;
constexpr float AngularDamping = 0.8f;
constexpr float RestingSpeed = 0.3f;
constexpr float RestingSpin = 1;
/// A thin limb spins about its length so easily that joints shake. No axis gets less than this share of the most.
constexpr float LeastInertiaShare = 0.6f;
constexpr float ShapelessRadius = 0.25f;
/// The sphere that is swept along a fast body's path, as a share of the largest that fits inside it.
constexpr float SweptShare = 0.5f;
constexpr float MoveTolerance = 0.001f;

// Children may belong to another body, hence the test of Body(). Concave shapes are left out, as
// Bullet's are made for things that stand still.
std::vector<ColliderProxy*> SolidParts(Rigidbody& body)
{
    std::vector<ColliderProxy*> parts;
    for (const Ref<Collider>& collider : body.GetSceneObject().GetComponentsInChildren<Collider>()) {
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        if (proxy.Body() == &body && !collider->IsTrigger() && proxy.Shape()->isConvex())
            parts.push_back(&proxy);
    }
    return parts;
}

} // namespace

SimulatedBody::SimulatedBody(DynamicsWorld& world, Rigidbody& owner)
    : btRigidBody(owner.Mass(), nullptr, nullptr), _world(world), _owner(owner)
{
    // The order matters: inertia and sweeping read the shape, and PlaceAtTransform needs the
    // `_center` that BuildShape finds.
    const std::vector<ColliderProxy*> parts = SolidParts(owner);
    BuildShape(parts);
    BuildInertia();
    if (owner.GetCollisionDetection() == CollisionDetection::Continuous)
        EnableSweeping();

    // A void pointer forgets its type, so whoever reads it back must cast to Component, not to
    // Rigidbody.
    setUserPointer(static_cast<Component*>(&owner));
    setDamping(LinearDamping, AngularDamping);
    setSleepingThresholds(RestingSpeed, RestingSpin);
    PlaceAtTransform();

    const bool collides = owner.DetectCollisions() && !parts.empty();
    // A mask of zero matches no group: such a body still moves but hits nothing.
    world.addRigidBody(this, ToInt(Role::Body), collides ? ToInt(Role::Body) | ToInt(Role::Obstacle) : 0);
}

SimulatedBody::~SimulatedBody()
{
    _world.removeRigidBody(this);
}

Vector3 SimulatedBody::ToBodySpace(Vector3 point) const
{
    // With a scale of 2 and a centre at height 0.5, a point at height 1 comes out at 1.5. Rotation
    // plays no part, as both spaces have the same axes.
    return point * _owner->GetTransform().WorldScale() - _center;
}

void SimulatedBody::ReadComponent()
{
    Rigidbody& owner = *_owner;
    const Transform& transform = owner.GetTransform();
    // A shift of 0.0005 is ignored, one of 0.01 places the body anew and ends its rest.
    if (Distance(transform.Position(), _lastPosition) > MoveTolerance ||
        Angle(transform.Rotation(), _lastRotation) > 0) {
        PlaceAtTransform();
        owner._resting = false;
    }

    setLinearVelocity(ToBullet(owner._velocity));
    setAngularVelocity(ToBullet(owner._spin));
    // Setting a velocity does not wake a sleeping Bullet body, so it is woken here.
    if (!owner._resting && !isActive())
        activate();
}

void SimulatedBody::WriteComponent()
{
    Rigidbody& owner = *_owner;
    owner._resting = !isActive();
    owner._velocity = owner._resting ? Vector3() : FromBullet(getLinearVelocity());
    owner._spin = owner._resting ? Vector3() : FromBullet(getAngularVelocity());

    _lastRotation = FromBullet(getWorldTransform().getRotation());
    // The reverse of PlaceAtTransform. Remembering the pose that is written keeps the next
    // ReadComponent from taking it for a move by the game.
    _lastPosition = FromBullet(getWorldTransform().getOrigin()) - _lastRotation * _center;
    owner.GetTransform().SetPosition(_lastPosition);
    owner.GetTransform().SetRotation(_lastRotation);
}

void SimulatedBody::BuildShape(const std::vector<ColliderProxy*>& parts)
{
    // The sphere only gives the body an inertia. Without parts the constructor also sets the mask
    // to zero, so nothing touches it.
    if (parts.empty()) {
        _shapes.push_back(std::make_shared<btSphereShape>(ShapelessRadius));
        setCollisionShape(_shapes.back().get());
        return;
    }

    Vector3 middle;
    for (const ColliderProxy* part : parts) {
        // A plain average, whatever the sizes of the parts: centres at x = 0 and x = 2 give 1.
        middle += FromBullet(part->getWorldTransform().getOrigin()) / static_cast<float>(parts.size());
        _shapes.push_back(part->Shape());
    }
    const Transform& transform = _owner->GetTransform();
    _center = Inverse(transform.Rotation()) * (middle - transform.Position());

    // Bullet sweeps only simple shapes, so a lone collider is not wrapped.
    if (parts.size() > 1 || &parts.front()->Owner().GetTransform() != &transform) {
        // The compound holds bare pointers to its children, which `_shapes` keeps alive. It has to
        // be added last, since the last entry becomes the body's shape.
        const auto compound = std::make_shared<btCompoundShape>();
        const btTransform placement = Placement(middle, transform.Rotation());
        for (const ColliderProxy* part : parts)
            compound->addChildShape(placement.inverseTimes(part->getWorldTransform()), part->Shape().get());
        _shapes.push_back(compound);
    }
    setCollisionShape(_shapes.back().get());
    // The first part's surface stands for the whole body.
    setFriction(parts.front()->getFriction());
    setRestitution(parts.front()->getRestitution());
}

void SimulatedBody::BuildInertia()
{
    btVector3 inertia;
    getCollisionShape()->calculateLocalInertia(_owner->Mass(), inertia);
    // An inertia of (0.1, 1, 1) becomes (0.6, 1, 1).
    const float least = inertia[inertia.maxAxis()] * LeastInertiaShare;
    inertia.setMax({least, least, least});
    setMassProps(_owner->Mass(), inertia);
}

void SimulatedBody::EnableSweeping()
{
    btVector3 min;
    btVector3 max;
    getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extents = (max - min) / 2;
    // A box with sides of 1, 1 and 0.4 has a least half extent of 0.2, so the radius is 0.1.
    // Sweeping sets in once a step moves the body farther than that.
    const float radius = extents[extents.minAxis()] * SweptShare;
    setCcdMotionThreshold(radius);
    setCcdSweptSphereRadius(radius);
}

void SimulatedBody::PlaceAtTransform()
{
    const Transform& transform = _owner->GetTransform();
    _lastPosition = transform.Position();
    _lastRotation = transform.Rotation();
    setCenterOfMassTransform(Placement(_lastPosition + _lastRotation * _center, _lastRotation));
}

} // namespace engine
