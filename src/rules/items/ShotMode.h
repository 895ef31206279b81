#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// A weapon's mode of attack; `Jam` clears a jam.
NAMED_ENUM(ShotMode, Single, Aimed, Burst, Reload, Jam);

} // namespace Zelk
