#pragma once

#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"

namespace engine {
class Rigidbody;
}

namespace Zelk {

/// The fall of one dead body: the push that it gets, its way to rest, and the pose that a save keeps.
class CharacterRagdoll {
public:
    /// Seconds that a body falls before it may come to rest.
    static constexpr float FallSeconds = 10;
    /// The hips move slower than this at rest.
    static constexpr float RestSpeed = 0.05f;

    explicit CharacterRagdoll(CharacterComponent& owner) : _owner(owner) {}

    /// Notes the killing hit, which pushes the body once it falls.
    void Apply(CharacterComponent::Aim aim, WeaponProto::DamageTypeParam dmgType, int damage, const Vector3& from);
    /// The next `Simulate` lets the body fall.
    void Start();
    /// The frame's step.
    void Simulate();
    /// For a death without a fall, whose plain pose is saved all the same.
    void Reset();
    /// Puts the body in its saved pose, if it has one.
    void Restore();

    void Serialize(Json& node);
    /// A pose that is damaged is reported and left out; the body then keeps the pose it has.
    void Deserialized(const Json& node);

    bool IsFalling() const { return _simulateRagdoll; }
    const Vector3& Force() const { return _ragdollForce; }
    CharacterComponent::BodyPart ForcePart() const { return _applyForcePart; }

private:
    void Build();
    void FollowFall();
    void ComeToRest();
    Ref<Transform> Hips() const;
    Ref<engine::Rigidbody> StruckBody() const;

    bool _saveRagdoll = false;
    std::string _saveRagdollState;
    bool _toRagdoll = false;
    bool _waitMaskRagdoll = false;
    Vector3 _ragdollForce{0};
    Vector3 _ragdollVelocity{0};
    CharacterComponent::BodyPart _applyForcePart{};
    bool _simulateRagdoll = false;
    float _waitRagdollTime = 0;
    CharacterComponent& _owner;
};

} // namespace Zelk
