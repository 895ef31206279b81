#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The older loot screen, between the looter and a pocket.
class PocketHUD : public engine::Component {};

} // namespace Zelk
