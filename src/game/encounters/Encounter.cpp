#include "game/encounters/Encounter.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool Encounter::Show()
{
    NotBuiltYet("Encounter::Show");
    return false;
}

void Encounter::Camping()
{
    NotBuiltYet("Encounter::Camping");
}

} // namespace Zelk
