#include "rules/factions/Relationship.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void Relationship::Reset()
{
    NotBuiltYet("Relationship::Reset");
}

} // namespace Zelk
