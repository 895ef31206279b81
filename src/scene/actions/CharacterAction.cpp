#include "scene/actions/CharacterAction.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CharacterAction::Update()
{
    NotBuiltYet("CharacterAction::Update");
}

void CharacterAction::Activate(CharacterComponent&)
{
    NotBuiltYet("CharacterAction::Activate");
}

void CharacterAction::Do(CharacterComponent&)
{
    NotBuiltYet("CharacterAction::Do");
}

} // namespace Zelk
