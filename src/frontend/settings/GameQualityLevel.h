#pragma once

#include "engine/core/Enum.h"

#include <string_view>

namespace Zelk {

/// The renderer's quality levels, by the numbers that the renderer uses too.
NAMED_ENUM(GameQualityLevel, Fastest, Fast, Simple, Good, Beautiful, Fantastic);

/// The localized names of the levels, in order.
inline constexpr std::string_view QualityLevelTextKeys[] = {
    "settings.quality.fastest", "settings.quality.fast",      "settings.quality.simple",
    "settings.quality.good",    "settings.quality.beautiful", "settings.quality.fantastic",
};

} // namespace Zelk
