#include "scene/character/CharacterComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "scene/body/CharacterSkeleton.h"

namespace Zelk {

void CharacterComponent::ShowBloodBlob()
{
    _showBloodBlob = _bloodValue;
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

} // namespace Zelk
