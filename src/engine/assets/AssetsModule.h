#pragma once

namespace engine {

/// Registers the loaders of data assets and of plain JSON files.
void RegisterAssetClasses();

} // namespace engine
