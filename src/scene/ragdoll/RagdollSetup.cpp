/*
 * Turns a ragdoll's JSON set-up text into plain structs, without touching a scene. Ragdoll::Parse
 * walks the "ragdollJoints" list and hands its items to ReadRagdollJoint, which reads the nested
 * vectors, rotation and joint settings through the small helpers before it. The helpers share no
 * state, and names, limits and sizes are passed on as read, with no range check here.
 */
#include "scene/ragdoll/RagdollSetup.h"

#include "engine/core/Json.h"

namespace Zelk {
namespace {

// A node that is no object, such as a plain number, gives `otherwise` whole. Callers pass the
// field's present value, so the default set in the struct survives.
Vector3 ReadSetupVector(const Json& node, Vector3 otherwise)
{
    if (!node.IsObject())
        return otherwise;
    return {node["x"].AsFloat(), node["y"].AsFloat(), node["z"].AsFloat()};
}

Quaternion ReadSetupRotation(const Json& node)
{
    if (!node.IsObject())
        return engine::NoRotation;
    // The quaternion takes w first although the text lists it last: {"x": 0, "y": 0, "z": 0, "w":
    // 1} becomes {1, 0, 0, 0}. Reordering these would turn the bone's rest pose.
    return {node["w"].AsFloat(), node["x"].AsFloat(), node["y"].AsFloat(), node["z"].AsFloat()};
}

CharacterJointSettings ReadJointSettings(const Json& node)
{
    CharacterJointSettings joint;
    joint.connectedBody = node["connectedBody"].AsString();
    joint.anchor = ReadSetupVector(node["anchor"], joint.anchor);
    joint.axis = ReadSetupVector(node["axis"], joint.axis);
    joint.connectedAnchor = ReadSetupVector(node["connectedAnchor"], joint.connectedAnchor);
    joint.swingAxis = ReadSetupVector(node["swingAxis"], joint.swingAxis);
    joint.lowTwistLimit_Limit = node["lowTwistLimit_Limit"].AsFloat();
    joint.highTwistLimit_Limit = node["highTwistLimit_Limit"].AsFloat();
    joint.swing1Limit_Limit = node["swing1Limit_Limit"].AsFloat();
    joint.swing2Limit_Limit = node["swing2Limit_Limit"].AsFloat();
    joint.lowTwistLimit_Bounciness = node["lowTwistLimit_Bounciness"].AsFloat();
    joint.highTwistLimit_Bounciness = node["highTwistLimit_Bounciness"].AsFloat();
    joint.swing1Limit_Bounciness = node["swing1Limit_Bounciness"].AsFloat();
    joint.swing2Limit_Bounciness = node["swing2Limit_Bounciness"].AsFloat();
    return joint;
}

RagdollJoint ReadRagdollJoint(const Json& node)
{
    RagdollJoint bone;
    bone.boneName = node["boneName"].AsString();
    bone.characterJointSettings = ReadJointSettings(node["characterJointSettings"]);
    bone.colliderType = node["colliderType"].AsString();
    bone.center = ReadSetupVector(node["center"], bone.center);
    bone.size = ReadSetupVector(node["size"], bone.size);
    bone.height = node["height"].AsFloat();
    bone.radius = node["radius"].AsFloat();
    bone.direction = node["direction"].AsInt();
    bone.material = node["material"].AsString();
    bone.bonePos = ReadSetupVector(node["bonePos"], bone.bonePos);
    bone.boneRot = ReadSetupRotation(node["boneRot"]);
    bone.rigidbodySettings.mass = node["rigidbodySettings"]["mass"].AsFloat();
    return bone;
}

} // namespace

Ragdoll Ragdoll::Parse(std::string_view text)
{
    const Json root = Json::Parse(text);
    Ragdoll ragdoll;
    // Bones keep the order of the text, and a repeated bone name gives two entries.
    for (const Json& item : root["ragdollJoints"].Items())
        ragdoll.ragdollJoints.push_back(ReadRagdollJoint(item));
    return ragdoll;
}

} // namespace Zelk
