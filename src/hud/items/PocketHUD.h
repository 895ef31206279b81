#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/inventory/BaseTeamHUD.h"

namespace Zelk {

/// The older loot screen, between the looter and a pocket.
class PocketHUD : public BaseTeamHUD {};

} // namespace Zelk
