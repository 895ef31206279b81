#include "hud/uikit/SlidingPanelHUD.h"

#include "engine/core/Type.h"

namespace Zelk {

void SlidingPanelHUD::Describe(engine::Type<SlidingPanelHUD>&) {}

} // namespace Zelk
