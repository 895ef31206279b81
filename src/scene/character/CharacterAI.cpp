#include "scene/character/CharacterComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterComponent::ResetAIBattleData()
{
    NotBuiltYet("CharacterComponent::ResetAIBattleData");
}

} // namespace Zelk
