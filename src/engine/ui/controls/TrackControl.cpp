/*
 * Converts between screen points, fractions along a track and anchors, and turns moves along the
 * track into steps. Reversed directions are dealt with here, so derived controls can count from
 * the track's start whichever way it runs.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TrackControl::Describe(Type<TrackControl>& type)
{
    type.Extends<Selectable>().Field("direction", &TrackControl::_direction).Field("handle", &TrackControl::_handle);
}

void TrackControl::OnMove(MoveEventData& event)
{
    if (AxisOf(event.direction) == TrackAxis() && AcceptsInput())
        Step(IsReversed() ? -SignOf(event.direction) : SignOf(event.direction));
    else
        Selectable::OnMove(event);
}

bool TrackControl::IsOnHandle(Vector2 screenPoint) const
{
    return _handle && _handle->ContainsScreenPoint(screenPoint);
}

std::optional<float> TrackControl::FractionAt(Vector2 screenPoint, const Ref<RectTransform>& part) const
{
    // Measured on the parent, because that is what the anchors set by Span refer to.
    RectTransform& line = part && part->ParentRect() ? *part->ParentRect() : GetRectTransform();
    const std::optional<Vector2> local = line.ScreenToLocal(screenPoint);
    const RectAxis axis = TrackAxis();
    if (!local || line.Size()[axis] <= 0)
        return std::nullopt;
    // Not clamped, so a point off the track gives less than 0 or more than 1. On a track of 200, a
    // point 50 from its minimum gives 0.25, or 0.75 when reversed.
    const float fraction = (*local - line.GetRect().Min())[axis] / line.Size()[axis];
    return IsReversed() ? 1 - fraction : fraction;
}

void TrackControl::Span(RectTransform& part, float from, float to) const
{
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    // Reversing also swaps the ends, which keeps the minimum below the maximum: 0.2 to 0.5 becomes
    // 0.5 to 0.8.
    min[TrackAxis()] = IsReversed() ? 1 - to : from;
    max[TrackAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

RectAxis TrackControl::TrackAxis() const
{
    return _direction == TrackDirection::LeftToRight || _direction == TrackDirection::RightToLeft ? Horizontal
                                                                                                  : Vertical;
}

bool TrackControl::IsReversed() const
{
    return _direction == TrackDirection::RightToLeft || _direction == TrackDirection::TopToBottom;
}

} // namespace engine
