#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk::UI::Utils {

/// Turns the HUD's groups of canvases on and off.
class CanvasesSwitcher : public engine::Component {
public:
    NESTED_NAMED_ENUM(CanvasKind, None, Blur, Game, UITop, UI, Loading);

    /// Nothing for `None` or a locked kind.
    void SetCanvasesEnabled(CanvasKind kind, bool enabled);
    /// Touches only the canvases of `except`, which end opposite to `enabled`; with false it shows them over the rest.
    void SetAllCanvasesEnabledExcept(CanvasKind except, bool enabled);
};

} // namespace Zelk::UI::Utils
