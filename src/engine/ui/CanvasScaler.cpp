/*
 * Works out how many screen pixels one canvas unit takes and has the object's canvas fit itself
 * again whenever a setting changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type)
{
    type.Extends<Component>()
        .Field("mode", &CanvasScaler::_mode)
        .Field("scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("match", &CanvasScaler::_match);
}

void CanvasScaler::SetMode(Mode mode)
{
    _mode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor)
{
    _scaleFactor = factor;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    _referenceResolution = resolution;
    Apply();
}

float CanvasScaler::FactorForScreen() const
{
    if (_mode == Mode::Constant)
        return _scaleFactor;
    // The reference is raised to at least 1 by 1, so a zero resolution cannot divide. A 1920 by
    // 1440 screen over 1280 by 720 gives ratios 1.5 and 2: `Fit` takes 1.5, and otherwise a match
    // of 0 gives 1.5 and 1 gives 2.
    const Vector2 ratio = Screen::Size() / glm::max(_referenceResolution, Vector2(1));
    if (_mode == Mode::Fit)
        return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::Apply() const
{
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace engine
