#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Tells that the character has reached a new level.
class LevelUpHUD : public engine::Component {};

} // namespace Zelk
