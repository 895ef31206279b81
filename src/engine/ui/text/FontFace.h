#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A glyph as the shaper placed it. Lengths are in ems, y up.
struct ShapedGlyph {
    uint32_t id = 0;
    /// Index of the first character that the glyph stands for.
    uint32_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// How to draw a glyph; every length is in pixels.
struct GlyphRaster {
    float size = 0;
    /// How far right of a pixel's edge the pen stands.
    float shift = 0;
    /// How much to thicken the shape on every side.
    float outline = 0;

    auto operator<=>(const GlyphRaster&) const = default;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the bottom left corner, y up.
    int left = 0;
    int bottom = 0;
    /// One byte a pixel, bottom row first.
    std::vector<uint8_t> coverage;
};

/// One font file. Faces stay open for the life of the process, so plain pointers to them are safe.
class FontFace {
public:
    /// The same file always gives the same face. Throws when the file is no scalable font.
    static const FontFace& Open(const std::filesystem::path& file);

    ~FontFace();

    bool Has(char32_t character) const;

    /// In ems, both positive.
    float Ascent() const;
    float Descent() const;

    /// Shapes a left-to-right run. Glyphs come in the order of their characters.
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;

    /// Empty for a glyph without ink.
    GlyphBitmap Rasterize(uint32_t glyph, const GlyphRaster& raster) const;

private:
    struct Backend;

    explicit FontFace(const std::filesystem::path& file);

    std::unique_ptr<Backend> _backend;
};

} // namespace engine
