#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
class Toggle;
} // namespace engine

namespace Zelk {

/// A toggle that makes a canvas group see-through while it is on.
class HideCanvas : public engine::Component {
public:
    static void Describe(engine::Type<HideCanvas>& type);

    /// Bound to the toggle's change.
    void SetAlpha();

    Ref<engine::Toggle> _toggle;
    Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace Zelk
