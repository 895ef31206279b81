#pragma once

#include "engine/ui/EventData.h"

#include <vector>

namespace engine {

/// Follows one finger or mouse button, and sends the events that its moves, presses and releases give rise to.
class Pointer {
public:
    enum class Ending { Released, Cancelled };

    explicit Pointer(int id, PointerButton button = PointerButton::Left);

    bool IsDown() const { return _down; }
    /// See `EventSystem::LastPointer`.
    const PointerEventData* LastState() const;

    void MoveTo(Vector2 position, const Ref<SceneObject>& under);
    /// Sends exits and enters.
    void Hover();
    void Press();
    void Drag();
    void Release(Ending ending);
    void Scroll(Vector2 notches);
    /// The finger is gone, or the mouse is no longer in use.
    void Leave();

private:
    void CountClick();
    bool HasLeftPressPoint() const;
    void BeginDrag();

    PointerEventData _event;
    PointerEventData _beforeRelease;
    std::int64_t _releaseFrame = -1;
    bool _present = false;
    bool _down = false;

    Ref<SceneObject> _under;
    /// The objects that were entered and not yet left.
    std::vector<Ref<SceneObject>> _entered;
    Ref<SceneObject> _lastPressed;
    double _lastPressTime = 0;
};

} // namespace engine
