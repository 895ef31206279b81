#include "scene/character/CharacterComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterComponent::CloseCommunication()
{
    NotBuiltYet("CharacterComponent::CloseCommunication");
}

} // namespace Zelk
