#pragma once

#include <string_view>

namespace Zelk {

/// Whether a level name from a save, a keyword or the console may name the level's working files: one plain name,
/// and not one of the files that the working directory keeps for itself ("save", "player", in any case).
bool IsSafeLevelName(std::string_view level);

} // namespace Zelk
