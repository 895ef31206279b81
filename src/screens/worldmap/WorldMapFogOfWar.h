#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace Zelk {

/// Draws the world map's fog of war on the surface it lies on, as a 64 x 64 texture whose alpha is the fog. Seen land
/// far from the party stays half veiled, and newly seen land clears gradually.
class WorldMapFogOfWar : public engine::Component {
public:
    static constexpr std::string_view FOG_OF_WAR_TEXTURE_NAME = "_FogOfWar";
    /// Seen cells farther than this many walk-grid cells from the party are veiled again by half.
    static constexpr int ClearDistance = 20;
    static constexpr float FarVeil = 0.5f;

    static void Describe(engine::Type<WorldMapFogOfWar>& type);

    /// Copies the fog into the texture: directly, or a step of `updateRate` toward it.
    void Invalidate(bool lerp);

    /// The colours as last uploaded; only alpha carries the fog.
    const std::vector<Color>& Pixels() const { return _pixels; }
    const Shared<engine::Texture>& Texture() const { return _texture; }

    /// The seconds of refreshing frames during which the fog is copied directly.
    float waitTime = 1;
    float updateRate = 0.1f;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Shared<engine::Texture> _texture;
    std::vector<Color> _pixels;
    float _nextUpdateTime = 0;
    Shared<engine::Material> _material;
};

/// Spins about its forward axis.
class WorldMapMarker : public engine::Component {
public:
    static void Describe(engine::Type<WorldMapMarker>& type);

    /// Degrees a second.
    float speed = 100;

private:
    void Update() override;
};

/// Takes the interaction spots off an object that is placed on the world map, where nobody walks up to it.
class RemovePathPointOnWorldMap : public engine::Component {
public:
    static void Describe(engine::Type<RemovePathPointOnWorldMap>& type);

private:
    void Start() override;
};

} // namespace Zelk
