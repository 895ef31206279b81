#include "combat/battle/Battle.h"

#include "engine/core/Json.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void Battle::Update()
{
    NotBuiltYet("Battle::Update");
}

void Battle::Register(CharacterComponent&)
{
    NotBuiltYet("Battle::Register");
}

void Battle::UnRegister(CharacterComponent&)
{
    NotBuiltYet("Battle::UnRegister");
}

void Battle::UnRegisterAll()
{
    NotBuiltYet("Battle::UnRegisterAll");
}

void Battle::Serialize(Json& node) const
{
    node.Set("inbattle", mInBattle);
}

void Battle::Deserialize(const Json&)
{
    NotBuiltYet("Battle::Deserialize");
}

bool Battle::InBattleQueue(const CharacterComponent&) const
{
    NotBuiltYet("Battle::InBattleQueue");
    return false;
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

void Battle::ToBattle(CharacterComponent&, bool)
{
    NotBuiltYet("Battle::ToBattle");
}

} // namespace Zelk
