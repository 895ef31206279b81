/*
 * Adapts Bullet's dynamics world: it filters pairs by layer, adjusts contacts before they are
 * solved, and measures how deep two objects overlap. Bullet itself calls the two overrides,
 * needsCollision and solveConstraints, during a step. Apply must have supplied settings before the
 * layer test is reached, as it reads them without a check.
 */
#include "engine/physics/bullet/DynamicsWorld.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

namespace {

// More than Bullet's default of 10, which makes joints and stacks firmer at a cost in time.
constexpr int SolverIterations = 24;

const Component& OwnerOf(const btCollisionObject& object)
{
    return *static_cast<const Component*>(object.getUserPointer());
}

float DepenetrationLimit(const btCollisionObject& object)
{
    // The cast below relies on a btRigidBody having a Rigidbody as its user pointer. Other objects
    // set no limit.
    if (!btRigidBody::upcast(&object))
        return Infinity;
    return static_cast<const Rigidbody&>(OwnerOf(object)).MaxDepenetrationVelocity();
}

/// Averages the two surfaces, and shows the solver no more depth than it may undo in one step.
void AdjustContacts(btPersistentManifold& contacts, const btContactSolverInfo& info)
{
    const btCollisionObject& first = *contacts.getBody0();
    const btCollisionObject& second = *contacts.getBody1();
    const float fastest = std::min(DepenetrationLimit(first), DepenetrationLimit(second));
    // The solver pushes out at about depth times erp2 over the time step, so this is the depth
    // that yields the permitted speed. A limit of 10, a step of 1/120 and a factor of 0.2 give
    // about 0.42.
    const float deepest = fastest * info.m_timeStep / info.m_erp2;
    for (int i = 0; i < contacts.getNumContacts(); ++i) {
        btManifoldPoint& point = contacts.getContactPoint(i);
        point.m_combinedFriction = (first.getFriction() + second.getFriction()) / 2;
        point.m_combinedRestitution = (first.getRestitution() + second.getRestitution()) / 2;
        // Distances are negative in penetration, so this caps the depth and leaves separated
        // points alone.
        point.setDistance(std::max(point.getDistance(), -deepest));
    }
}

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        depth = std::max(depth, -point.getDistance());
        return 0;
    }

    // Without a contact this stays below any finite depth asked for. A contact across a small gap
    // counts as negative depth, so the default of 0 rejects it.
    float depth = -Infinity;
};

} // namespace

bool PairRules::needsCollision(const btCollisionObject* first, const btCollisionObject* second)
{
    if (!btCollisionDispatcher::needsCollision(first, second))
        return false;
    // Parts of one chain skip the layer table. Pairs that Bullet excludes, such as two bodies
    // whose joint turns off their collision, were already turned away above.
    if (first->getUserIndex() == second->getUserIndex())
        return true;
    return settings->LayersCollide(OwnerOf(*first).GetSceneObject().Layer(), OwnerOf(*second).GetSceneObject().Layer());
}

DynamicsWorld::DynamicsWorld() : btDiscreteDynamicsWorld(&rules, &broadphase, &solver, &configuration)
{
    setForceUpdateAllAabbs(false);
    getSolverInfo().m_numIterations = SolverIterations;
}

void DynamicsWorld::Apply(Shared<PhysicsSettings> settings)
{
    setGravity({settings->gravity.x, settings->gravity.y, settings->gravity.z});
    rules.settings = std::move(settings);
}

bool DynamicsWorld::Overlap(btCollisionObject& first, btCollisionObject& second, float depth)
{
    DeepestContact contact;
    contactPairTest(&first, &second, contact);
    return contact.depth >= depth;
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info)
{
    // At this point the contacts have been found but the solver has not yet read them.
    for (int i = 0; i < rules.getNumManifolds(); ++i)
        AdjustContacts(*rules.getManifoldByIndexInternal(i), info);
    btDiscreteDynamicsWorld::solveConstraints(info);
}

} // namespace engine
