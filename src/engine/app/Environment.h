#pragma once

#include <filesystem>

namespace engine {

/// $ZELK_CONTENT, or else the folder "content" beside the executable, or else an installed game's
/// "share/zelk/content" under its prefix.
std::filesystem::path FindContentRoot();

/// Lets $ZELK_DPI replace the screen's dpi.
void ApplyDpiOverride();

} // namespace engine
