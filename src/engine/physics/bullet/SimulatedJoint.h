#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {

class CharacterJoint;
class DynamicsWorld;
class SimulatedBody;

/// A `CharacterJoint` as Bullet knows it, in the world for as long as it exists. Its x is the twist axis.
class SimulatedJoint final : public btGeneric6DofSpring2Constraint {
public:
    SimulatedJoint(DynamicsWorld& world, const CharacterJoint& joint, SimulatedBody& body, SimulatedBody& connected);
    ~SimulatedJoint() override;

private:
    void Limit(int axis, float lowDegrees, float highDegrees);

    DynamicsWorld& _world;
};

} // namespace engine
