/*
 * Owns the one physics world and ties together the pending proxies, the Bullet world, the
 * simulation and the triggers. Each step and each search first brings pending proxies up to date.
 * Searches collect candidates from the broad phase into one shared buffer, so a result holds only
 * until the next search.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/DynamicsWorld.h"

#include <algorithm>

namespace engine {

namespace {

/// After so many arrivals at once, as when a level is loaded, the search tree is worth balancing.
constexpr int ManyColliders = 100;

/// Not destroyed at exit, where it might go before or after the colliders that it points to.
PhysicsWorld* current = nullptr;

struct Collector final : btBroadphaseRayCallback {
    explicit Collector(std::vector<ColliderProxy*>& into) : found(into) {}

    bool process(const btBroadphaseProxy* entry) override
    {
        // The cast is valid only for proxies. Simulated bodies share the tree but are other
        // objects, and their group keeps them out.
        if (entry->m_collisionFilterGroup != ToInt(Role::Body))
            found.push_back(static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(entry->m_clientObject)));
        return true;
    }

    std::vector<ColliderProxy*>& found;
};

} // namespace

// The simulation is built from the Bullet world, so _dynamics has to be declared ahead of it.
PhysicsWorld::PhysicsWorld() : _dynamics(std::make_unique<DynamicsWorld>()), _simulation(*_dynamics) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    if (!current)
        current = new PhysicsWorld();
    return *current;
}

void PhysicsWorld::Reset()
{
    // The next Get builds a new, empty world.
    delete std::exchange(current, nullptr);
}

void PhysicsWorld::Step(float seconds)
{
    Synchronize();
    _simulation.Step(seconds);
    // Catches up with the colliders that the simulation moved, so that triggers are judged by
    // positions after the step.
    Synchronize();
    _triggers.Step();
}

std::span<ColliderProxy* const> PhysicsWorld::Near(const Bounds& bounds)
{
    return Find([&](Collector& collector) {
        _dynamics->broadphase.aabbTest(ToBullet(bounds.Min()), ToBullet(bounds.Max()), collector);
    });
}

std::span<ColliderProxy* const> PhysicsWorld::Along(const Ray& ray, float length)
{
    return Find([&](Collector& collector) {
        for (int axis = 0; axis < 3; ++axis) {
            // A direction component of 0 gets a huge inverse in place of a division by zero, as
            // Bullet's box test expects.
            collector.m_rayDirectionInverse[axis] = Divide(1.0f, ray.direction[axis], BT_LARGE_FLOAT);
            collector.m_signs[axis] = ray.direction[axis] < 0;
        }
        collector.m_lambda_max = length;
        _dynamics->broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), collector);
    });
}

template<class Search>
std::span<ColliderProxy* const> PhysicsWorld::Find(Search search)
{
    Synchronize();
    _found.clear();
    Collector collector(_found);
    search(collector);
    // The tree's own order depends on how it was built; serial numbers make results repeatable.
    std::ranges::sort(_found, {}, &ColliderProxy::Serial);
    return _found;
}

void PhysicsWorld::Synchronize()
{
    const int before = _dynamics->getNumCollisionObjects();
    // Each proxy takes itself off the list in Synchronize, so the walk must bear losing its
    // current entry.
    _pending.ForEach([this](ColliderProxy& proxy) {
        proxy.Synchronize();
        _triggers.NoteMove(proxy);
    });
    // Only net growth counts: 150 proxies that merely moved make 0, while 150 new ones cause a
    // balancing.
    if (_dynamics->getNumCollisionObjects() - before >= ManyColliders)
        _dynamics->broadphase.optimize();
}

} // namespace engine
