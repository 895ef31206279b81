#pragma once

#include "engine/ui/EventData.h"

#include <vector>

namespace engine {

class UIInputModule;

/// Turns input into the UI's events, and keeps its one selection.
class EventSystem {
public:
    static Ref<SceneObject> Selected();
    /// Tells the old selection, then the new one. `cause` is what they are handed.
    static void SetSelected(Ref<SceneObject> object, EventData* cause = nullptr);
    /// Whether keys or a gamepad have moved through the UI since a pointer was last pressed.
    static bool IsNavigating();

    /// Appends every graphic that takes hits at the screen point, the topmost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    /// The topmost one's object.
    static Ref<SceneObject> Raycast(Vector2 screenPoint);

    /// Null for a pointer that is not in use. In the frame of a release it is as it was just before, so that a tap
    /// which closed a panel still counts as a tap on it. The touch that mirrors the mouse gives the left button.
    static const PointerEventData* LastPointer(int pointerId);
    static bool IsPointerOverObject(int pointerId = PointerEventData::LeftMouseId);

    /// The running module that was enabled last. Events flow without one too.
    static Ref<UIInputModule> CurrentInputModule();

    /// The frame's step.
    static void Update();
    static void Reset();

private:
    friend class UIInputModule;

    static std::vector<UIInputModule*>& InputModules();
};

} // namespace engine
