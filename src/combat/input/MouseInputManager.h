#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// Hides the mouse cursor while a gamepad plays, and shows it again when a mouse button is pressed.
class MouseInputManager {
public:
    /// Seconds without mouse activity after which the cursor hides.
    static constexpr double HideAfterSeconds = 3;

    void Update();
    void OnFocus();
    /// Does nothing when the cursor already is as asked, unless `force`.
    void SetCursorVisibility(bool bVisible, bool force);

    bool IsVisible() const { return visible; }

private:
    /// The cursor counts as hidden until the first click.
    bool visible = false;
    double lastActionTime = 0;
    Vector2 lastPos;
};

} // namespace Zelk
