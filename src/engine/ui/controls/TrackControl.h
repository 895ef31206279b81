#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

NAMED_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A control whose handle is dragged along a line: the rectangle of the handle's parent.
class TrackControl : public Selectable, public IPotentialDragHandler, public IDragHandler {
public:
    static void Describe(Type<TrackControl>& type);

    void OnPotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    /// Along the track a move changes the value.
    void OnMove(MoveEventData& event) override;

protected:
    TrackControl(TrackDirection direction, Navigation navigation) : Selectable(navigation), _direction(direction) {}

    /// Changes the value by one step: 1 up or -1 down.
    virtual void Step(float sign) = 0;

    const Ref<RectTransform>& Handle() const { return _handle; }
    bool IsOnHandle(Vector2 screenPoint) const;
    bool Accepts(const PointerEventData& event) const { return event.button == PointerButton::Left && AcceptsInput(); }

    /// Where the point lies along the parent of `part`, from 0 at the track's start to 1 at its end, and beyond.
    std::optional<float> FractionAt(Vector2 screenPoint, const Ref<RectTransform>& part) const;
    /// Anchors `part` between two such fractions.
    void Span(RectTransform& part, float from, float to) const;

private:
    RectAxis TrackAxis() const;
    bool IsReversed() const;

    TrackDirection _direction;
    Ref<RectTransform> _handle;
};

} // namespace engine
