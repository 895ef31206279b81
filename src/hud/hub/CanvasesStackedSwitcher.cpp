#include "hud/hub/CanvasesStackedSwitcher.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI::Utils {

void CanvasesStackedSwitcher::Push(CanvasKind)
{
    NotBuiltYet("CanvasesStackedSwitcher::Push");
}

CanvasesStackedSwitcher::CanvasKind CanvasesStackedSwitcher::Pop(CanvasKind)
{
    NotBuiltYet("CanvasesStackedSwitcher::Pop");
    return CanvasKind::None;
}

CanvasesStackedSwitcher::CanvasKind CanvasesStackedSwitcher::Top() const
{
    NotBuiltYet("CanvasesStackedSwitcher::Top");
    return CanvasKind::None;
}

} // namespace Zelk::UI::Utils
