#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFace.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

struct AtlasGlyph {
    /// In pixels from the pen, y up. Without area for a glyph without ink.
    Rect box;
    Rect uv;
};

/// One texture of glyphs, each drawn at exactly the size in which it appears.
///
/// Nothing is ever evicted. When the atlas is full a new one takes over, and the old texture lives on for as long as a
/// text still shows it, so filling up never spoils what is on screen.
class GlyphAtlas {
public:
    static constexpr int UsualSide = 1024;
    static constexpr int LargestSide = 4096;

    explicit GlyphAtlas(int side = UsualSide);

    /// The atlas that all texts share.
    static GlyphAtlas& Current();
    /// Puts an empty atlas in its place.
    static void Renew(int side = UsualSide);

    const Shared<Texture>& GetTexture() const { return _texture; }
    /// A place in the texture that is fully opaque, for plain rectangles.
    Rect SolidUV() const { return _solidUV; }

    /// Draws the glyph when it is not there yet. Nothing when there is no room for it.
    std::optional<AtlasGlyph> Get(const FontFace& face, uint32_t glyph, const GlyphRaster& raster);

private:
    struct Key {
        const FontFace* face;
        uint32_t glyph;
        GlyphRaster raster;

        auto operator<=>(const Key&) const = default;
    };

    /// A row of glyphs of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<AtlasGlyph> Add(const GlyphBitmap& bitmap);
    std::optional<Vector2Int> Reserve(int width, int height);

    Shared<Texture> _texture;
    std::vector<Shelf> _shelves;
    std::map<Key, AtlasGlyph> _glyphs;
    Rect _solidUV;
};

} // namespace engine
