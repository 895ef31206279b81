#include "screens/worldmap/WorldMapView.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void WorldMapView::StartEncounter()
{
    NotBuiltYet("WorldMapView::StartEncounter");
}

} // namespace Zelk
