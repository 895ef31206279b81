#pragma once

namespace Zelk::UI::Utils {

class UIHelper {
public:
    /// Any current touch is over a UI element.
    static bool IsPointerOverUI();
};

} // namespace Zelk::UI::Utils
