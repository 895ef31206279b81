#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A touch is `Began` for one frame, and `Ended` or `Canceled` for one later frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    /// The lowest number that was free when the touch began.
    int fingerId = 0;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;
    /// It is the left mouse button, which code that also reads the mouse must not count twice.
    bool fromMouse = false;
};

} // namespace engine
