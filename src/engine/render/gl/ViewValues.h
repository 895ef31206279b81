#pragma once

#include "engine/render/ShaderValues.h"

namespace engine {
class Camera;
class Light;
} // namespace engine

// The values that the engine itself hands to shaders. docs/content/rendering.md lists them.
namespace engine::gl {

void SetProjection(ShaderValues& values, const Matrix4& worldToClip, Vector2 targetSize);
void SetCamera(ShaderValues& values, const Camera& camera, Vector2 targetSize);

/// Sun, ambient light, fog, clouds and the level of detail. `sun` may be null.
void SetEnvironment(ShaderValues& values, const Light* sun);

} // namespace engine::gl
