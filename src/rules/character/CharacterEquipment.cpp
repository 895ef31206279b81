#include "foundation/NotBuiltYet.h"
#include "rules/character/Character.h"
#include "rules/items/WeaponProto.h"

namespace Zelk {

Shared<WeaponProto> Character::GetUnarmedWeaponProto(const Character&, int)
{
    NotBuiltYet("Character::GetUnarmedWeaponProto");
    return nullptr;
}

int Character::TotalWeight() const
{
    NotBuiltYet("Character::TotalWeight");
    return 0;
}

} // namespace Zelk
