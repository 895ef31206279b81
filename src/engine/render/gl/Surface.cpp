/*
 * Keeps the device's copy of a texture in step with the texture itself, and lets it serve as a
 * render target. Surface::Of is the way in: it binds the image, allocates or uploads as needed,
 * then sets the sampling. Allocate, Upload and SetSampling all act on the texture bound to the
 * active unit, so they depend on that binding. The framebuffer and depth buffer are made on demand
 * and last until the size changes. _hasMipmaps ties the two uses together: new content in the top
 * level clears it, and the next mipmapped use builds the smaller levels again.
 */
#include "engine/render/gl/Surface.h"

namespace engine::gl {
namespace {

struct Storage {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
    GLenum attachment;
};

constexpr Storage ColorStorage{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0};
constexpr Storage AlphaStorage{GL_R8, GL_RED, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0};
constexpr Storage SceneDepthStorage{GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                                    GL_DEPTH_STENCIL_ATTACHMENT};
constexpr Storage ShadowStorage{GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_ATTACHMENT};

// Returns one of the constants above by reference, never a copy, because Allocate tells the kinds
// apart by address.
const Storage& StorageOf(const Texture& texture)
{
    if (const auto* depth = dynamic_cast<const DepthTexture*>(&texture))
        return depth->GetUse() == DepthTexture::Use::Shadow ? ShadowStorage : SceneDepthStorage;
    return texture.Format() == TextureFormat::Alpha ? AlphaStorage : ColorStorage;
}

void SetParameter(GLenum name, GLint value)
{
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

} // namespace

Surface& Surface::Of(const Texture& texture, int droppedLevels)
{
    auto& surface = texture.OnDevice().Get<Surface>();
    glBindTexture(GL_TEXTURE_2D, surface._image);

    // Taken before the branch, so the rows are also taken when Allocate runs, which sends the
    // whole image anyway.
    const PixelArea changed = texture.TakeChangedRows();
    if (surface._size != Vector2Int(texture.Width(), texture.Height()))
        surface.Allocate(texture);
    else if (changed.height > 0 && !texture.Bytes().empty())
        surface.Upload(texture, changed);
    surface.SetSampling(texture, droppedLevels);
    return surface;
}

void Surface::Allocate(const Texture& texture)
{
    const Storage& storage = StorageOf(texture);
    _size = {texture.Width(), texture.Height()};
    _attachment = storage.attachment;
    _hasMipmaps = false;
    // Both go together. AddDepthBuffer returns early if a depth buffer exists, so keeping the old
    // one would leave the new framebuffer without depth, and its size would no longer match.
    _framebuffer.reset();
    _depthBuffer.reset();

    const void* pixels = texture.Bytes().empty() ? nullptr : texture.Bytes().data();
    std::vector<std::uint32_t> blank;
    // Memory allocated from a null pointer has undefined content. A colour texture without pixels
    // therefore starts as transparent black, one 32-bit zero per texel; the other kinds stay
    // undefined until something is drawn or cleared.
    if (!pixels && &storage == &ColorStorage) {
        blank.resize(static_cast<std::size_t>(_size.x) * _size.y);
        pixels = blank.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, storage.internalFormat, _size.x, _size.y, 0, storage.format, storage.type, pixels);

    if (&storage == &ShadowStorage)
        SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The single channel is stored as red but read as alpha under white: a byte of 255 samples as
    // (1, 1, 1, 1), a byte of 0 as (1, 1, 1, 0).
    if (&storage == &AlphaStorage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            SetParameter(channel, GL_ONE);
        SetParameter(GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void Surface::Upload(const Texture& texture, PixelArea rows)
{
    // Rows must span the full width, since the offset is counted in whole rows: row 10 of a
    // texture 64 wide with 4 bytes per pixel starts at byte 2560.
    const Storage& storage = StorageOf(texture);
    const std::uint8_t* first =
        &texture.Bytes()[static_cast<std::size_t>(rows.y * rows.width * texture.BytesPerPixel())];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, rows.width, rows.height, storage.format, storage.type, first);
    _hasMipmaps = false;
}

void Surface::SetSampling(const Texture& texture, int droppedLevels)
{
    const bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
    // The flag is touched only for a mipmapped texture, so one that changes its filter later still
    // gets its levels at that moment.
    if (mipmapped && !std::exchange(_hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);

    // This is OpenGL's own default for the lowest level, and it undoes a limit set by an earlier
    // call. With two dropped levels, a 1024 texture is sampled as if it were 256 wide.
    constexpr GLint NoLowestLevel = -1000;
    const GLint smoothing = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    SetParameter(GL_TEXTURE_MAG_FILTER, smoothing);
    SetParameter(GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : smoothing);
    SetParameter(GL_TEXTURE_MIN_LOD, mipmapped && droppedLevels > 0 ? droppedLevels : NoLowestLevel);
    SetParameter(GL_TEXTURE_WRAP_S, wrap);
    SetParameter(GL_TEXTURE_WRAP_T, wrap);
}

// Binds the framebuffer only when it makes it. Callers that need it bound must bind the result
// themselves.
GLuint Surface::GetFramebuffer()
{
    if (!_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, _attachment, GL_TEXTURE_2D, _image, 0);
    }
    return *_framebuffer;
}

void Surface::MakeTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, GetFramebuffer());
    glViewport(0, 0, _size.x, _size.y);
    // Drawing changes the top level alone, so the smaller ones are out of date from here on.
    _hasMipmaps = false;
}

// Needs the size that Allocate has set, and leaves the framebuffer bound. A change of size drops
// the buffer, so it has to be asked for again after one.
void Surface::AddDepthBuffer()
{
    if (_depthBuffer)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, GetFramebuffer());
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer.emplace());
    glRenderbufferStorage(GL_RENDERBUFFER, SceneDepthStorage.internalFormat, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, SceneDepthStorage.attachment, GL_RENDERBUFFER, *_depthBuffer);
}

Picture Surface::ReadPixels()
{
    glBindFramebuffer(GL_FRAMEBUFFER, GetFramebuffer());
    return gl::ReadPixels(_size);
}

Picture ReadPixels(Vector2Int size)
{
    Picture picture = Picture::Filled(size.x, size.y, {});
    // OpenGL delivers the bottom row first, so that is the row at the start of the picture.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

} // namespace engine::gl
