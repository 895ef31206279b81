#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Handle.h"

#include <optional>

namespace engine::gl {

/// A texture that holds depth in place of colour.
class DepthTexture : public RenderTexture {
public:
    /// A shader reads the depth of a `Scene`, and compares its own with that of a `Shadow`.
    enum class Use { Scene, Shadow };

    explicit DepthTexture(Use use) : _use(use) { SetFilter(TextureFilter::Nearest); }

    Use GetUse() const { return _use; }

private:
    Use _use;
};

/// A texture on the device.
class Surface : public DeviceCopy::Resource {
public:
    /// Brings it up to date, and leaves it bound to the active unit.
    static Surface& Of(const Texture& texture, int droppedLevels = 0);

    GLuint GetFramebuffer();

    /// Draws into all of it from now on.
    void MakeTarget();
    /// Gives it a depth and stencil buffer, if it has none yet.
    void AddDepthBuffer();

    Picture ReadPixels();

private:
    void Allocate(const Texture& texture);
    void Upload(const Texture& texture, PixelArea rows);
    void SetSampling(const Texture& texture, int droppedLevels);

    Image _image;
    std::optional<Framebuffer> _framebuffer;
    std::optional<Renderbuffer> _depthBuffer;
    GLenum _attachment = GL_COLOR_ATTACHMENT0;
    Vector2Int _size;
    bool _hasMipmaps = false;
};

/// Reads from the framebuffer that is bound.
Picture ReadPixels(Vector2Int size);

} // namespace engine::gl
