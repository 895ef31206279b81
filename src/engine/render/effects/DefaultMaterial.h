#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Gives a renderer that was authored without a material the usual one for its kind.
inline void EnsureMaterial(Renderer& renderer, std::string_view usualPath)
{
    if (renderer.SharedMaterials().empty())
        renderer.SetSharedMaterial(Assets::Load<Material>(usualPath));
}

} // namespace engine
