#include "hud/uikit/TabView.h"

#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk::UI {

void TabView::Describe(engine::Type<TabView>& type)
{
    type.Field("_pages", &TabView::_pages)
        .Field("_indicators", &TabView::_indicators)
        .Field("_container", &TabView::_container)
        .Field("_viewport", &TabView::_viewport);
}

void TabView::Activate(int, int)
{
    NotBuiltYet("UI::TabView::Activate");
}

} // namespace Zelk::UI
