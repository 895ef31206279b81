/*
 * Hands pointer events that land on one graphic to a target, and selects an input field's whole
 * text after it gains focus. The wrapper keeps no record of a drag: each stage is tested by
 * Forwards and passed on by itself, while clicks raise an event of their own. The focus handler
 * works in two steps, with OnFocus setting a flag and LateUpdate acting on it.
 */
#include "frontend/gamepad/DragForwarding.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/InputField.h"

namespace Zelk::UI::Utils {

void ScrollRectInputWrapper::Describe(engine::Type<ScrollRectInputWrapper>& type)
{
    type.Extends<engine::Graphic>()
        .Field("_target", &ScrollRectInputWrapper::_target)
        .Field("OnClickEvent", &ScrollRectInputWrapper::OnClickEvent)
        .Field("_inputEnabled", &ScrollRectInputWrapper::_inputEnabled)
        .Operation("SetDragEnabled", &ScrollRectInputWrapper::SetDragEnabled);
}

void ScrollRectInputWrapper::OnPotentialDrag(engine::PointerEventData& event)
{
    if (!Forwards())
        return;
    // Set before the event is passed on, so the target sees the flag and has the last word on it.
    event.useDragThreshold = true;
    _target->OnPotentialDrag(event);
}

void ScrollRectInputWrapper::OnBeginDrag(engine::PointerEventData& event)
{
    if (Forwards())
        _target->OnBeginDrag(event);
}

void ScrollRectInputWrapper::OnDrag(engine::PointerEventData& event)
{
    if (Forwards())
        _target->OnDrag(event);
}

void ScrollRectInputWrapper::OnEndDrag(engine::PointerEventData& event)
{
    if (Forwards())
        _target->OnEndDrag(event);
}

void ScrollRectInputWrapper::OnScroll(engine::PointerEventData& event)
{
    // Unlike the drag stages, scrolling does not ask Forwards and needs only a target.
    if (_target)
        _target->OnScroll(event);
}

void ScrollRectInputWrapper::OnPointerClick(engine::PointerEventData& event)
{
    // A release that ends a drag must not count as a click as well.
    if (!event.dragging)
        OnClickEvent.Raise();
}

} // namespace Zelk::UI::Utils

namespace Zelk::UI {

void SelectTextOnFocusHandler::Describe(engine::Type<SelectTextOnFocusHandler>& type)
{
    type.Field("_inputField", &SelectTextOnFocusHandler::_inputField);
}

void SelectTextOnFocusHandler::OnEnable()
{
    // OnDisable removes this same pair of object and method, so enabling again does not add a
    // second handler.
    if (_inputField)
        _inputField->onFocus.Add(this, &SelectTextOnFocusHandler::OnFocus);
}

void SelectTextOnFocusHandler::OnDisable()
{
    if (_inputField)
        _inputField->onFocus.Remove(this, &SelectTextOnFocusHandler::OnFocus);
    // A focus noted just before the object is disabled must not select the text once it is enabled
    // again.
    _selectOnFocus = false;
}

void SelectTextOnFocusHandler::OnFocus(const std::string&)
{
    // The selection waits for LateUpdate, so it comes after whatever the field still does while
    // taking the focus.
    _selectOnFocus = true;
}

void SelectTextOnFocusHandler::LateUpdate()
{
    if (!_selectOnFocus || !_inputField)
        return;
    // One focus selects once; with the flag left set, each frame would overwrite the player's own
    // selection.
    _selectOnFocus = false;
    // The length is in UTF-16 units, not bytes: "né" takes three bytes in UTF-8 but counts as 2.
    const auto length = static_cast<int>(engine::Text::ToUtf16(_inputField->Text()).size());
    _inputField->SetSelection(0, length);
}

} // namespace Zelk::UI
