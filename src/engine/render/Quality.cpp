/*
 * Holds the quality state of the whole program: a working copy of one row of a fixed table, plus a
 * texture limit and a tier that belong to no level. Callers edit the copy in place through
 * `Settings`. `SetLevel` overwrites that copy and so drops such edits, while the table itself
 * never changes.
 */
#include "engine/render/Quality.h"

#include "engine/core/Scalar.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// clang-format off
constexpr std::array<QualitySettings, Quality::LevelCount> Levels{{
    // name       shadows                  map   reach lamps scale  smooth probes grass thin  sparks
    {"Fastest",   ShadowQuality::Disable,  512,  40,   0,    0.75f, false, false, 0,    2,    0.35f},
    {"Fast",      ShadowQuality::Disable,  512,  40,   0,    1,     false, false, 0.5f, 2,    0.5f},
    {"Simple",    ShadowQuality::HardOnly, 1024, 45,   1,    1,     false, false, 0.7f, 1,    0.75f},
    {"Good",      ShadowQuality::All,      1536, 55,   2,    1,     false, false, 1,    0,    1},
    {"Beautiful", ShadowQuality::All,      2048, 70,   3,    1,     true,  true,  1,    0,    1},
    {"Fantastic", ShadowQuality::All,      3072, 90,   4,    1,     true,  true,  1.3f, 0,    1},
}};
// clang-format on

struct State {
    int level = Quality::DefaultLevel;
    QualitySettings settings = Levels[Quality::DefaultLevel];
    int textureLimit = 0;
    int tier = 1;
} state;

} // namespace

int Quality::Level()
{
    return state.level;
}

void Quality::SetLevel(int level)
{
    // The stored level is the clamped one, so 9 gives level 5, "Fantastic", and -1 gives level 0.
    state.level = Clamp(level, 0, LevelCount - 1);
    state.settings = Of(state.level);
}

QualitySettings& Quality::Settings()
{
    return state.settings;
}

const QualitySettings& Quality::Of(int level)
{
    return Levels[static_cast<std::size_t>(Clamp(level, 0, LevelCount - 1))];
}

int Quality::TextureLimit()
{
    return state.textureLimit;
}

void Quality::SetTextureLimit(int levels)
{
    // There is no upper bound here; a negative number counts as 0, which leaves out no mip level.
    state.textureLimit = std::max(levels, 0);
}

int Quality::Tier()
{
    return state.tier;
}

void Quality::SetTier(int tier)
{
    state.tier = Clamp(tier, 0, HighestTier);
}

void Quality::Reset()
{
    state = {};
}

} // namespace engine
