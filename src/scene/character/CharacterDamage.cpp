#include "foundation/NotBuiltYet.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

bool CharacterComponent::IsEnemy(const CharacterComponent&) const
{
    NotBuiltYet("CharacterComponent::IsEnemy");
    return false;
}

} // namespace Zelk
