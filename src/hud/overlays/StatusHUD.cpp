#include "hud/overlays/StatusHUD.h"

#include "engine/core/Type.h"

namespace Zelk {

void StatusHUD::Describe(engine::Type<StatusHUD>&) {}

} // namespace Zelk
