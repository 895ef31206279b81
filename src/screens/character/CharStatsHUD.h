#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The character's statistics screen.
class CharStatsHUD : public engine::Component {};

} // namespace Zelk
