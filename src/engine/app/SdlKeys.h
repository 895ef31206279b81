#pragma once

#include "engine/input/KeyCode.h"

#include <SDL.h>

namespace engine {

/// These give `None` for what the engine has no name for.
KeyCode KeyFromSdl(const SDL_Keysym& key);
KeyCode MouseButtonFromSdl(int button);
KeyCode GamepadButtonFromSdl(int button);

} // namespace engine
