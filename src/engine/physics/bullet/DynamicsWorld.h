#pragma once

#include "engine/core/Shared.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

class PhysicsSettings;

/// Decides which pairs collide. An object's user pointer is its component, and its user index the number of the
/// chain of joined bodies that it belongs to, or -1.
class PairRules final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;

    Shared<PhysicsSettings> settings;
};

/// What a Bullet world borrows, as a base class so that it outlives the world.
struct DynamicsParts {
    btDefaultCollisionConfiguration configuration;
    PairRules rules{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, tuned for ragdolls.
class DynamicsWorld final : public DynamicsParts, public btDiscreteDynamicsWorld {
public:
    static constexpr float StepSeconds = 1.0f / 120;

    DynamicsWorld();

    void Apply(Shared<PhysicsSettings> settings);

    /// Whether the two reach into each other by at least `depth`.
    bool Overlap(btCollisionObject& first, btCollisionObject& second, float depth = 0);

private:
    void solveConstraints(btContactSolverInfo& info) override;
};

} // namespace engine
