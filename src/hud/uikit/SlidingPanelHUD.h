#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A panel that slides in from the side and out again.
class SlidingPanelHUD : public engine::Component {
public:
    static void Describe(engine::Type<SlidingPanelHUD>& type);

    void Show();
    /// Slides out; `closedAction` follows once it is out.
    void Hide(const Action<>& closedAction);

    /// What slides; with `_showBlur` the game behind it is blurred while it is shown.
    Ref<SceneObject> menuPanel;
    bool _showBlur = false;
};

} // namespace Zelk
