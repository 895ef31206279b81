/*
 * Keeps the state of one pointer in a single event object, which is handed to the handlers with
 * each send. `MoveTo` only records the position and the object under it, and the other steps work
 * from that record, so it has to come before them. From `Press` to `Release`, `pointerPress` and
 * `pointerDrag` name the objects that took the press and the drag.
 */
#include "engine/ui/events/Pointer.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/events/Dispatch.h"

#include <algorithm>

namespace engine {

namespace {

// Measured from press to press, not from a release.
constexpr double MultiClickSeconds = 0.3;
constexpr float ReferenceDpi = 96;

// The kind counts before the distance: a parent that handles `PointerDown` is taken before a
// nearer object that handles only clicks.
Ref<SceneObject> FindPressTaker(const Ref<SceneObject>& under)
{
    for (const EventKind kind : {EventKind::PointerDown, EventKind::PointerClick, EventKind::PointerUp}) {
        if (Ref<SceneObject> taker = FindHandler(under, kind))
            return taker;
    }
    return nullptr;
}

} // namespace

Pointer::Pointer(int id, PointerButton button)
{
    _event.pointerId = id;
    _event.button = button;
}

const PointerEventData* Pointer::LastState() const
{
    // `Release` clears the press and drag objects, so for the rest of that frame the copy made
    // before it is given, unless the pointer is down again.
    if (_releaseFrame == Time::FrameCount() && !_down)
        return &_beforeRelease;
    return _present ? &_event : nullptr;
}

void Pointer::MoveTo(Vector2 position, const Ref<SceneObject>& under)
{
    // The first position after an absence gives no delta, as there is nothing to measure it from.
    _event.delta = std::exchange(_present, true) ? position - _event.position : Vector2();
    _event.position = position;
    _event.pointerEnter = _under = under;
}

void Pointer::Hover()
{
    for (std::size_t i = 0; i < _entered.size();) {
        const Ref<SceneObject> object = _entered[i];
        if (object && _under && _under->IsWithin(*object)) {
            ++i;
            continue;
        }
        // Removed before the send, so the list is already up to date while the handler runs. The
        // index stays, since the next entry has moved into its place.
        _entered.erase(_entered.begin() + static_cast<std::ptrdiff_t>(i));
        Send(object, EventKind::PointerExit, _event);
    }

    // Entries from here on are new and get an enter, the innermost first. Parents shared with the
    // previous object are still listed and get none.
    const std::size_t known = _entered.size();
    for (SceneObject* object = _under.Get(); object; object = object->Parent()) {
        if (std::ranges::find(_entered, object, &Ref<SceneObject>::Get) == _entered.end())
            _entered.emplace_back(object);
    }
    for (std::size_t i = known; i < _entered.size(); ++i)
        Send(_entered[i], EventKind::PointerEnter, _event);
}

void Pointer::Press()
{
    _down = true;
    _event.delta = {};
    _event.pressPosition = _event.position;
    _event.eligibleForClick = true;
    _event.dragging = false;
    _event.useDragThreshold = true;
    // Comes before `PointerDown`, so that a handler of that event can select something without
    // losing it again here.
    if (_event.button == PointerButton::Left && FindHandler(_under, EventKind::Select) != EventSystem::Selected())
        EventSystem::SetSelected(nullptr, &_event);

    const Ref<SceneObject> taker = FindPressTaker(_under);
    _event.pointerPress = taker;
    // Needs the new `pointerPress` to compare with the last one, and must precede the send for
    // handlers to see the count.
    CountClick();
    Send(taker, EventKind::PointerDown, _event);

    // A `PointerDown` handler may have named an object to drag, which is then kept.
    if (!_event.pointerDrag)
        _event.pointerDrag = FindHandler(_under, EventKind::Drag);
    Send(_event.pointerDrag, EventKind::PotentialDrag, _event);
}

void Pointer::Drag()
{
    if (!_down || !_event.pointerDrag || _event.delta == Vector2())
        return;
    if (!_event.dragging && HasLeftPressPoint())
        BeginDrag();
    if (_event.dragging)
        Send(_event.pointerDrag, EventKind::Drag, _event);
}

void Pointer::Release(Ending ending)
{
    _beforeRelease = _event;
    _releaseFrame = Time::FrameCount();
    _down = false;

    // A cancelled press still gets its `PointerUp` and `EndDrag`, so that handlers can finish what
    // they began. Only the click and the drop are left out.
    Send(_event.pointerPress, EventKind::PointerUp, _event);
    if (ending == Ending::Released) {
        // The pointer must still be over the object that took the press, or over a child that
        // leaves clicks to it.
        if (_event.eligibleForClick && FindHandler(_under, EventKind::PointerClick) == _event.pointerPress)
            Send(_event.pointerPress, EventKind::PointerClick, _event);
        if (_event.dragging)
            SendUpwards(_under, EventKind::Drop, _event);
    }
    if (_event.dragging)
        Send(_event.pointerDrag, EventKind::EndDrag, _event);

    _event.eligibleForClick = false;
    _event.dragging = false;
    _event.pointerPress = nullptr;
    _event.pointerDrag = nullptr;
}

void Pointer::Scroll(Vector2 notches)
{
    if (notches == Vector2())
        return;
    _event.scrollDelta = notches;
    SendUpwards(_under, EventKind::Scroll, _event);
    _event.scrollDelta = {};
}

void Pointer::Leave()
{
    if (_down)
        Release(Ending::Cancelled);
    _event.pointerEnter = _under = nullptr;
    // With nothing under the pointer, this sends an exit to everything still entered.
    Hover();
    _present = false;
}

void Pointer::CountClick()
{
    const bool repeats = _lastPressed == _event.pointerPress && Time::RealTime() - _lastPressTime < MultiClickSeconds;
    // Presses on one object at 0, 0.2 and 0.4 seconds count 1, 2 and 3. Another at 0.9 starts
    // again at 1.
    _event.clickCount = repeats ? _event.clickCount + 1 : 1;
    _lastPressed = _event.pointerPress;
    _lastPressTime = Time::RealTime();
}

bool Pointer::HasLeftPressPoint() const
{
    // A setting of 10 becomes 20 at 192 dpi, and stays 10 on screens below 96.
    const float threshold =
        UIInputModule::CurrentSettings().dragThreshold * std::max(Screen::Dpi() / ReferenceDpi, 1.0f);
    return !_event.useDragThreshold || Distance(_event.position, _event.pressPosition) >= threshold;
}

void Pointer::BeginDrag()
{
    Send(_event.pointerDrag, EventKind::BeginDrag, _event);
    _event.dragging = true;
    // A button that is dragged itself keeps its press and can still be clicked. If a parent is
    // dragged instead, the pressed object gets its `PointerUp` now and no click later.
    if (_event.pointerPress == _event.pointerDrag)
        return;
    Send(_event.pointerPress, EventKind::PointerUp, _event);
    _event.eligibleForClick = false;
    _event.pointerPress = nullptr;
}

} // namespace engine
