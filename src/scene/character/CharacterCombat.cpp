#include "foundation/NotBuiltYet.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

bool CharacterComponent::HasStun() const
{
    NotBuiltYet("CharacterComponent::HasStun");
    return false;
}

} // namespace Zelk
