/*
 * Scrolls by changing the content's anchored position, after comparing the viewport with the
 * content's bounds in the viewport's space. A drag holds a grip from its beginning to its end, and
 * LateUpdate learns a speed from it. Without a grip LateUpdate lets the content coast or spring
 * back. It then updates the scrollbars and raises the change event, so movement from any source is
 * reported in one place. The bars' own events lead back to ScrollTo, except while LateUpdate is
 * setting them.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>

namespace engine {

namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float SpeedKeptPerSecond = 0.1f;
// In units a second. Decay alone would only approach zero, so slower content is stopped.
constexpr float RestingSpeed = 4;
/// How quickly the remembered speed of a drag follows the pointer's, per second.
constexpr float SpeedFollowing = 15;
// The smoothing time with which elastic content returns to its end.
constexpr float SpringSeconds = 0.1f;
// The share of a small pull past the end that the content follows.
constexpr float Resistance = 0.5f;
/// Distances below this are rounding errors.
constexpr float Tolerance = 0.01f;

/// How far elastic content goes when it is pulled past its end.
float Stretch(float pull, float viewLength)
{
    // Keeps the sign of the pull and approaches the view's length without reaching it. In a view
    // of 100, a pull of 100 gives 5000 / 150, about 33.
    return Divide(pull * Resistance * viewLength, std::abs(pull) * Resistance + viewLength);
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Extends<Component>()
        .Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("movement", &ScrollView::_movement)
        .Field("inertia", &ScrollView::_inertia)
        .Field("wheelStep", &ScrollView::_wheelStep)
        .Field("followSelection", &ScrollView::_followSelection)
        .Field("horizontalScrollbar", &ScrollView::_horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollView::_verticalScrollbar)
        .Field("hideScrollbars", &ScrollView::_hideScrollbars)
        .Field("onValueChanged", &ScrollView::onValueChanged)
        .Operation("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition)
        .Operation("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition)
        .Operation("StopMovement", &ScrollView::StopMovement);
}

RectTransform& ScrollView::Viewport() const
{
    return _viewport ? *_viewport : GetRectTransform();
}

void ScrollView::SetVerticalScrollbar(Ref<Scrollbar> scrollbar)
{
    // The old bar must be let go while the field still names it. A disabled view listens to the
    // new one in OnEnable.
    IgnoreScrollbars();
    _verticalScrollbar = std::move(scrollbar);
    if (IsActiveAndEnabled())
        ListenToScrollbars();
}

Vector2 ScrollView::NormalizedPosition() const
{
    Vector2 position(0, 1);
    if (!_content)
        return position;
    Layout::Flush();
    const Rect view = Viewport().GetRect();
    const Rect bounds = ContentBounds();
    for (const RectAxis axis : RectAxes) {
        const float hidden = (bounds.Size() - view.Size())[axis];
        // Also keeps the division away from zero. With a view from 0 to 100 and content from -50
        // to 250, 200 are hidden and the position is 50 / 200 = 0.25.
        if (hidden > Tolerance)
            position[axis] = (view.Min() - bounds.Min())[axis] / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    for (const RectAxis axis : RectAxes)
        ScrollTo(axis, position[axis]);
}

void ScrollView::Reveal(RectTransform& part)
{
    if (!_content)
        return;
    Layout::Flush();
    const Rect view = Viewport().GetRect();
    const Rect bounds = InViewport(part);
    // In a view from 0 to 100, a part from -30 to 10 gives 30, one from 90 to 120 gives -20, and
    // one that is inside gives 0. For a part larger than the view the outer minimum decides, so
    // its top and right edges are lined up.
    const Vector2 shift = glm::min(glm::max(view.Min() - bounds.Min(), 0.0f), view.Max() - bounds.Max());
    Shift(shift + Correction(shift));
    StopMovement();
}

void ScrollView::OnPotentialDrag(PointerEventData& event)
{
    // Halts coasting content without waiting for a drag to begin.
    if (event.button == PointerButton::Left)
        StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event)
{
    if (event.button != PointerButton::Left || !IsActiveAndEnabled() || !_content)
        return;
    if (const std::optional<Vector2> pointer = Viewport().ScreenToLocal(event.position))
        _grip = Grip{*pointer, _content->AnchoredPosition(), event.pointerId};
}

void ScrollView::OnDrag(PointerEventData& event)
{
    const std::optional<Vector2> pointer = Viewport().ScreenToLocal(event.position);
    if (!_grip || _grip->pointerId != event.pointerId || !_content || !pointer)
        return;
    // Reckoned from the start of the drag, not from the last event, so stretching and corrections
    // do not add up. If the content began at 10, the pointer went from 5 to 25 and the content is
    // now at 18, the shift is 12.
    Vector2 shift = _grip->content + *pointer - _grip->pointer - _content->AnchoredPosition();
    const Vector2 correction = Correction(shift);
    shift += correction;
    if (_movement == Movement::Elastic) {
        // The correction has put the content exactly at its end, and this gives part of it back. A
        // correction of -100 in a view of 100 leaves the content about 33 past the end.
        for (const RectAxis axis : RectAxes)
            shift[axis] -= Stretch(correction[axis], Viewport().Size()[axis]);
    }
    Shift(shift);
}

void ScrollView::OnEndDrag(PointerEventData& event)
{
    // The velocity is kept, so that LateUpdate can coast on with it.
    if (_grip && _grip->pointerId == event.pointerId)
        _grip.reset();
}

void ScrollView::OnScroll(PointerEventData& event)
{
    if (!IsActiveAndEnabled() || !_content)
        return;
    Layout::Flush();
    Vector2 shift = -event.scrollDelta * _wheelStep;
    // Lets a plain wheel scroll a view that is only horizontal: a vertical delta of 1 at a step of
    // 60 makes y -60 and so adds 60 to x. Shift then drops the y part.
    if (!_vertical)
        shift.x -= shift.y;
    // The correction is applied in full, so the wheel does not stretch elastic content.
    Shift(shift + Correction(shift));
    StopMovement();
}

void ScrollView::OnEnable()
{
    UIComponent::OnEnable();
    ListenToScrollbars();
}

void ScrollView::OnDisable()
{
    IgnoreScrollbars();
    StopMovement();
    _grip.reset();
}

void ScrollView::LateUpdate()
{
    if (!_content)
        return;
    Layout::Flush();
    FollowSelection();

    // The element that was forwarding a drag may have gone without ending it.
    const PointerEventData* const pointer = _grip ? EventSystem::LastPointer(_grip->pointerId) : nullptr;
    if (!pointer || !pointer->dragging)
        _grip.reset();

    // The speed is divided by the time passed, which must not be zero.
    if (const float seconds = Time::UnscaledDeltaTime(); seconds > 0) {
        const Vector2 speed = (_content->AnchoredPosition() - _lastContentPosition) / seconds;
        if (!_grip)
            Coast(seconds);
        else if (_inertia)
            _velocity = Lerp(_velocity, speed, seconds * SpeedFollowing);
    }
    // Taken after coasting, so the next speed measures only what moves the content from here on.
    _lastContentPosition = _content->AnchoredPosition();

    const Vector2 position = NormalizedPosition();
    for (const RectAxis axis : RectAxes)
        UpdateScrollbar(axis, position[axis]);
    // The first frame has no earlier position to compare with, so it only records one.
    if (std::exchange(_reportedPosition, position).value_or(position) != position)
        onValueChanged.Raise(position);
}

Rect ScrollView::InViewport(RectTransform& part) const
{
    const Rect rect = part.GetRect();
    Matrix4 toViewport(1);
    // By local placements, which hold also while the view is scaled to nothing.
    const SceneObject& viewport = Viewport().GetSceneObject();
    // The part must lie within the viewport, or the walk runs on to the root and the result is in
    // another space. Each parent's matrix goes on the left, so a point passes through the
    // innermost placement first. The viewport's own placement is left out.
    for (const SceneObject* object = &part.GetSceneObject(); object && object != &viewport; object = object->Parent()) {
        const Transform& local = object->GetTransform();
        toViewport = Compose(local.LocalPosition(), local.LocalRotation(), local.LocalScale()) * toViewport;
    }
    // A turned part is measured by the upright box around it: 10 by 20 turned by 90 degrees counts
    // as 20 by 10.
    const Bounds box = Bounds::FromMinMax({rect.Min(), 0}, {rect.Max(), 0}).Transformed(toViewport);
    return Rect::FromMinMax(box.Min(), box.Max());
}

Rect ScrollView::ContentBounds() const
{
    const Rect bounds = InViewport(*_content);
    const Vector2 spare = glm::max(Viewport().Size() - bounds.Size(), 0.0f);
    // The pivot decides where content that fits comes to rest. Content 60 high in a view of 100
    // has 40 to spare: a pivot of 1 puts it all below, which keeps the content at the top, and 0.5
    // puts 20 on either side.
    const Vector2 min = bounds.Min() - spare * _content->Pivot();
    return Rect::FromMinMax(min, min + bounds.Size() + spare);
}

Vector2 ScrollView::Correction(Vector2 shift) const
{
    if (_movement == Movement::Unrestricted)
        return {};
    const Rect view = Viewport().GetRect();
    const Rect bounds = ContentBounds();
    // Positive where a gap would open at the top or right, negative at the bottom or left. With a
    // view from 0 to 100 and content from -50 to 250, a shift of 80 would start the content at 30,
    // so the correction is -30.
    Vector2 correction = glm::min(glm::max(view.Max() - bounds.Max() - shift, 0.0f), view.Min() - bounds.Min() - shift);
    for (const RectAxis axis : RectAxes) {
        // Coast takes anything but zero as a sign that the end was passed, so rounding errors must
        // not remain.
        if (!Scrolls(axis) || std::abs(correction[axis]) < Tolerance)
            correction[axis] = 0;
    }
    return correction;
}

void ScrollView::Shift(Vector2 shift) const
{
    // The flags count as 0 or 1, which holds an axis that does not scroll in place.
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift * Vector2(_horizontal, _vertical));
}

void ScrollView::ScrollTo(RectAxis axis, float position)
{
    if (!_content)
        return;
    Layout::Flush();
    const Rect view = Viewport().GetRect();
    const Rect bounds = ContentBounds();
    // Elastic content may be sent past its end, from where Coast springs it back.
    const float reachable = _movement == Movement::Clamped ? Clamp01(position) : position;
    Vector2 shift;
    // For a view from 0 to 100, content from -50 to 250 and a position of 1, the shift is 0 - 200
    // + 50 = -150, which brings the content's top to 100.
    shift[axis] = (view.Min() - (bounds.Size() - view.Size()) * reachable - bounds.Min())[axis];
    // Shift is not used here, so a position can be set also on an axis that does not scroll.
    if (std::abs(shift[axis]) > Tolerance)
        _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
    _velocity[axis] = 0;
}

void ScrollView::Coast(float seconds)
{
    const Vector2 overshoot = Correction({});
    Vector2 shift;
    for (const RectAxis axis : RectAxes) {
        if (_movement == Movement::Elastic && overshoot[axis] != 0) {
            // Gives this frame's part of the way back. The velocity is handed over, so a fast
            // coast first carries on past the end before it turns.
            shift[axis] = SmoothDamp(0, overshoot[axis], _velocity[axis], SpringSeconds, seconds);
            continue;
        }
        // The power makes the decay independent of the frame rate: a speed of 100 is down to 10
        // after a second, however many frames that took.
        _velocity[axis] *= std::pow(SpeedKeptPerSecond, seconds);
        if (!_inertia || std::abs(_velocity[axis]) < RestingSpeed)
            _velocity[axis] = 0;
        shift[axis] = _velocity[axis] * seconds;
    }
    if (_movement == Movement::Clamped) {
        const Vector2 correction = Correction(shift);
        shift += correction;
        // An axis that ran into its end stops, while the other one coasts on.
        _velocity *= Vector2(correction.x == 0, correction.y == 0);
    }
    Shift(shift);
}

void ScrollView::FollowSelection()
{
    const Ref<SceneObject> selected = EventSystem::Selected();
    // The exchange comes first, so a selection is remembered even when it is not followed. Each
    // change is acted on once, which leaves the user free to scroll away afterwards.
    if (std::exchange(_lastSelected, selected) == selected || !_followSelection || !EventSystem::IsNavigating())
        return;
    if (selected && selected->IsWithin(_content->GetSceneObject()))
        Reveal(RectTransform::Of(*selected));
}

void ScrollView::UpdateScrollbar(RectAxis axis, float position)
{
    const Ref<Scrollbar> bar = axis == Horizontal ? _horizontalScrollbar : _verticalScrollbar;
    if (!bar || !_content)
        return;
    const float viewLength = Viewport().Size()[axis];
    const float contentLength = ContentBounds().Size()[axis];
    // The visible share: a view of 100 on content of 400 gives 0.25.
    bar->SetSize(Divide(viewLength, contentLength, 1));
    if (_hideScrollbars)
        bar->GetSceneObject().SetActive(contentLength > viewLength + Tolerance);

    // Setting the bar raises its event. Without the flag its value, clamped and perhaps stepped,
    // would come back through ScrollTo and pull stretched content to its end.
    _updatingScrollbar = true;
    Guarded(bar.Get(), "onValueChanged", [&] { bar->SetValue(position); });
    _updatingScrollbar = false;
}

void ScrollView::ListenToScrollbars()
{
    if (_horizontalScrollbar)
        _horizontalScrollbar->onValueChanged.Add(this, &ScrollView::OnHorizontalBarMoved);
    if (_verticalScrollbar)
        _verticalScrollbar->onValueChanged.Add(this, &ScrollView::OnVerticalBarMoved);
}

void ScrollView::IgnoreScrollbars()
{
    if (_horizontalScrollbar)
        _horizontalScrollbar->onValueChanged.Remove(this, &ScrollView::OnHorizontalBarMoved);
    if (_verticalScrollbar)
        _verticalScrollbar->onValueChanged.Remove(this, &ScrollView::OnVerticalBarMoved);
}

void ScrollView::OnHorizontalBarMoved(float value)
{
    if (!_updatingScrollbar)
        ScrollTo(Horizontal, value);
}

void ScrollView::OnVerticalBarMoved(float value)
{
    if (!_updatingScrollbar)
        ScrollTo(Vertical, value);
}

} // namespace engine
