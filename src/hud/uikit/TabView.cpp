#include "hud/uikit/TabView.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI {

void TabView::Activate(int, int)
{
    NotBuiltYet("UI::TabView::Activate");
}

} // namespace Zelk::UI
