#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"

#include <optional>

namespace engine {

/// A stick on the screen, worked by the pointer that pressed it first. It is at full tilt at its rectangle's edge.
class Joystick : public UIComponent, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    static void Describe(Type<Joystick>& type);

    /// At most 1 long, with right and up positive.
    Vector2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

    /// Centres it until it is pressed anew.
    void ResetInput();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    void OnDisable() override;

    void Tilt(Vector2 tilt);

    Ref<RectTransform> _handle;
    /// How far the handle travels, as a share of the way to the edge.
    float _handleRange = 0.6f;
    float _deadZone = 0.1f;

    std::optional<int> _pointerId;
    Vector2 _direction;
};

} // namespace engine
