/*
 * Turns the drag of a single pointer into a direction and a handle offset. A press claims the
 * pointer's id, moves with that id go through Tilt, and its release or a disable clears the id and
 * centres the stick.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::Describe(Type<Joystick>& type)
{
    type.Extends<Component>()
        .Field("handle", &Joystick::_handle)
        .Field("handleRange", &Joystick::_handleRange)
        .Field("deadZone", &Joystick::_deadZone)
        .Operation("ResetInput", &Joystick::ResetInput);
}

void Joystick::ResetInput()
{
    _pointerId.reset();
    Tilt({});
}

void Joystick::OnPointerDown(PointerEventData& event)
{
    if (_pointerId || event.button != PointerButton::Left)
        return;
    _pointerId = event.pointerId;
    event.useDragThreshold = false;
    OnDrag(event);
}

void Joystick::OnPointerUp(PointerEventData& event)
{
    if (event.pointerId == _pointerId)
        ResetInput();
}

void Joystick::OnDrag(PointerEventData& event)
{
    const auto point = GetRectTransform().ScreenToLocal(event.position);
    if (event.pointerId != _pointerId || !point)
        return;
    const Rect area = GetRectTransform().GetRect();
    const Vector2 offset = *point - area.Center();
    // Each axis is measured against its own half length: in an area of 200 by 100, an offset of
    // (50, 25) becomes (0.5, 0.5).
    Tilt(ClampMagnitude(Vector2(Divide(offset.x, area.width / 2), Divide(offset.y, area.height / 2)), 1));
}

void Joystick::OnDisable()
{
    UIComponent::OnDisable();
    ResetInput();
}

void Joystick::Tilt(Vector2 tilt)
{
    // Inside the dead zone the direction reads zero, but the handle still follows the pointer.
    _direction = Magnitude(tilt) > _deadZone ? tilt : Vector2();
    if (_handle)
        _handle->SetAnchoredPosition(tilt * _handleRange * GetRectTransform().Size() / 2.0f);
}

} // namespace engine
