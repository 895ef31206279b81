#include "game/world/RadiationZone.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool Zone::IsInsideZone(const CharacterComponent&) const
{
    NotBuiltYet("Zone::IsInsideZone");
    return false;
}

float Zone::CalcPower() const
{
    NotBuiltYet("Zone::CalcPower");
    return 0;
}

} // namespace Zelk
