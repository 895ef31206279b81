#pragma once

#include "foundation/Prelude.h"

#include <span>

namespace engine {
class FormatArgument;
}

namespace Zelk {

/// Fills the "{0}" places of a localized pattern. A pattern with stray braces is a mistake in the tables: it is named
/// once in the log, and shown with the places that could be filled.
std::string FormatText(std::string_view pattern, std::span<const engine::FormatArgument> arguments);

} // namespace Zelk
