#include "scene/character/CharacterComponent.h"

#include "engine/scene/Transform.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterComponent::ResetAIBattleData()
{
    NotBuiltYet("CharacterComponent::ResetAIBattleData");
}

Vector3 CharacterComponent::GetEyePosition() const
{
    NotBuiltYet("CharacterComponent::GetEyePosition");
    return GetTransform().Position();
}

} // namespace Zelk
