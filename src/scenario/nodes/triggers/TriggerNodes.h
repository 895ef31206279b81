#pragma once

namespace Zelk {

/// Nodes that wait for something to happen in the game, and the two that speak the characters' communication
/// protocol.
void RegisterTriggerNodes();

/// The triggers that listen to the world's events, with the communication nodes.
void RegisterEventTriggerNodes();
/// The triggers of a distance, a date, a rest, the level's exit and a key.
void RegisterWorldTriggerNodes();

} // namespace Zelk
