#include "game/worldmap/WorldMap.h"

#include "engine/core/Json.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void WorldMap::AddLocation(const std::string&)
{
    NotBuiltYet("WorldMap::AddLocation");
}

void WorldMap::DebugOpen()
{
    NotBuiltYet("WorldMap::DebugOpen");
}

Json WorldMap::Serialize() const
{
    NotBuiltYet("WorldMap::Serialize");
    return Json::Array();
}

void WorldMap::Deserialize(const Json&)
{
    NotBuiltYet("WorldMap::Deserialize");
}

} // namespace Zelk
