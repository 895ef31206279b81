#include "frontend/settings/SettingQualityMobile.h"

#include "engine/core/Log.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"

namespace Zelk {

namespace {

/// Textures of a device short of memory are drawn this many mip levels down.
constexpr int LowMemoryTextureLimit = 3;
constexpr int LowestFullTierLevel = 2;
constexpr int HighestLevel = 5;

} // namespace

bool SettingQualityMobile::SetSettings(int level, bool isLowQuality, bool isForce, InitKind kind)
{
    if (level < 0 || level >= static_cast<int>(_lods.size())) {
        engine::Log::Warning("There is no graphics quality level {}", level);
        return false;
    }
    if (level == engine::Quality::Level() && !isForce)
        return false;
    engine::Quality::SetLevel(level);
    engine::Shader::SetGlobalMaximumLOD(_lods[static_cast<std::size_t>(level)]);
    if (isLowQuality)
        engine::Quality::SetTextureLimit(LowMemoryTextureLimit);
    SetTierByQualityLevel(level, isLowQuality);
    engine::Log::Info("$$$GR LOD: {} MT: {} Q: {}", engine::Shader::GlobalMaximumLOD(), engine::Quality::TextureLimit(),
                      engine::Quality::Level());
    if (kind == InitKind::Normal)
        onSettingsChanged.Raise();
    return true;
}

void SettingQualityMobile::SetTierByQualityLevel(int level, bool isLowQuality)
{
    if (level < LowestFullTierLevel || isLowQuality)
        engine::Quality::SetTier(0);
    else if (level == HighestLevel)
        engine::Quality::SetTier(engine::Quality::HighestTier);
    else
        engine::Quality::SetTier(1);
}

} // namespace Zelk
