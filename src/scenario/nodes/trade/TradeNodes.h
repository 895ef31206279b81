#pragma once

namespace Zelk {

/// The nodes that open and set up trade, the gates of an interactive object's graph and its loot screen.
void RegisterTradeNodes();

/// The nodes that move whole stocks: stripping, taking out of containers and a trader's turnover.
void RegisterLootNodes();

} // namespace Zelk
