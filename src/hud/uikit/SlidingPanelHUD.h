#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

namespace Zelk {

/// A panel that slides in from the left and out again: the in-game menu and the main menu. It reaches under a
/// cut-out on the left. With `_showBlur` it blurs the game behind it and holds the canvas kind UITop from `Show` until
/// it is disabled, once however often it is shown.
class SlidingPanelHUD : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.3f;

    static void Describe(engine::Type<SlidingPanelHUD>& type);

    void Show();
    /// Slides out; `closedAction`, when given, runs once it is out. The owner disables the panel afterwards.
    void Hide(const Action<>& closedAction);
    /// Closes the in-game menu.
    void Close();

    /// The blur and the canvas kind UITop are held for the panel.
    bool HoldsCanvas() const { return _holdsCanvas; }

private:
    void Start() override;
    void OnDisable() override;
    void AdjustWidthToSafeArea();
    void SlideTo(float x, const Action<>& done);
    engine::RectTransform* Panel() const;

    Ref<SceneObject> menuPanel;
    bool _showBlur = false;
    bool _holdsCanvas = false;
    engine::Tween _slide;
};

} // namespace Zelk
