/*
 * Turns a toggle's state into a canvas group's alpha, through an operation registered by name.
 */
#include "hud/hub/HideCanvas.h"

#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Toggle.h"

namespace Zelk {

void HideCanvas::Describe(engine::Type<HideCanvas>& type)
{
    type.Field("_toggle", &HideCanvas::_toggle)
        .Field("_canvasGroup", &HideCanvas::_canvasGroup)
        .Operation("SetAlpha", &HideCanvas::SetAlpha);
}

void HideCanvas::SetAlpha()
{
    // On gives 0 and off gives 1; the group's object stays active either way.
    if (_toggle && _canvasGroup)
        _canvasGroup->SetAlpha(_toggle->IsOn() ? 0.0f : 1.0f);
}

} // namespace Zelk
