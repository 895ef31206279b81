/*
 * Tells clicks, double clicks, long presses, swipes and scrolling apart. The first press starts a
 * timed routine, releases are counted while it runs, and the routine decides when the time is up,
 * unless a second release or a drag stops it first. Drags are shared with the scroll view.
 * `_isStarted` marks a press sequence still undecided, and whatever stops the routine must also
 * clear it, or later presses would start no new one.
 */
#include "combat/input/EventGestureHandler.h"

#include "engine/core/Type.h"
#include "engine/ui/EventData.h"
#include "engine/ui/controls/ScrollView.h"

#include <cmath>

namespace Zelk::UI {

void EventGestureHandler::Describe(engine::Type<EventGestureHandler>& type)
{
    type.Field("_scrollRect", &EventGestureHandler::_scrollRect);
}

void EventGestureHandler::Start()
{
    _action = GestureAction::Idle;
}

void EventGestureHandler::OnDisable()
{
    // The resolver stops here; a press left half counted would make the next press look like its second half.
    StopResolver();
    ClearPress();
    _isPressed = false;
}

void EventGestureHandler::OnPointerDown(engine::PointerEventData& event)
{
    event.useDragThreshold = false;
    if (!_isStarted) {
        _isStarted = true;
        // Only the first press starts the routine; a second one within the time joins the same
        // count.
        _resolver = StartRoutine(ResolveGesture());
    }
    _isPressed = true;
}

void EventGestureHandler::OnPointerUp(engine::PointerEventData&)
{
    if (_isStarted) {
        ++_clickCount;
        if (_clickCount == 2) {
            // Stopped before the action runs, as a routine left waiting would wake during a later
            // press and decide it too early.
            StopResolver();
            ClearPress();
            if (OnDoubleClickAction)
                OnDoubleClickAction();
        }
    }
    _isPressed = false;
    _action = GestureAction::Idle;
}

Routine EventGestureHandler::ResolveGesture()
{
    // A single click is told only after this wait, since a second may still follow.
    co_await engine::RealSeconds(DOUBLE_CLICK_TIMEOUT);
    if (_isPressed) {
        if (OnLongPressAction)
            OnLongPressAction();
    } else if (_clickCount > 1) {
        if (!OnDoubleClickAction) {
            _clickCount = 0;
            _isStarted = false;
            co_return;
        }
        OnDoubleClickAction();
    }
    if (_clickCount == 1 && OnClickAction)
        OnClickAction();
    _clickCount = 0;
    _isStarted = false;
}

void EventGestureHandler::OnBeginDrag(engine::PointerEventData& event)
{
    // Passed on before the direction is known, so the scroll view has its starting point if the
    // drag turns out to be a scroll.
    if (_scrollRect)
        _scrollRect->OnBeginDrag(event);
    // With the press cleared, the release that ends a drag is not counted as a click.
    StopResolver();
    ClearPress();
}

void EventGestureHandler::OnDrag(engine::PointerEventData& event)
{
    if (_action == GestureAction::Swiping)
        return;
    if (_action == GestureAction::Idle) {
        const Vector2 drag = event.position - event.pressPosition;
        const float squared = drag.x * drag.x + drag.y * drag.y;
        if (squared <= DISTANCE_THRESHOLD)
            return;
        // The ratio is the cosine of the drag's angle to the horizontal: (30, 40) gives 30 / 50 =
        // 0.6, while a level drag gives 1 either way. The choice then holds for the rest of the
        // drag.
        if (std::abs(drag.x / std::sqrt(squared)) > COS_ANGLE_SWIPE_TOLERANCE) {
            StopResolver();
            _clickCount = 0;
            _isStarted = false;
            if (OnLongPressAction)
                OnLongPressAction();
            _action = GestureAction::Swiping;
            return;
        }
        _action = GestureAction::Scrolling;
    }
    if (_scrollRect)
        _scrollRect->OnDrag(event);
}

void EventGestureHandler::OnEndDrag(engine::PointerEventData& event)
{
    if (_scrollRect)
        _scrollRect->OnEndDrag(event);
    StopResolver();
    ClearPress();
}

void EventGestureHandler::StopResolver()
{
    _resolver.Stop();
    _resolver = {};
}

void EventGestureHandler::ClearPress()
{
    _clickCount = 0;
    _isStarted = false;
    _action = GestureAction::Idle;
}

} // namespace Zelk::UI
