/*
 * Each loader turns one content file into an asset for the animation system.
 */
#pragma once

#include "engine/assets/AssetFile.h"

namespace engine {

Shared<Asset> LoadController(const AssetFile& file);
Shared<Asset> LoadOverrideSet(const AssetFile& file);
Shared<Asset> LoadWrittenClip(const AssetFile& file);

} // namespace engine
