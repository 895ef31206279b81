#pragma once

namespace Zelk {

/// The nodes that put a floating text over a character or an object.
void RegisterFloatingTextNodes();

} // namespace Zelk
