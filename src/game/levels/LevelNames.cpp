#include "game/levels/LevelNames.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace Zelk {

namespace {

constexpr std::string_view ReservedLevelNames[] = {"save", "player"};

} // namespace

bool IsSafeLevelName(std::string_view level)
{
    if (!engine::Files::IsSafeName(level))
        return false;
    return std::ranges::none_of(ReservedLevelNames, [level](std::string_view reserved) {
        return engine::Text::EqualsIgnoreCase(level, reserved);
    });
}

} // namespace Zelk
