#include "engine/physics/bullet/SimulatedJoint.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/DynamicsWorld.h"
#include "engine/physics/bullet/SimulatedBody.h"

#include <algorithm>

namespace engine {

namespace {

/// At a right angle about the middle axis the other two coincide, and the limits lose their meaning.
constexpr float WidestSwing1 = 80;
constexpr int FirstAngularAxis = 3;

Quaternion JointAxes(const CharacterJoint::Setup& setup)
{
    const Vector3 forward = Cross(setup.axis, setup.swingAxis);
    if (SqrMagnitude(forward) == 0)
        return FromToRotation(Axis::Right, setup.axis);
    return LookRotation(forward, Cross(forward, setup.axis));
}

} // namespace

// The limb is Bullet's first body, which makes a positive angle the limb's own turn about the axis.
SimulatedJoint::SimulatedJoint(DynamicsWorld& world, const CharacterJoint& joint, SimulatedBody& body,
                               SimulatedBody& connected)
    : btGeneric6DofSpring2Constraint(
          body, connected, Placement(body.ToBodySpace(joint._setup.anchor), JointAxes(joint._setup)),
          Placement(connected.ToBodySpace(joint._restAnchor), joint._restRotation * JointAxes(joint._setup)), RO_ZYX),
      _world(world)
{
    const CharacterJoint::Setup& setup = joint._setup;
    const float swing1 = std::min(setup.swing1Limit, WidestSwing1);
    Limit(0, setup.lowTwistLimit, setup.highTwistLimit);
    Limit(1, -swing1, swing1);
    Limit(2, -setup.swing2Limit, setup.swing2Limit);
    world.addConstraint(this, true);
}

SimulatedJoint::~SimulatedJoint()
{
    _world.removeConstraint(this);
}

void SimulatedJoint::Limit(int axis, float lowDegrees, float highDegrees)
{
    // An animation may leave a limb beyond its limits. Snapping it back would fling the whole body.
    const auto [low, high] =
        std::minmax({lowDegrees * DegreesToRadians, highDegrees * DegreesToRadians, getAngle(axis)});
    setLimit(FirstAngularAxis + axis, low, high);
}

} // namespace engine
