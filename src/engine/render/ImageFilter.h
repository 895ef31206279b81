#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that reworks the picture of the camera on its object. Enabled filters run in their order there.
class ImageFilter : public Component {
public:
    /// Must fill `destination`, as `Graphics::Blit` does. Shaders can read the scene's depth in "_CameraDepthTexture".
    virtual void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) = 0;
};

} // namespace engine
