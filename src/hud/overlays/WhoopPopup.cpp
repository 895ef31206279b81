#include "hud/overlays/WhoopPopup.h"

#include "engine/core/Scalar.h"
#include "hud/overlays/WhoopText.h"

#include <algorithm>

namespace Zelk {

namespace {

/// The popup shows fully while its fade has half of its way to go, and fades out over the other half.
constexpr float FadeHeadroom = 0.5f;

} // namespace

void WhoopPopup::Init(WhoopText& text, float wait)
{
    Reset();
    _wait = wait;
    text.time += wait;
    _color = text.SetupColor();
    Invalidate(text, 0);
}

void WhoopPopup::Reset()
{
    *this = WhoopPopup();
}

void WhoopPopup::Invalidate(WhoopText& text, float deltaTime)
{
    _wait -= deltaTime;
    if (_wait >= 0) {
        text.SetColor(_color.WithAlpha(0));
        return;
    }
    const float step = _speed * deltaTime;
    _toAlpha -= step;
    const float alpha = std::min(1.0f, 2 * engine::Clamp(_toAlpha + FadeHeadroom, 0.0f, 1.0f));
    text.SetColor(_color.WithAlpha(alpha));
    text.SetOffset(text.Offset() + _step * step);
}

} // namespace Zelk
