/*
 * Decides which strings may serve as level names, first by their form and then by whether the
 * content holds such a level.
 */
#include "game/levels/LevelNames.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace Zelk {

namespace {

constexpr std::string_view ReservedLevelNames[] = {"save", "player"};
constexpr std::string_view LevelFileFormat = "Levels/{}/Level.template.json";

} // namespace

bool IsSafeLevelName(std::string_view level)
{
    if (!engine::Files::IsSafeName(level))
        return false;
    return std::ranges::none_of(ReservedLevelNames, [level](std::string_view reserved) {
        return engine::Text::EqualsIgnoreCase(level, reserved);
    });
}

bool IsKnownLevel(std::string_view level)
{
    // The name is checked first, so an unsafe one is never put into an asset path.
    return IsSafeLevelName(level) && engine::Assets::Exists(fmt::format(fmt::runtime(LevelFileFormat), level));
}

} // namespace Zelk
