#pragma once

#include <string_view>

namespace Zelk {

/// Whether a level name from a save, a keyword or the console may name the level's working files: one plain name,
/// and not one of the files that the working directory keeps for itself ("save", "player", in any case).
bool IsSafeLevelName(std::string_view level);
/// A safe name of a level that the content holds, so a name built from keywords can only lead where a level is.
bool IsKnownLevel(std::string_view level);

} // namespace Zelk
