#pragma once

#include <string_view>

namespace Zelk {

/// Marks an operation that is called already but has no body yet. Says so in the log, once for each operation.
void NotBuiltYet(std::string_view operation);

} // namespace Zelk
