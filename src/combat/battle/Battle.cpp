#include "combat/battle/Battle.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void Battle::Update()
{
    NotBuiltYet("Battle::Update");
}

void Battle::UnRegisterAll()
{
    NotBuiltYet("Battle::UnRegisterAll");
}

void Battle::Reset()
{
    NotBuiltYet("Battle::Reset");
}

void Battle::StopSoundBattle()
{
    NotBuiltYet("Battle::StopSoundBattle");
}

bool Battle::IsOwnTurn(const CharacterComponent&) const
{
    NotBuiltYet("Battle::IsOwnTurn");
    return false;
}

} // namespace Zelk
