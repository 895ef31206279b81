#pragma once

namespace engine {
class Terrain;
}

namespace Zelk::Utils {

class TerrainHelper {
public:
    /// Cheaper ground for small screens: coarser, without shadows, grass in patches of at least 128 steps.
    static void OptimizeTerrain(engine::Terrain* terrain, int lodLevel, float heightmapPixelError);
};

} // namespace Zelk::Utils
