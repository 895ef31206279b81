#include "hud/hub/CanvasesSwitcher.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI::Utils {

void CanvasesSwitcher::SetCanvasesEnabled(CanvasKind, bool)
{
    NotBuiltYet("CanvasesSwitcher::SetCanvasesEnabled");
}

} // namespace Zelk::UI::Utils
