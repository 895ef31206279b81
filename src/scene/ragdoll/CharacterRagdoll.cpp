/*
 * Carries a dead body from the killing hit to its resting pose. The hit is stored first as a force
 * and a struck part, a flag then asks for the fall, and the next frame step swaps animation for
 * physics and spends the stored push. Later steps watch the hips until the body is slow enough to
 * be frozen and its pose kept as text. That text is what a save writes. After loading, it is only
 * checked and stored, and moves the bones when the pose is restored.
 */
#include "scene/ragdoll/CharacterRagdoll.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/ragdoll/RagdollLoader.h"

#include <algorithm>

namespace Zelk {
namespace {

constexpr int MaxPushingDamage = 50;
/// Before this much of the fall has passed, the body is still settling from the blow and makes no sound.
constexpr float SilentFallSeconds = 9.5f;
/// The body leaves the living's layer once it is well on its way down.
constexpr float MaskRagdollSeconds = 8;
/// A change of speed above this is an impact that is heard.
constexpr float ImpactSpeedChange = 1;
constexpr std::string_view RagdollLayer = "Ragdoll";

Shared<engine::TextAsset> RagdollSetupOf(const CharacterComponent& owner)
{
    const Shared<Character> character = owner.GetCharacter();
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    return creature ? creature->RagdollSetup : nullptr;
}

// Zero means that the type has no scale of its own; the caller then leaves the push at its
// unscaled direction.
float PushPerDamage(DamageTypeParam type)
{
    switch (type) {
    case DamageTypeParam::Normal:
        return 2;
    case DamageTypeParam::Gauge:
        return 4;
    case DamageTypeParam::Explosion:
        return 10;
    default:
        return 0;
    }
}

// For hands and legs a coin toss picks the side. The caller stores the result, so the side stays
// the same until the push is spent. An aim without a part leaves the push to the hips alone.
CharacterComponent::BodyPart StruckPart(CharacterComponent::Aim aim)
{
    using Aim = CharacterComponent::Aim;
    using BodyPart = CharacterComponent::BodyPart;
    switch (aim) {
    case Aim::Eyes:
    case Aim::Head:
        return BodyPart::Head;
    case Aim::Hands:
        return CharacterComponent::GetDiceBool() ? BodyPart::LeftHand : BodyPart::RightHand;
    case Aim::Legs:
        return CharacterComponent::GetDiceBool() ? BodyPart::LeftLeg : BodyPart::RightLeg;
    default:
        return BodyPart::None;
    }
}

Ref<engine::Rigidbody> BodyOn(const Ref<Transform>& bone)
{
    return bone ? bone->GetSceneObject().GetComponent<engine::Rigidbody>() : nullptr;
}

} // namespace

void CharacterRagdoll::Apply(CharacterComponent::Aim aim, WeaponProto::DamageTypeParam dmgType, int damage,
                             const Vector3& from)
{
    _ragdollForce = engine::Normalized(_owner.GetTransform().Position() - from);
    damage = std::min(damage, MaxPushingDamage);
    // The lift is added before scaling, so it grows with the damage. An explosion of 80 damage
    // from straight beside the body is capped at 50 and scaled by 10, which turns (1, 0, 0) into
    // (500, 500, 0).
    if (dmgType == DamageTypeParam::Explosion)
        _ragdollForce.y += 1;
    if (const float perDamage = PushPerDamage(dmgType); perDamage > 0)
        _ragdollForce *= perDamage * static_cast<float>(damage);
    _applyForcePart = StruckPart(aim);
}

void CharacterRagdoll::Start()
{
    _toRagdoll = true;
    _waitMaskRagdoll = true;
}

// This also cancels a fall that was asked for but not yet begun. A pose stored earlier stays as it
// is.
void CharacterRagdoll::Reset()
{
    _toRagdoll = false;
    _simulateRagdoll = false;
    _saveRagdoll = true;
}

void CharacterRagdoll::Simulate()
{
    if (_toRagdoll) {
        // Cleared before building, so a body that cannot be built is not tried again each frame.
        _toRagdoll = false;
        Build();
    }
    if (_simulateRagdoll)
        FollowFall();
}

void CharacterRagdoll::Build()
{
    const Shared<engine::TextAsset> setup = RagdollSetupOf(_owner);
    const Ref<Transform> hips = Hips();
    // Up to here nothing has been changed, so a body without a set-up or hips keeps its animator
    // and capsule and never counts as falling.
    if (!setup)
        return;
    if (!hips) {
        Log::Warning("{} has a ragdoll but no hips bone to hang it on", _owner.GetSceneObject().Path());
        return;
    }
    _waitRagdollTime = FallSeconds;
    _simulateRagdoll = true;
    _saveRagdoll = true;

    // The capsule is looked up before loading, because the set-up may give the hips a capsule of
    // its own, which must stay enabled.
    Ref<engine::CapsuleCollider> capsule = hips->GetSceneObject().GetComponent<engine::CapsuleCollider>();
    if (!capsule)
        capsule = _owner.GetSceneObject().GetComponent<engine::CapsuleCollider>();
    if (capsule)
        capsule->SetEnabled(false);
    if (const Ref<engine::Animator> animator = _owner.GetAnimator())
        animator->SetEnabled(false);

    RagdollLoader::Load(*setup, *hips, Ref<EntityComponent>(&_owner), true);

    // The bodies are fetched after loading, since loading destroys the old ones and adds new ones.
    const Ref<engine::Rigidbody> hipsBody = BodyOn(hips);
    if (hipsBody)
        hipsBody->AddImpulse(_ragdollForce);
    // The struck part gets the full push on top of the one at the hips; the comparison keeps a
    // single body from being pushed twice.
    if (const Ref<engine::Rigidbody> part = StruckBody(); part && part != hipsBody)
        part->AddImpulse(_ragdollForce);
    // The push is spent, so a later fall does not repeat it.
    _applyForcePart = CharacterComponent::BodyPart::None;
    _ragdollForce = Vector3{0};
}

void CharacterRagdoll::FollowFall()
{
    _saveRagdoll = true;
    const Ref<engine::Rigidbody> hipsBody = BodyOn(Hips());
    const Vector3 velocity = hipsBody ? hipsBody->Velocity() : Vector3{0};
    if (_waitRagdollTime > 0) {
        _waitRagdollTime -= engine::Time::DeltaTime();
        // The timer holds the time left and counts down from 10, so dropping below 9.5 means half
        // a second into the fall. By the same count the layer changes after two seconds. The
        // impact is measured against the hips' speed in the previous step.
        if (_waitRagdollTime < SilentFallSeconds &&
            engine::Magnitude(velocity - _ragdollVelocity) > ImpactSpeedChange) {
            const Shared<Character> character = _owner.GetCharacter();
            if (const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr)
                _owner.PlayRandomSound(creature->Sounds.Fall, 1, CharacterComponent::AudioSourceType::Character);
        }
        if (_waitRagdollTime < MaskRagdollSeconds && _waitMaskRagdoll) {
            _waitMaskRagdoll = false;
            if (const Ref<Transform> hips = Hips())
                CharacterComponent::MoveToLayer(*hips, engine::Layers::Find(RagdollLayer));
        }
    } else if (engine::Magnitude(velocity) < RestSpeed) {
        ComeToRest();
    }
    _ragdollVelocity = velocity;
}

void CharacterRagdoll::ComeToRest()
{
    _simulateRagdoll = false;
    for (const Ref<engine::Rigidbody>& body :
         _owner.GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(engine::Search::IncludeInactive)) {
        _owner.ShowBloodBlob();
        body->SetCollisionDetection(engine::CollisionDetection::Discrete);
        body->SetKinematic(true);
    }
    // The pose that a save made during the fall is not where the body lies now.
    if (const Ref<Transform> hips = Hips())
        _saveRagdollState = RagdollLoader::SaveBoneStateV2(*hips);
}

void CharacterRagdoll::Restore()
{
    const Ref<Transform> hips = Hips();
    if (_saveRagdollState.empty() || !hips)
        return;
    if (const Ref<engine::Animator> animator = _owner.GetAnimator())
        animator->SetEnabled(false);
    RagdollLoader::LoadBoneStateV2(*hips, _saveRagdollState);
}

void CharacterRagdoll::Serialize(Json& node)
{
    if (!_saveRagdoll)
        return;
    node.Set("ragdollSimulate", Json(_simulateRagdoll));
    // A falling body has its pose taken anew at each save. One at rest keeps the text stored when
    // it stopped, and a body without any text gets its present pose.
    if (_simulateRagdoll || _saveRagdollState.empty()) {
        if (const Ref<Transform> hips = Hips())
            _saveRagdollState = RagdollLoader::SaveBoneStateV2(*hips);
    }
    node.Set("ragdollStateV2", Json(_saveRagdollState));
}

void CharacterRagdoll::Deserialized(const Json& node)
{
    _saveRagdollState = node["ragdollStateV2"].AsString();
    if (!_saveRagdollState.empty()) {
        // The record is read here only to check it; the bones do not move until the pose is
        // restored.
        const RagdollLoader::PoseRecord pose = RagdollLoader::ReadBoneStateV2(_saveRagdollState);
        if (!pose.problem.empty()) {
            Log::Error("The saved pose of {} (\"ragdollStateV2\") is damaged and left out: {}",
                       _owner.GetSceneObject().Path(), pose.problem);
            _saveRagdollState.clear();
        }
    }
    // A fall that was under way starts over at the next step with the full timer, since neither
    // the time left nor the push is saved.
    if (node["ragdollSimulate"].AsBool()) {
        _toRagdoll = true;
        _waitMaskRagdoll = true;
    }
    _saveRagdoll = !_saveRagdollState.empty();
}

Ref<Transform> CharacterRagdoll::Hips() const
{
    const Ref<CharacterSkeleton> skeleton = _owner.GetSkeleton();
    return skeleton ? skeleton->HipsLink : nullptr;
}

Ref<engine::Rigidbody> CharacterRagdoll::StruckBody() const
{
    const Ref<CharacterSkeleton> skeleton = _owner.GetSkeleton();
    if (!skeleton)
        return nullptr;
    using BodyPart = CharacterComponent::BodyPart;
    switch (_applyForcePart) {
    case BodyPart::Head:
        return BodyOn(skeleton->HeadLink);
    case BodyPart::LeftHand:
        return BodyOn(skeleton->LeftHandLink);
    case BodyPart::RightHand:
        return BodyOn(skeleton->RightHandLink);
    case BodyPart::LeftLeg:
        return BodyOn(skeleton->LeftLegLink);
    case BodyPart::RightLeg:
        return BodyOn(skeleton->RightLegLink);
    default:
        return nullptr;
    }
}

} // namespace Zelk
