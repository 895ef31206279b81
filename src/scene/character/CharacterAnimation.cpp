#include "scene/character/CharacterComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterComponent::SetupAnimatorTriggers()
{
    NotBuiltYet("CharacterComponent::SetupAnimatorTriggers");
}

void CharacterComponent::UpdateAnimState()
{
    NotBuiltYet("CharacterComponent::UpdateAnimState");
}

void CharacterComponent::InitHeadLook()
{
    NotBuiltYet("CharacterComponent::InitHeadLook");
}

void CharacterComponent::WaitAnimation()
{
    NotBuiltYet("CharacterComponent::WaitAnimation");
}

} // namespace Zelk
