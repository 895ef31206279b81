#pragma once

namespace Zelk {

/// Hides the mouse cursor while a gamepad plays.
class MouseInputManager {
public:
    void Update();
    void OnFocus();
};

} // namespace Zelk
