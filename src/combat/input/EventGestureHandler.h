#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"
#include "foundation/Prelude.h"

namespace engine {
class ScrollView;
}

namespace Zelk::UI {

/// Turns a UI element's presses into a click, a double click, a long press or a sideways swipe, and hands the
/// other drags to the scroll view around it.
class EventGestureHandler : public engine::UIComponent,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    /// Squared pixels: a drag counts once it is longer than 5 pixels.
    static constexpr float DISTANCE_THRESHOLD = 25.0f;
    /// A drag is a swipe within about 53 degrees of the horizontal.
    static constexpr float COS_ANGLE_SWIPE_TOLERANCE = 0.6f;
    /// Seconds of real time in which a second release makes a double click.
    static constexpr float DOUBLE_CLICK_TIMEOUT = 0.3f;

    NESTED_NAMED_ENUM(GestureAction, Idle, Swiping, Scrolling);

    static void Describe(engine::Type<EventGestureHandler>& type);

    /// Set by the element that owns the handler; the long press also serves the swipe.
    Action<> OnClickAction;
    Action<> OnDoubleClickAction;
    Action<> OnLongPressAction;

    void SetScrollRect(Ref<engine::ScrollView> scrollRect) { _scrollRect = std::move(scrollRect); }
    GestureAction CurrentAction() const { return _action; }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

private:
    void Start() override;
    void OnDisable() override;

    Routine ResolveGesture();
    void StopResolver();
    /// Forgets the press under way, so that the next one starts afresh.
    void ClearPress();

    Ref<engine::ScrollView> _scrollRect;
    int _clickCount = 0;
    bool _isStarted = false;
    bool _isPressed = false;
    GestureAction _action = GestureAction::Idle;
    engine::RoutineHandle _resolver;
};

} // namespace Zelk::UI
