#include "engine/render/Quality.h"

#include "engine/core/Scalar.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// clang-format off
constexpr std::array<QualitySettings, Quality::LevelCount> Levels{{
    // name       shadows                  map   reach lamps scale  smooth probes
    {"Fastest",   ShadowQuality::Disable,  512,  40,   0,    0.75f, false, false},
    {"Fast",      ShadowQuality::Disable,  512,  40,   0,    1,     false, false},
    {"Simple",    ShadowQuality::HardOnly, 1024, 45,   1,    1,     false, false},
    {"Good",      ShadowQuality::All,      1536, 55,   2,    1,     false, false},
    {"Beautiful", ShadowQuality::All,      2048, 70,   3,    1,     true,  true},
    {"Fantastic", ShadowQuality::All,      3072, 90,   4,    1,     true,  true},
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
    state.level = Clamp(level, 0, LevelCount - 1);
    state.settings = Levels[state.level];
}

QualitySettings& Quality::Settings()
{
    return state.settings;
}

int Quality::TextureLimit()
{
    return state.textureLimit;
}

void Quality::SetTextureLimit(int levels)
{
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
