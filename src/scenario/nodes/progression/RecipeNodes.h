#pragma once

namespace Zelk {

/// The nodes that teach the player a crafting recipe and ask whether it is known.
void RegisterRecipeNodes();

} // namespace Zelk
