#pragma once

#include "scene/control/CharacterControl.h"

namespace Zelk {

/// The controller of every character but the player, team mates included.
class AIControl : public CharacterControl {};

} // namespace Zelk
