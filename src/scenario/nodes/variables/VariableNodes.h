#pragma once

namespace Zelk {

/// The nodes that test, set, compute and loop over keywords, run a branch once, and set a preference flag.
void RegisterVariableNodes();

} // namespace Zelk
