#pragma once

#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Zelk {

/// The joint that hangs a bone's body on its parent's. Angles are in degrees.
struct CharacterJointSettings {
    std::string connectedBody;
    Vector3 anchor{0};
    Vector3 axis{0};
    Vector3 connectedAnchor{0};
    Vector3 swingAxis{0};
    float lowTwistLimit_Limit = 0;
    float highTwistLimit_Limit = 0;
    float swing1Limit_Limit = 0;
    float swing2Limit_Limit = 0;
    /// Read and kept, but a ragdoll never bounces off its limits.
    float lowTwistLimit_Bounciness = 0;
    float highTwistLimit_Bounciness = 0;
    float swing1Limit_Bounciness = 0;
    float swing2Limit_Bounciness = 0;
};

struct RigidbodySettings {
    float mass = 0;
};

/// One bone of a ragdoll: its collider, its body and its joint.
struct RagdollJoint {
    std::string boneName;
    CharacterJointSettings characterJointSettings;
    /// "BoxCollider", "SphereCollider" or "CapsuleCollider".
    std::string colliderType;
    Vector3 center{0};
    Vector3 size{0};
    float height = 0;
    float radius = 0;
    /// The capsule's axis: 0 x, 1 y, 2 z.
    int direction = 0;
    /// Below "Physics/"; only the root bone's is read.
    std::string material;
    /// The local pose of the bone that the joint's limits are measured from.
    Vector3 bonePos{0};
    Quaternion boneRot = engine::NoRotation;
    RigidbodySettings rigidbodySettings;
};

/// The ragdoll set-up of a creature, as its text describes it. Vectors are written {"x", "y", "z"} and rotations
/// {"x", "y", "z", "w"}; a key that is left out keeps its default.
struct Ragdoll {
    std::vector<RagdollJoint> ragdollJoints;

    /// Throws `engine::JsonError` for text that is no JSON.
    static Ragdoll Parse(std::string_view text);
};

} // namespace Zelk
