/*
 * Three helpers for on-screen help: a bubble that hides itself after a timeout, a tooltip shown
 * while its spot is held, and a picture fitted to a phone's screen. The bubble keeps a single
 * running timer, which a new press replaces. The tooltip's text is built anew at each press, so it
 * follows the current language and difficulty.
 */
#include "hud/overlays/Hints.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "screens/character/StatInfoHUD.h"

#include <fmt/format.h>

namespace Zelk {

void HintBubble::Describe(engine::Type<HintBubble>& type)
{
    type.Field("_hint", &HintBubble::_hint)
        .Field("_timeout", &HintBubble::_timeout)
        .Operation("Show", &HintBubble::Show);
}

void HintBubble::Show()
{
    if (_hint)
        _hint->SetActive(true);
    // Without stopping the old timer, it would hide the bubble early. With a timeout of 3, presses
    // at 0 and 2 seconds keep the bubble up until 5.
    _timeoutRoutine.Stop();
    _timeoutRoutine = StartRoutine(HideLater(_timeout));
}

Routine HintBubble::HideLater(float seconds)
{
    co_await engine::Seconds(seconds);
    if (_hint)
        _hint->SetActive(false);
    _timeoutRoutine = {};
}

void HintBubble::OnDisable()
{
    // The bubble is hidden here as well, because the timer that would have done it is stopped.
    if (_hint)
        _hint->SetActive(false);
    _timeoutRoutine.Stop();
    _timeoutRoutine = {};
}

void HintHUD::Describe(engine::Type<HintHUD>& type)
{
    type.Field("_info", &HintHUD::_info)
        .Field("_localizationId", &HintHUD::_localizationId)
        .Field("_offset", &HintHUD::_offset);
}

std::string HintHUD::HintText() const
{
    std::string text = Localization::Localize(_localizationId);
    // Most of the work is skipped for a text without the marker, which then needs no running game.
    if (text.find(SpecPointsMarker) == std::string::npos)
        return text;
    const Ref<Game>& game = Game::World();
    // Outside a game the marker becomes 0, so it does not reach the player raw.
    const int points = game ? game->GetSpecPointsPerLevelByGameDifficult() : 0;
    return engine::Text::Replace(text, SpecPointsMarker, fmt::format("{}", points));
}

void HintHUD::OnPointerDown(engine::PointerEventData&)
{
    if (!_info)
        return;
    const engine::Rect area = GetRectTransform().GetRect();
    // The offsets start from the rectangle's own corner, with the vertical one negated: a corner
    // at (-50, -20) and an `_offset` of (10, 5) pass -40 and 25.
    _info->Show(GetSceneObject().GetTransform().Position(), area.x + _offset.x, _offset.y - area.y, HintText(), "");
}

void HintHUD::OnPointerUp(engine::PointerEventData&)
{
    if (_info)
        _info->Hide();
}

void HintScalerPhone::Describe(engine::Type<HintScalerPhone>& type)
{
    type.Field("_corectionFactor", &HintScalerPhone::_corectionFactor)
        .Field("_canvasScaler", &HintScalerPhone::_canvasScaler)
        .Field("_hintRect", &HintScalerPhone::_hintRect)
        .Field("_image", &HintScalerPhone::_image)
        .Field("_imagePhone", &HintScalerPhone::_imagePhone)
        .Field("_text", &HintScalerPhone::_text);
}

void HintScalerPhone::OnCreate()
{
    if (DeviceMetrics::IsDevicePhone())
        FitTo(engine::Screen::Size(), engine::Screen::SafeArea().height);
}

void HintScalerPhone::FitTo(Vector2 screen, float safeHeight)
{
    // Set to the screen's size first, so that the pixel heights below can serve as canvas units.
    if (_canvasScaler)
        _canvasScaler->SetReferenceResolution(screen);
    // The picture keeps its shape; one without a height has none to keep.
    if (_hintRect && _hintRect->Size().y > 0) {
        const Vector2 size = _hintRect->Size();
        // The width follows the height by the old proportions: a 400 by 200 picture, a safe height
        // of 1000 and a factor of 0.8 give 1600 by 800. Both sides must come from the size read
        // before the change.
        _hintRect->SetSize(Vector2(_corectionFactor * size.x * safeHeight / size.y, safeHeight * _corectionFactor));
    }
    // Swapped only when both pictures are set, so that one is not hidden with nothing to take its
    // place.
    if (_image && _imagePhone) {
        _image->SetEnabled(false);
        _imagePhone->SetEnabled(true);
    }
}

} // namespace Zelk
