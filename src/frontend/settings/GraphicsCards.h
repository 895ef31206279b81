#pragma once

#include "frontend/settings/GameQualityLevel.h"

#include <optional>
#include <string_view>

namespace Zelk {

/// The quality that suits a graphics processor: the level of the first known name that contains the whole of `name`,
/// letter case aside. Levels are searched from the lowest.
std::optional<GameQualityLevel> QualityForGraphicsCard(std::string_view name);

} // namespace Zelk
