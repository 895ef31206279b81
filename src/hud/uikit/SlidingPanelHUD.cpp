#include "hud/uikit/SlidingPanelHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void SlidingPanelHUD::Describe(engine::Type<SlidingPanelHUD>& type)
{
    type.Field("menuPanel", &SlidingPanelHUD::menuPanel).Field("_showBlur", &SlidingPanelHUD::_showBlur);
}

void SlidingPanelHUD::Show()
{
    NotBuiltYet("SlidingPanelHUD::Show");
}

void SlidingPanelHUD::Hide(const Action<>& closedAction)
{
    // Until the panel slides, it is out at once, so that its owner can go on.
    NotBuiltYet("SlidingPanelHUD::Hide");
    closedAction();
}

} // namespace Zelk
