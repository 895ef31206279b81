/*
 * Keeps a Bullet collision object in step with one collider, and tests rays and spheres against
 * it. A change only puts the proxy on the world's pending list; Synchronize later rebuilds the
 * shape if needed, places it, and either rejoins the world or just updates its bounds. Colliders
 * of simulated bodies join as ghosts, as triggers do: queries find them, but they make no
 * contacts. The queries read the shape and placement as they are, so they need a proxy that has
 * been refreshed.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/physics/bullet/ExactRays.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/physics/bullet/Shapes.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

/// Turning an object disturbs its world scale by less than this share.
constexpr float ScaleTolerance = 0.001f;
constexpr float ClipMargin = 0.1f;

/// The part of a ray that matters to one collider. Bullet loses precision on a long ray, so it is given only this.
struct Stretch {
    float from;
    float to;

    // Turns Bullet's hit fraction back into a distance along the whole ray: on a stretch from 50
    // to 54, a fraction of 0.25 is 51.
    float At(float fraction) const { return LerpUnclamped(from, to, fraction); }
};

std::optional<Stretch> Clip(const Ray& ray, float maxDistance, Bounds bounds, float radius)
{
    // The growth is for the full size, hence the factor of two: each side moves out by the radius
    // and the margin.
    bounds.Expand(2 * (radius + ClipMargin));
    const std::optional<float> entry = bounds.Raycast(ray);
    if (!entry || *entry >= maxDistance || SqrMagnitude(ray.direction) == 0)
        return std::nullopt;
    // The diagonal is the longest way through the bounds, so with a direction of unit length the
    // stretch reaches the far side at any angle. Entry at 50 and a diagonal of 4 give 50 to 54, or
    // 50 to 52 if the limit is 52.
    return Stretch{*entry, std::min(maxDistance, *entry + Magnitude(bounds.Size()))};
}

} // namespace

ColliderProxy::ColliderProxy(Collider& owner) : _owner(owner)
{
    // The pointer is stored as void and read back as a Component, so it must be converted to that
    // base first; another base could have another address.
    setUserPointer(static_cast<Component*>(&owner));
    // Bullet's routine bounds update passes over sleeping objects, which leaves this one to
    // Synchronize.
    forceActivationState(ISLAND_SLEEPING);
}

void ColliderProxy::Enter()
{
    // Must come first, because NoteMove ignores a proxy whose serial is 0.
    _serial = PhysicsWorld::Get().NextSerial();
    NoteChange();
}

void ColliderProxy::Leave()
{
    PhysicsWorld::Get().Pending().Remove(_pendingSlot);
    RemoveFromWorld();
    // The body is cleared only after RemoveFromWorld, which reads it to decide whether the
    // simulation must be told.
    _serial = 0;
    _body = nullptr;
}

void ColliderProxy::NoteMove()
{
    if (_serial != 0)
        PhysicsWorld::Get().Pending().Add(*this, _pendingSlot);
}

void ColliderProxy::NoteChange()
{
    _shapeIsStale = true;
    NoteMove();
}

void ColliderProxy::Refresh()
{
    const Transform& transform = _owner.GetTransform();
    const Vector3 scale = transform.WorldScale();
    // The tolerance is relative: at a scale of (2, 2, 2), of length 3.46, the shape is rebuilt
    // once the scale is off by more than about 0.0035. Rounding in a turning object would
    // otherwise rebuild it again and again.
    if (_shapeIsStale || Distance(scale, _scale) > ScaleTolerance * Magnitude(scale))
        Reshape(scale);
    // Comes after Reshape, which sets the centre used here.
    setWorldTransform(Placement(transform.TransformPoint(_center), transform.Rotation()));
}

void ColliderProxy::Synchronize()
{
    PhysicsWorld::Get().Pending().Remove(_pendingSlot);
    Refresh();
    // Asked after Refresh, since a new shape makes the role stale too. Joining works out the
    // bounds itself, so only the other branch has to.
    if (_roleIsStale)
        Rejoin();
    else
        PhysicsWorld::Get().Dynamics().updateSingleAabb(this);
}

Bounds ColliderProxy::GetBounds() const
{
    if (_shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
        return {FromBullet(getWorldTransform().getOrigin()), {}};
    btVector3 min;
    btVector3 max;
    _shape->getAabb(getWorldTransform(), min, max);
    return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

std::optional<RaycastHit> ColliderProxy::Raycast(const Ray& ray, float maxDistance)
{
    if (!_shape->isConvex())
        return RaycastTriangles(ray, maxDistance);

    const btMatrix3x3& axes = getWorldTransform().getBasis();
    // A vector times a matrix applies the transpose, which for a rotation is the inverse. Lengths
    // stay the same, so the distance found in local space also holds in the world.
    const Ray local(FromBullet(getWorldTransform().invXform(ToBullet(ray.origin))),
                    FromBullet(ToBullet(ray.direction) * axes));
    const std::optional<SurfaceHit> hit = RaycastConvex(*_shape, local);
    if (!hit || hit->distance > maxDistance)
        return std::nullopt;
    return RaycastHit{_owner, ray.GetPoint(hit->distance), FromBullet(axes * ToBullet(hit->normal)), hit->distance};
}

std::optional<RaycastHit> ColliderProxy::RaycastTriangles(const Ray& ray, float maxDistance)
{
    const std::optional<Stretch> stretch = Clip(ray, maxDistance, GetBounds(), 0);
    if (!stretch)
        return std::nullopt;

    const btTransform from = Placement(ray.GetPoint(stretch->from));
    const btTransform to = Placement(ray.GetPoint(stretch->to));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, this, _shape.get(), getWorldTransform(), result);
    if (!result.hasHit())
        return std::nullopt;

    const float distance = stretch->At(result.m_closestHitFraction);
    return RaycastHit{_owner, ray.GetPoint(distance), Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

std::optional<RaycastHit> ColliderProxy::SphereCast(const Ray& ray, float radius, float maxDistance)
{
    // A sphere that already touches at its start has no surface to arrive at, so the reversed
    // direction serves as the normal.
    if (OverlapsSphere(ray.origin, radius))
        return RaycastHit{_owner, ray.origin, -ray.direction, 0};
    const std::optional<Stretch> stretch = Clip(ray, maxDistance, GetBounds(), radius);
    if (!stretch)
        return std::nullopt;

    const btSphereShape sphere(radius);
    const btTransform from = Placement(ray.GetPoint(stretch->from));
    const btTransform to = Placement(ray.GetPoint(stretch->to));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, this, _shape.get(), getWorldTransform(), result, 0);
    if (!result.hasHit())
        return std::nullopt;

    return RaycastHit{_owner, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                      stretch->At(result.m_closestHitFraction)};
}

bool ColliderProxy::OverlapsSphere(Vector3 center, float radius)
{
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Placement(center));
    // The probe is never added to the world; the pair test needs only the two objects.
    return PhysicsWorld::Get().Dynamics().Overlap(probe, *this);
}

void ColliderProxy::Reshape(Vector3 scale)
{
    ColliderShape shape = _owner.Shape(scale);
    _center = shape.center;
    _scale = scale;
    _shape = MakeBulletShape(std::move(shape));
    setCollisionShape(_shape.get());

    const Shared<PhysicsMaterial>& material = _owner.GetMaterial();
    setFriction(material ? material->friction : PhysicsMaterial::DefaultFriction);
    setRestitution(material ? material->bounciness : 0);

    _shapeIsStale = false;
    // Bullet caches collision algorithms chosen by shape type for each pair. Rejoining drops those
    // made for the old shape.
    _roleIsStale = true;
}

void ColliderProxy::Rejoin()
{
    // Tells the simulation about the old body before _body is replaced. The check further down
    // does so for the new one, so a collider that changes bodies is noted for both.
    RemoveFromWorld();
    _body = _owner.AttachedBody();
    _roleIsStale = false;
    if (IsSimulated())
        PhysicsWorld::Get().GetSimulation().NoteChange();

    DynamicsWorld& dynamics = PhysicsWorld::Get().Dynamics();
    // Bullet pairs two objects only if each one's mask holds the other's group. A mask of 0
    // therefore pairs with nothing, yet stays in the tree for queries; obstacles meet bodies but
    // not one another.
    if (_owner.IsTrigger() || IsSimulated() || (_body && !_body->DetectCollisions()))
        dynamics.addCollisionObject(this, ToInt(Role::Ghost), 0);
    else
        dynamics.addCollisionObject(this, ToInt(Role::Obstacle), ToInt(Role::Body));
}

void ColliderProxy::RemoveFromWorld()
{
    // Bullet clears the handle on removal, so a null one means that the object is not in the
    // world, as when a collider leaves before its first Synchronize.
    if (getBroadphaseHandle())
        PhysicsWorld::Get().Dynamics().removeCollisionObject(this);
    if (IsSimulated())
        PhysicsWorld::Get().GetSimulation().NoteChange();
}

bool ColliderProxy::IsSimulated() const
{
    return _body && !_body->IsKinematic();
}

} // namespace engine
