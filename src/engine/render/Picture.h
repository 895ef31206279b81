#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory. Like the screen and texture coordinates, its rows run from the bottom up.
struct Picture {
    static constexpr int MaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static Picture Filled(int width, int height, Color32 color);

    /// Reads a PNG or JPEG file's bytes. Nothing when they are damaged or a side exceeds `MaxSide`.
    static std::optional<Picture> Decode(std::string_view bytes);

    /// Leaves the alpha channel out when every pixel is opaque. Empty for a picture without pixels.
    std::string EncodePng() const;

    void MakeOpaque();

    /// Gives invisible pixels the colour of visible ones near them, so that scaling leaves no dark fringe.
    void BleedIntoTransparency();

    /// Throws outside the picture.
    Color32 At(int x, int y) const;
};

} // namespace engine
