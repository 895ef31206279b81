#pragma once

namespace Zelk {

/// The node bases, the junction, the node that plays another graph, and the tests of whether an object exists.
void RegisterBasicNodes();

} // namespace Zelk
