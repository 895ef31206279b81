#pragma once

namespace Zelk {

/// The nodes that present things to the player: hints and the like.
void RegisterPresentationNodes();

} // namespace Zelk
