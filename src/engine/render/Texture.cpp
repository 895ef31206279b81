/*
 * Holds a texture's pixels in main memory, together with the band of rows that changed since the
 * device last took them. Resize, SetBytes and EditBytes reset or widen that band, and
 * TakeChangedRows hands it over and empties it. A render texture keeps no bytes here, so its
 * picture is read back from the device.
 */
#include "engine/render/Texture.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Surface.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture::Texture(int width, int height, TextureFormat format) : _format(format)
{
    Resize(width, height);
}

Texture::Texture(const Picture& picture) : Texture(picture.width, picture.height)
{
    SetPixels(picture.pixels);
}

Texture::Texture(Vector2Int size) : _keepsPixels(false)
{
    Resize(size.x, size.y);
}

const Shared<Texture>& Texture::White()
{
    static const Shared<Texture> white = MakeShared<Texture>(Picture::Filled(1, 1, {255, 255, 255, 255}));
    return white;
}

// Sizes out of range are clamped, not refused, so a side is at least 1. Spans from Bytes or
// EditBytes do not outlast this call.
void Texture::Resize(int width, int height)
{
    _width = Clamp(width, 1, Picture::MaxSide);
    _height = Clamp(height, 1, Picture::MaxSide);
    if (_keepsPixels)
        _bytes.assign(static_cast<std::size_t>(_width) * _height * BytesPerPixel(), 0);
    _changed = {0, 0, _width, _height};
}

// Four bytes a pixel go in, so an `Alpha` texture refuses them by size.
void Texture::SetPixels(std::span<const Color32> pixels)
{
    SetBytes({0, 0, _width, _height}, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes()});
}

void Texture::SetPixels(std::span<const Color> pixels)
{
    std::vector<Color32> packed(pixels.size());
    std::ranges::transform(pixels, packed.begin(), Color32::From);
    SetPixels(packed);
}

void Texture::SetBytes(PixelArea area, std::span<const std::uint8_t> bytes)
{
    // Subtracting on the right avoids a sum such as x + width, which could overflow for huge
    // values.
    const bool inside = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                        area.width <= _width - area.x && area.height <= _height - area.y;
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * BytesPerPixel();
    if (!_keepsPixels || !inside || bytes.size() != rowBytes * area.height)
        throw std::invalid_argument("the pixels do not fit the texture");
    if (bytes.empty())
        return;

    // The source is packed row on row, while the target skips a full texture width each time. With
    // 4 bytes a pixel and a width of 8, an area at (2, 3) starts at byte (3 * 8 + 2) * 4 = 104.
    for (int row = 0; row < area.height; ++row)
        std::memcpy(&_bytes[static_cast<std::size_t>(((area.y + row) * _width + area.x) * BytesPerPixel())],
                    &bytes[row * rowBytes], rowBytes);
    MarkChanged(area.y, area.height);
}

// All rows are marked now, before the caller writes. Writes through a span kept beyond the next
// TakeChangedRows go unnoticed.
std::span<std::uint8_t> Texture::EditBytes()
{
    MarkChanged(0, _height);
    return _bytes;
}

// The bytes of an `Alpha` texture become the alpha of white pixels, as a shader sees them.
Picture Texture::ToPicture() const
{
    Picture picture = Picture::Filled(_width, _height, {255, 255, 255, 0});
    if (_format == TextureFormat::RGBA) {
        std::ranges::copy(_bytes, reinterpret_cast<std::uint8_t*>(picture.pixels.data()));
        return picture;
    }
    for (std::size_t i = 0; i < _bytes.size(); ++i)
        picture.pixels[i].a = _bytes[i];
    return picture;
}

PixelArea Texture::TakeChangedRows() const
{
    return std::exchange(_changed, {});
}

// Keeps one band that covers old and new. With rows 2 and 3 pending, marking row 6 gives rows 2 to
// 6, the untouched 4 and 5 included.
void Texture::MarkChanged(int firstRow, int rowCount)
{
    int end = firstRow + rowCount;
    if (_changed.height > 0) {
        firstRow = std::min(firstRow, _changed.y);
        end = std::max(end, _changed.y + _changed.height);
    }
    _changed = {0, firstRow, _width, end - firstRow};
}

void RenderTexture::Describe(Type<RenderTexture>& type)
{
    type.Field("size", &RenderTexture::_authoredSize);
}

// The authored size is a separate field, so it takes effect here, once loading has filled it in.
void RenderTexture::OnLoaded()
{
    Resize(_authoredSize.x, _authoredSize.y);
}

Picture RenderTexture::ToPicture() const
{
    if (!Graphics::IsAttached())
        return Picture::Filled(Width(), Height(), {0, 0, 0, 0});
    return gl::Surface::Of(*this).ReadPixels();
}

} // namespace engine
