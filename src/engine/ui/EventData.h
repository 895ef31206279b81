#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Padding.h"

namespace engine {

class Graphic;

/// What the event system tells a handler.
class EventData : public Object {
public:
    /// Says that the event is dealt with. A used selected-update keeps this frame's keys from navigating.
    void Use() { used = true; }

    bool used = false;
    /// The UI's selection when the event was sent.
    Ref<SceneObject> selectedObject;
};

NAMED_ENUM(MoveDirection, Left, Up, Right, Down);

constexpr RectAxis AxisOf(MoveDirection direction)
{
    return direction == MoveDirection::Left || direction == MoveDirection::Right ? Horizontal : Vertical;
}

/// 1 for right and up, -1 for left and down.
constexpr float SignOf(MoveDirection direction)
{
    return direction == MoveDirection::Right || direction == MoveDirection::Up ? 1 : -1;
}

class MoveEventData : public EventData {
public:
    MoveDirection direction = MoveDirection::Left;
};

struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
};

NAMED_ENUM(PointerButton, Left, Right, Middle);

/// The state of one finger or mouse button. It lasts from event to event, and a handler may rewrite its targets.
class PointerEventData : public EventData {
public:
    static constexpr int LeftMouseId = -1;
    static constexpr int RightMouseId = -2;
    static constexpr int MiddleMouseId = -3;

    /// A touch's finger, or one of the three above.
    int pointerId = LeftMouseId;
    PointerButton button = PointerButton::Left;

    /// In screen pixels from the bottom left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    /// The topmost object under the pointer.
    Ref<SceneObject> pointerEnter;
    /// The object that took the press and will get the release.
    Ref<SceneObject> pointerPress;
    /// The object that gets the drag events.
    Ref<SceneObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    /// True again at every press; switched off, the first movement starts the drag.
    bool useDragThreshold = true;
    /// 2 for the second of two quick presses on one object, and so on.
    int clickCount = 0;
};

} // namespace engine
