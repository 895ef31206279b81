#pragma once

#include "engine/core/Enum.h"

#include <string_view>

namespace engine {

NAMED_ENUM(ShadowQuality, Disable, HardOnly, All);

/// What a quality level switches. Each may also be changed on its own, until the next level is set.
struct QualitySettings {
    std::string_view name;
    ShadowQuality shadows;
    int shadowMapSize;
    /// The depth of the stretch of the view that has shadows.
    float shadowDistance;
    int pixelLightCount;
    /// The scene is drawn at this share of the screen's size. The UI is always sharp.
    float renderScale;
    bool antiAliasing;
    bool realtimeReflectionProbes;
    /// The share of a terrain's grass distance that has grass; none at 0.
    float grassReach;
    /// How many of the finest grass densities are left out, near as well as far.
    int grassThinning;
    /// The share of the particles of each system that is drawn. All of them still move and collide.
    float particleShare;
};

class Quality {
public:
    static constexpr int LevelCount = 6;
    static constexpr int DefaultLevel = 3;
    static constexpr int HighestTier = 2;

    static int Level();
    /// Clamps the level to those there are.
    static void SetLevel(int level);
    static QualitySettings& Settings();
    /// What a level switches, clamped as `SetLevel` clamps.
    static const QualitySettings& Of(int level);

    /// How many of their finest mip levels mipmapped textures go without.
    static int TextureLimit();
    static void SetTextureLimit(int levels);

    /// From 0 to `HighestTier`: shadow edges are hard, smooth, or wide and soft.
    static int Tier();
    static void SetTier(int tier);

    static void Reset();
};

} // namespace engine
