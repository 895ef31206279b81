#pragma once

namespace Zelk {

/// The nodes of a readable note: they open the memo reader, fill it with a text or a picture, and wait until the
/// player has put it away.
void RegisterMemoNodes();

} // namespace Zelk
