/*
 * Converts between image files and pixels in memory, and adjusts alpha and the colours hidden
 * under it. Pixels are stored from the bottom row up while files run from the top down, so
 * `Decode` and `EncodePng` both flip the rows. `Decode` returns nothing for input it cannot use,
 * while `At` throws.
 */
#include "engine/render/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int Channels = 4;

bool IsPngOrJpeg(std::string_view bytes)
{
    // Looks at the first bytes only, so decoding can still fail after a match.
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

// The encoder may deliver a file in several pieces, so each is added to the end.
void Append(void* file, void* bytes, int count)
{
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

} // namespace

Picture Picture::Filled(int width, int height, Color32 color)
{
    // Must come before the cast below, which would turn -1 into a huge count.
    width = std::max(width, 0);
    height = std::max(height, 0);
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

std::optional<Picture> Picture::Decode(std::string_view bytes)
{
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX)
        return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads only the header, so a picture with too long a side is refused before its pixels are
    // unpacked.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || width > MaxSide || height > MaxSide)
        return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, Channels), stbi_image_free);
    if (!decoded)
        return std::nullopt;

    Picture picture = Filled(width, height, {});
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels;
    // In a picture 3 rows high, row 0 here is row 2 of the file.
    for (int y = 0; y < height; ++y)
        std::memcpy(&picture.pixels[static_cast<std::size_t>(y * width)], decoded.get() + (height - 1 - y) * rowBytes,
                    rowBytes);
    return picture;
}

std::string Picture::EncodePng() const
{
    if (pixels.empty())
        return {};

    const bool opaque = std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
    // Without alpha, only the first three bytes of each pixel are copied, which relies on alpha
    // being the last.
    const int channels = opaque ? Channels - 1 : Channels;
    std::vector<std::uint8_t> rows(pixels.size() * channels);
    std::uint8_t* next = rows.data();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x, next += channels)
            std::memcpy(next, &pixels[y * width + x], channels);
    }

    std::string file;
    stbi_write_png_to_func(Append, &file, width, height, channels, rows.data(), width * channels);
    return file;
}

void Picture::MakeOpaque()
{
    for (Color32& pixel : pixels)
        pixel.a = 255;
}

// Pixels with alpha 0 near visible ones take over their colour and stay transparent, so filtering
// across the edge mixes in a matching colour.
void Picture::BleedIntoTransparency()
{
    constexpr int Reach = 4;
    const int count = width * height;
    Color32* const all = pixels.data();
    std::vector<std::uint8_t> distances(count);
    std::uint8_t* const distance = distances.data();
    for (int i = 0; i < count; ++i)
        distance[i] = all[i].a == 0 ? Reach + 1 : 0;

    // Hidden pixels start at distance 5, so colour travels 4 steps at most: a fifth would give 5,
    // which is not less.
    const auto spread = [&](int from, int to) {
        if (from >= 0 && from < count && distance[from] + 1 < distance[to]) {
            distance[to] = distance[from] + 1;
            all[to] = {all[from].r, all[from].g, all[from].b, 0};
        }
    };
    // Each pass carries a colour on in the direction it runs, hence one for each way. The steps of
    // `width` then spread what the steps of 1 found, so a pixel 2 across and 2 up is reached at
    // distance 4.
    for (const int step : {1, width}) {
        for (int i = 0; i < count; ++i)
            spread(i - step, i);
        for (int i = count - 1; i >= 0; --i)
            spread(i + step, i);
    }
}

Color32 Picture::At(int x, int y) const
{
    // Both axes are checked, since an `x` equal to `width` would otherwise read the start of the
    // next row.
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("a pixel outside the picture");
    return pixels[y * width + x];
}

} // namespace engine
