/*
 * Passes drag and wheel events received by a row on to the assigned scroll view, unchanged and in
 * the order they arrive. The view thus gets the begin, the moves and the end of a drag, and
 * without a view the events are dropped.
 */
#include "hud/uikit/ScrollableButtonDragFixer.h"

#include "engine/core/Type.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zelk::UI::Utils {

void ScrollableButtonDragFixer::Describe(engine::Type<ScrollableButtonDragFixer>& type)
{
    type.Field("_scroll", &ScrollableButtonDragFixer::_scroll);
}

void ScrollableButtonDragFixer::OnBeginDrag(engine::PointerEventData& event)
{
    if (_scroll)
        _scroll->OnBeginDrag(event);
}

void ScrollableButtonDragFixer::OnDrag(engine::PointerEventData& event)
{
    if (_scroll)
        _scroll->OnDrag(event);
}

void ScrollableButtonDragFixer::OnEndDrag(engine::PointerEventData& event)
{
    if (_scroll)
        _scroll->OnEndDrag(event);
}

void ScrollableButtonDragFixer::OnScroll(engine::PointerEventData& event)
{
    if (_scroll)
        _scroll->OnScroll(event);
}

} // namespace Zelk::UI::Utils
