/*
 * Keeps a joint's settings and measures the rest pose from which its angles count. Connecting,
 * enabling and disabling each tell the simulation that something changed; no constraint is built
 * here.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/Type.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

void CharacterJoint::Setup::Describe(Type<Setup>& type)
{
    type.Field("anchor", &Setup::anchor)
        .Field("connectedAnchor", &Setup::connectedAnchor)
        .Field("axis", &Setup::axis)
        .Field("swingAxis", &Setup::swingAxis)
        .Field("lowTwistLimit", &Setup::lowTwistLimit)
        .Field("highTwistLimit", &Setup::highTwistLimit)
        .Field("swing1Limit", &Setup::swing1Limit)
        .Field("swing2Limit", &Setup::swing2Limit);
}

void CharacterJoint::Describe(Type<CharacterJoint>& type)
{
    type.Extends<Component>()
        .Field("connectedBody", &CharacterJoint::_connectedBody)
        .Field("setup", &CharacterJoint::_setup);
}

void CharacterJoint::Connect(Ref<Rigidbody> body, const Setup& setup)
{
    // Both are stored first, since `NoteRestPose` reads them.
    _connectedBody = std::move(body);
    _setup = setup;
    NoteRestPose();
    PhysicsWorld::Get().GetSimulation().NoteChange();
}

void CharacterJoint::OnCreate()
{
    // The rest pose is not among the described fields, so it is measured from how the objects
    // stand now. Enabling the joint again does not measure it anew.
    NoteRestPose();
}

void CharacterJoint::OnEnable()
{
    PhysicsWorld::Get().GetSimulation().NoteChange();
}

void CharacterJoint::OnDisable()
{
    PhysicsWorld::Get().GetSimulation().NoteChange();
}

void CharacterJoint::NoteRestPose()
{
    if (!_connectedBody)
        return;
    const Transform& connected = _connectedBody->GetTransform();
    // This object's rotation as seen from the connected body: at 50 and 30 degrees about one
    // shared axis, it is 20.
    _restRotation = Inverse(connected.Rotation()) * GetTransform().Rotation();
    _restAnchor =
        _setup.connectedAnchor.value_or(connected.InverseTransformPoint(GetTransform().TransformPoint(_setup.anchor)));
}

} // namespace engine
