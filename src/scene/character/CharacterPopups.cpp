#include "scene/character/CharacterComponent.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterComponent::ShowDodgeWhoop(CharacterComponent&)
{
    NotBuiltYet("CharacterComponent::ShowDodgeWhoop");
}

} // namespace Zelk
