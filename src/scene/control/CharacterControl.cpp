#include "scene/control/CharacterControl.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterControl::SkipTurn(bool)
{
    NotBuiltYet("CharacterControl::SkipTurn");
}

void CharacterControl::Stop(bool)
{
    NotBuiltYet("CharacterControl::Stop");
}

bool CharacterControl::IsInputLocked() const
{
    NotBuiltYet("CharacterControl::IsInputLocked");
    return false;
}

} // namespace Zelk
