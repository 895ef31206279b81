#pragma once

#include "hud/hub/CanvasesSwitcher.h"

namespace Zelk::UI::Utils {

/// The stack of canvas kinds over the switcher, so that modal screens can nest: only the top kind is shown.
class CanvasesStackedSwitcher {
public:
    using CanvasKind = CanvasesSwitcher::CanvasKind;

    void Push(CanvasKind kind);
    /// Takes the top off only when it is `kind`; answers it, or `None`.
    CanvasKind Pop(CanvasKind kind);
    /// `None` for an empty stack.
    CanvasKind Top() const;
};

} // namespace Zelk::UI::Utils
