#pragma once

#include "engine/core/Color.h"
#include "engine/render/RenderState.h"

#include <optional>

namespace engine::gl {

/// `mirrored` is for meshes whose matrix turns them inside out.
void Apply(const RenderState& state, bool mirrored = false);

/// Clears the depth and stencil of the target, and with a colour that too.
void Clear(std::optional<Color> color);

/// The same blending, without depth, stencil or culling.
RenderState Flattened(const RenderState& state);

} // namespace engine::gl
