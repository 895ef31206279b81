#include "scene/body/AnimTurnHelper.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void AnimTurnHelper::SetCharacter(CharacterComponent&)
{
    NotBuiltYet("AnimTurnHelper::SetCharacter");
}

void AnimTurnHelper::Reset(Quaternion)
{
    NotBuiltYet("AnimTurnHelper::Reset");
}

} // namespace Zelk
