#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"

#include <optional>

namespace engine {

class Scrollbar;

/// Moves its content behind a viewport, by drag, wheel and scrollbar. Other components may hand it their events.
class ScrollView : public UIComponent,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// What happens at the content's ends.
    NESTED_NAMED_ENUM(Movement, Clamped, Elastic, Unrestricted);

    static void Describe(Type<ScrollView>& type);

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    /// By default the view's own rectangle.
    RectTransform& Viewport() const;

    const Ref<Scrollbar>& HorizontalScrollbar() const { return _horizontalScrollbar; }
    const Ref<Scrollbar>& VerticalScrollbar() const { return _verticalScrollbar; }
    void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);
    void SetScrolls(RectAxis axis, bool scrolls) { (axis == Horizontal ? _horizontal : _vertical) = scrolls; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits reads as top left.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(Vertical, position); }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(Horizontal, position); }

    /// Scrolls no further than is needed to show a part of the content.
    void Reveal(RectTransform& part);
    void SetFollowsSelection(bool follows) { _followSelection = follows; }

    /// In units a second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void OnPotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    /// Raised with the normalized position in each frame in which it has changed.
    BoundEvent<Vector2> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Where the pointer and the content were when the drag began.
    struct Grip {
        Vector2 pointer;
        Vector2 content;
        int pointerId = 0;
    };

    bool Scrolls(RectAxis axis) const { return axis == Horizontal ? _horizontal : _vertical; }
    Rect InViewport(RectTransform& part) const;
    /// Grown to the viewport's size where it is smaller.
    Rect ContentBounds() const;
    /// What would bring the content back into its range after it was moved by `shift`.
    Vector2 Correction(Vector2 shift) const;
    void Shift(Vector2 shift) const;
    void ScrollTo(RectAxis axis, float position);

    void Coast(float seconds);
    void FollowSelection();
    void UpdateScrollbar(RectAxis axis, float position);
    void ListenToScrollbars();
    void IgnoreScrollbars();
    void OnHorizontalBarMoved(float value);
    void OnVerticalBarMoved(float value);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    Movement _movement = Movement::Clamped;
    bool _inertia = true;
    float _wheelStep = 60;
    bool _followSelection = false;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    bool _hideScrollbars = false;

    std::optional<Grip> _grip;
    Vector2 _velocity;
    Vector2 _lastContentPosition;
    std::optional<Vector2> _reportedPosition;
    Ref<SceneObject> _lastSelected;
    bool _updatingScrollbar = false;
};

} // namespace engine
