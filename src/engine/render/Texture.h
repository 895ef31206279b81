#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/DeviceCopy.h"
#include "engine/render/Picture.h"

#include <cstdint>
#include <span>

namespace engine {

/// A shader sees an `Alpha` texture, which takes one byte a pixel, as white.
NAMED_ENUM(TextureFormat, RGBA, Alpha);
NAMED_ENUM(TextureFilter, Nearest, Linear, Mipmapped);
NAMED_ENUM(TextureWrap, Clamp, Repeat);

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture that shaders can read. Its rows run from the bottom up, so (0, 0) is the bottom left.
class Texture : public Asset {
public:
    /// Transparent, linear and clamped.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA);
    explicit Texture(const Picture& picture);

    /// One white pixel.
    static const Shared<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    TextureFormat Format() const { return _format; }

    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }

    /// What it showed is lost.
    void Resize(int width, int height);

    /// These throw unless the data fits exactly. A change shows at the next draw.
    void SetPixels(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    void SetBytes(PixelArea area, std::span<const std::uint8_t> bytes);

    /// All the bytes, to be written over in place.
    std::span<std::uint8_t> EditBytes();
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    int BytesPerPixel() const { return _format == TextureFormat::Alpha ? 1 : 4; }

    virtual Picture ToPicture() const;

    /// The rows that were written since the last call; for the device.
    PixelArea TakeChangedRows() const;
    const DeviceCopy& OnDevice() const { return _onDevice; }

protected:
    /// A texture whose pixels exist only on the device.
    explicit Texture(Vector2Int size);

private:
    void MarkChanged(int firstRow, int rowCount);

    int _width;
    int _height;
    TextureFormat _format = TextureFormat::RGBA;
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    bool _keepsPixels = true;
    std::vector<std::uint8_t> _bytes;
    mutable PixelArea _changed;
    DeviceCopy _onDevice;
};

/// A texture that cameras and `Graphics::Blit` draw into. What it shows is lost with the device.
class RenderTexture : public Texture {
public:
    RenderTexture() : RenderTexture(1, 1) {}
    RenderTexture(int width, int height) : Texture(Vector2Int(width, height)) {}

    static void Describe(Type<RenderTexture>& type);

    /// Transparent without a device.
    Picture ToPicture() const override;

private:
    void OnLoaded() override;

    Vector2Int _authoredSize{256, 256};
};

} // namespace engine
