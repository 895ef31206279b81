/*
 * On creation, lifts the board, the skip-turn button and the highlight toggle by one shared offset
 * on phones whose safe area is as high as the screen.
 */
#include "hud/overlays/BoardScalerPhone.h"

#include "engine/core/Geometry.h"
#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"
#include "frontend/device/DeviceMetrics.h"

namespace Zelk {

void BoardScalerPhone::Describe(engine::Type<BoardScalerPhone>& type)
{
    type.Field("_offsetY", &BoardScalerPhone::_offsetY)
        .Field("_boardRect", &BoardScalerPhone::_boardRect)
        .Field("_skipTurnButtonRect", &BoardScalerPhone::_skipTurnButtonRect)
        .Field("_highlightToggleRect", &BoardScalerPhone::_highlightToggleRect);
}

void BoardScalerPhone::OnCreate()
{
    // A shorter safe area already keeps a strip free, so nothing moves: 2400 of 2400 pixels shifts
    // the parts, 2300 of 2400 does not.
    if (!DeviceMetrics::IsDevicePhone() ||
        engine::Screen::SafeArea().height != static_cast<float>(engine::Screen::Height()))
        return;
    for (const Ref<engine::RectTransform>& rect : {_boardRect, _skipTurnButtonRect, _highlightToggleRect}) {
        // Added to the present position, so running it twice would shift twice.
        if (rect)
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(0, _offsetY));
    }
}

} // namespace Zelk
