#include "combat/overlays/CellMarker.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI {

void CellMarker::Clear()
{
    NotBuiltYet("CellMarker::Clear");
}

} // namespace Zelk::UI
