/*
 * Turns the player's scale step into canvas scale factors and fits rectangles to the screen's safe
 * area. The step is kept in one static value, filled from the preference or the screen width; each
 * ScaleHUD reads it on Start and hands the matching factor to its scaler. Setting a new step
 * changes no canvas by itself, so ApplyToScene has to follow it. The phone scaler and the safe
 * area fitter work apart from the step and do their work on creation.
 */
#include "hud/uikit/UIScale.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Zelk {

namespace {

constexpr int LargeScreenWidth = 2000;
constexpr int LargeScreenStep = 4;
constexpr int TinyScreenWidth = 1000;
constexpr int LowestStep = -1;
constexpr std::array<float, 8> StepFactors{0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f};

} // namespace

// Without a preference, a width of 1920 gives step 0 and a width of 2560 gives step 4.
int UIScaleMultiplier::GetScaleMultiplier()
{
    int& step = _uiScaleMultiplier;
    if (step == Unset) {
        if (engine::Preferences::HasKey(PrefKey))
            step = engine::Preferences::GetInt(PrefKey);
        else
            step = engine::Screen::Width() < LargeScreenWidth ? 0 : LargeScreenStep;
    }
    // This comes last, so it overrides a stored or set step. -1 is both the lowest step and the
    // unset mark: the caller scales by 0.75, and the next call starts again from the preference.
    if (engine::Screen::Width() < TinyScreenWidth)
        step = Unset;
    return step;
}

void UIScaleMultiplier::SetScaleMultiplier(int value)
{
    _uiScaleMultiplier = value;
}

std::optional<float> UIScaleMultiplier::ScaleFactorOf(int step)
{
    // Shifts the steps so that the lowest lands on index 0: step -1 gives 0.75, step 4 gives index
    // 5 and 2.0.
    const int index = step - LowestStep;
    if (index < 0 || index >= static_cast<int>(StepFactors.size()))
        return std::nullopt;
    return StepFactors[static_cast<std::size_t>(index)];
}

void UIScaleMultiplier::Reset()
{
    _uiScaleMultiplier = Unset;
}

void ScaleHUD::Describe(engine::Type<ScaleHUD>& type)
{
    type.Operation("ApplyScale", &ScaleHUD::ApplyScale);
}

void ScaleHUD::Start()
{
    ApplyScale();
}

void ScaleHUD::ApplyScale()
{
    const int step = UIScaleMultiplier::GetScaleMultiplier();
    const Ref<engine::CanvasScaler> scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler)
        return;
    // A step outside the table leaves the scaler's factor as it was.
    if (const std::optional<float> factor = UIScaleMultiplier::ScaleFactorOf(step))
        scaler->SetScaleFactor(*factor);
}

void ScaleHUD::ApplyToScene()
{
    for (const Ref<ScaleHUD>& scale : engine::Scene::FindAll<ScaleHUD>(engine::Search::IncludeInactive))
        scale->ApplyScale();
}

void CanvasScalerPhone::Describe(engine::Type<CanvasScalerPhone>& type)
{
    type.Field("_canvasScaler", &CanvasScalerPhone::_canvasScaler);
}

void CanvasScalerPhone::OnCreate()
{
    if (_canvasScaler)
        _canvasScaler->SetReferenceResolution(engine::Screen::Size());
}

namespace UI::Utils {

void SafeAreaFitter::Describe(engine::Type<SafeAreaFitter>& type)
{
    type.Operation("Fit", &SafeAreaFitter::Fit);
}

void SafeAreaFitter::OnCreate()
{
    FitToSafeArea();
}

void SafeAreaFitter::Fit()
{
    FitToSafeArea();
}

void SafeAreaFitter::FitToSafeArea()
{
    const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        Log::Info("{} no RectTransform found", GetSceneObject().Name());
        return;
    }
    const engine::Canvas* canvas = engine::Canvas::RootOf(GetSceneObject());
    if (!canvas)
        return;
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Rect pixels = canvas->PixelRect();
    // These widths and heights are divisors below, so the anchors stay untouched until they are
    // positive.
    if (safe.width <= 0 || pixels.width <= 0 || pixels.height <= 0)
        return;
    // Anchors are fractions of the canvas. With a safe area from 100 to 2300 on a canvas 2400
    // wide, the margin is about 0.009, so the safe area's own 0.042 and 0.958 win; with both 2000
    // wide from 0, the margin gives 0.01 and 0.99. Top and bottom get no margin.
    const float margin = DefaultHorizontalMargins / safe.width;
    const Vector2 min{std::max(margin, safe.x / pixels.width), safe.y / pixels.height};
    const Vector2 max{std::min(1 - margin, safe.XMax() / pixels.width), safe.YMax() / pixels.height};
    rect->SetAnchors(min, max);
}

} // namespace UI::Utils

} // namespace Zelk
