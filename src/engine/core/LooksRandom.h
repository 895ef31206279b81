#pragma once

#include "engine/core/Random.h"

namespace engine {

/// The random sequence of what is only seen or heard: a lamp's flicker, a bird's call, a float's bob. It runs apart
/// from the game's one source, so that the rules' draws do not depend on how many such things a level holds or on
/// how many frames are drawn.
RandomGenerator& LooksRandom();

} // namespace engine
