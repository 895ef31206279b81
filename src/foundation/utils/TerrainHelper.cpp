/*
 * Lowers a terrain's rendering cost by overwriting its settings in place; a null terrain is
 * ignored.
 */
#include "foundation/utils/TerrainHelper.h"

#include "engine/render/terrain/Terrain.h"

namespace Zelk::Utils {

namespace {

constexpr int LeastDetailResolutionPerPatch = 128;

} // namespace

void TerrainHelper::OptimizeTerrain(engine::Terrain* terrain, int lodLevel, float heightmapPixelError)
{
    if (!terrain)
        return;
    terrain->heightmapMaximumLOD = lodLevel;
    terrain->SetShadowCasting(engine::ShadowCastingMode::Off);
    terrain->drawInstanced = false;
    terrain->heightmapPixelError = heightmapPixelError;
    // Only a smaller value is raised: 32 becomes 128, while 256 stays. The detail resolution is
    // handed back unchanged.
    if (const engine::Shared<engine::TerrainData>& data = terrain->Data();
        data && data->DetailResolutionPerPatch() < LeastDetailResolutionPerPatch)
        data->SetDetailResolution(data->DetailResolution(), LeastDetailResolutionPerPatch);
}

} // namespace Zelk::Utils
