#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The keyboard that a device without keys shows for a text field. What is typed on it arrives as any other typing,
/// and its "done" key as Return.
class OnScreenKeyboard {
public:
    /// A text field calls these when editing begins and ends, on every device.
    static void Show();
    static void Hide();

    static bool Visible();
    /// In screen pixels; empty while it is hidden.
    static Rect Area();
    /// True in the frame in which its "done" key was pressed.
    static bool IsDone();
};

} // namespace engine
