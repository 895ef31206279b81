#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class CanvasScaler;
}

namespace Zelk {

/// The player's UI scale step, from -1 to 6: step m scales the HUD's canvases by 1 + 0.25 m.
class UIScaleMultiplier {
public:
    static constexpr std::string_view PrefKey = "UIScaleMultiplier";
    static constexpr int Unset = -1;

    /// Read from the preference once; without one, 0 below 2000 pixels of width and 4 from there. A screen narrower
    /// than 1000 pixels always gets -1, and reads the preference again next time.
    static int GetScaleMultiplier();
    /// Writes no preference.
    static void SetScaleMultiplier(int value);
    /// The canvas scale of a step; nothing for a step out of range.
    static std::optional<float> ScaleFactorOf(int step);

    static void Reset();

private:
    /// The step read last; `Unset` sends the next read to the preference.
    static inline int _uiScaleMultiplier = Unset;
};

/// Scales the canvas scaler on its object by the UI scale step. Give that scaler the mode `Constant`.
class ScaleHUD : public engine::Component {
public:
    static void Describe(engine::Type<ScaleHUD>& type);

    void ApplyScale();
    /// Every `ScaleHUD` of the scene, inactive ones included, after the step was changed.
    static void ApplyToScene();

private:
    void Start() override;
};

/// Lays a phone canvas out in the screen's own pixels.
class CanvasScalerPhone : public engine::Component {
public:
    static void Describe(engine::Type<CanvasScalerPhone>& type);

private:
    void OnCreate() override;

    Ref<engine::CanvasScaler> _canvasScaler;
};

namespace UI::Utils {

/// Keeps its rectangle on the safe area of the screen, at least about 20 pixels from its left and right edges.
class SafeAreaFitter : public engine::Component {
public:
    static constexpr float DefaultHorizontalMargins = 20;

    static void Describe(engine::Type<SafeAreaFitter>& type);

    void Fit();

private:
    void OnCreate() override;
    void FitToSafeArea();
};

} // namespace UI::Utils

} // namespace Zelk
