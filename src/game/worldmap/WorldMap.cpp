#include "game/worldmap/WorldMap.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void WorldMap::AddLocation(const std::string&)
{
    NotBuiltYet("WorldMap::AddLocation");
}

} // namespace Zelk
