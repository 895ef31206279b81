#include "hud/overlays/TurnSkipHUD.h"

#include "engine/core/Type.h"

namespace Zelk {

void TurnSkipHUD::Describe(engine::Type<TurnSkipHUD>&) {}

} // namespace Zelk
