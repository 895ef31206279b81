#include "scene/character/CharacterComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/NotBuiltYet.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "scene/body/CharacterSkeleton.h"

namespace Zelk {

CharacterComponent::KillMode CharacterComponent::regularKillMode =
    KillMode::Ragdoll | KillMode::Blood | KillMode::Log | KillMode::Sound | KillMode::ScriptEvent;

bool CharacterComponent::IsDead() const
{
    const Shared<Character> character = GetCharacter();
    return character && (character->InDead() || character->HP() < 1);
}

void CharacterComponent::Heal(int, bool)
{
    NotBuiltYet("CharacterComponent::Heal");
}

void CharacterComponent::OnExplosion(const Vector3&, int, int)
{
    NotBuiltYet("CharacterComponent::OnExplosion");
}

bool CharacterComponent::ProxyDamage(int)
{
    NotBuiltYet("CharacterComponent::ProxyDamage");
    return false;
}

bool CharacterComponent::CanTargetable() const
{
    NotBuiltYet("CharacterComponent::CanTargetable");
    return false;
}

Vector3 CharacterComponent::TargetPosition() const
{
    return GetTransform().Position();
}

Quaternion CharacterComponent::TargetRotation() const
{
    return GetTransform().Rotation();
}

bool CharacterComponent::TargetHasWaitAnimation() const
{
    NotBuiltYet("CharacterComponent::TargetHasWaitAnimation");
    return false;
}

int CharacterComponent::GetTargetAC(bool) const
{
    NotBuiltYet("CharacterComponent::GetTargetAC");
    return 0;
}

PathCell CharacterComponent::TargetCell() const
{
    NotBuiltYet("CharacterComponent::TargetCell");
    return {};
}

int CharacterComponent::TargetID() const
{
    return InstanceID();
}

int CharacterComponent::ChanceToHit(const ITargetable&, int, bool) const
{
    NotBuiltYet("CharacterComponent::ChanceToHit");
    return 0;
}

int CharacterComponent::GetDice(int damageMin, int)
{
    NotBuiltYet("CharacterComponent::GetDice");
    return damageMin;
}

void CharacterComponent::Damage(int, const Vector3&, CharacterComponent&, int, DamageTypeParam, int)
{
    NotBuiltYet("CharacterComponent::Damage");
}

bool CharacterComponent::GetDiceBool()
{
    return Random::Range(0, 2) == 1;
}

void CharacterComponent::RagdollDebugForce(const Vector3& force)
{
    if (const Ref<engine::Animator> animator = GetAnimator())
        animator->SetEnabled(false);
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Ref<engine::Rigidbody> hips = skeleton && skeleton->HipsLink
                                            ? skeleton->HipsLink->GetSceneObject().GetComponent<engine::Rigidbody>()
                                            : nullptr;
    if (hips)
        hips->AddImpulse(force);
    Log::Info("RagdollDebugForce:({}, {}, {})", engine::Text::FromFloat(force.x), engine::Text::FromFloat(force.y),
              engine::Text::FromFloat(force.z));
}
void CharacterComponent::Dead(CharacterComponent*, KillMode)
{
    NotBuiltYet("CharacterComponent::Dead");
}

void CharacterComponent::OnDead(bool)
{
    NotBuiltYet("CharacterComponent::OnDead");
}

void CharacterComponent::OnBlood(const Shared<engine::Template>&)
{
    NotBuiltYet("CharacterComponent::OnBlood");
}

void CharacterComponent::OnAnimHit()
{
    NotBuiltYet("CharacterComponent::OnAnimHit");
}

void CharacterComponent::OnAnimDead()
{
    NotBuiltYet("CharacterComponent::OnAnimDead");
}

void CharacterComponent::SpawnGoreLimbs(bool)
{
    NotBuiltYet("CharacterComponent::SpawnGoreLimbs");
}

bool CharacterComponent::CheckVisibility(const ITargetable&) const
{
    NotBuiltYet("CharacterComponent::CheckVisibility");
    return true;
}

bool CharacterComponent::CheckVisibilityByPos(const ITargetable&, int, int) const
{
    NotBuiltYet("CharacterComponent::CheckVisibilityByPos");
    return true;
}

} // namespace Zelk
