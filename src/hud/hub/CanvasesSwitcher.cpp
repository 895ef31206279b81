#include "hud/hub/CanvasesSwitcher.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI::Utils {

void CanvasesSwitcher::SetCanvasesEnabled(CanvasKind, bool)
{
    NotBuiltYet("CanvasesSwitcher::SetCanvasesEnabled");
}

void CanvasesSwitcher::SetAllCanvasesEnabledExcept(CanvasKind, bool)
{
    NotBuiltYet("CanvasesSwitcher::SetAllCanvasesEnabledExcept");
}

} // namespace Zelk::UI::Utils
