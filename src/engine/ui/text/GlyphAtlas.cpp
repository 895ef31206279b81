/*
 * Packs glyph bitmaps into one texture and remembers where each went. Get looks a glyph up by
 * face, id and raster settings, and on a miss rasterizes it and has Add copy it to a corner that
 * Reserve hands out. Room is given in rows, called shelves, filled from left to right and stacked
 * by y. Space is never taken back, so a caller that gets nothing needs Renew to go on.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// Empty pixels around each glyph. They are drawn with it, so that its edge stays soft when it is moved or turned.
constexpr int Margin = 1;
constexpr int ShelfStep = 4;
constexpr int SolidSide = 4;

} // namespace

GlyphAtlas::GlyphAtlas(int side) : _texture(MakeShared<Texture>(side, side, TextureFormat::Alpha))
{
    const GlyphBitmap solid{SolidSide, SolidSide, 0, 0,
                            std::vector<uint8_t>(static_cast<std::size_t>(SolidSide) * SolidSide, UINT8_MAX)};
    if (const std::optional<AtlasGlyph> placed = Add(solid)) {
        const Vector2 middle = placed->uv.Center();
        // A rectangle without area in the middle of the patch, so that filtering blends only
        // opaque pixels.
        _solidUV = Rect::FromMinMax(middle, middle);
    } else {
        Log::Error("Glyph atlas: a page of {} pixels has no room for its solid patch; solid fills are drawn blank",
                   side);
    }
}

GlyphAtlas& GlyphAtlas::Current()
{
    static GlyphAtlas current;
    return current;
}

void GlyphAtlas::Renew(int side)
{
    // The known glyphs go with the old atlas, as their uv rectangles fit only its texture.
    Current() = GlyphAtlas(side);
}

std::optional<AtlasGlyph> GlyphAtlas::Get(const FontFace& face, uint32_t glyph, const GlyphRaster& raster)
{
    const Key key{&face, glyph, raster};
    if (const auto known = _glyphs.find(key); known != _glyphs.end())
        return known->second;

    const GlyphBitmap bitmap = face.Rasterize(glyph, raster);
    // A glyph without ink is remembered as an empty box and takes no room. One that does not fit
    // is not remembered, so it is rasterized again at the next request.
    const std::optional<AtlasGlyph> added = bitmap.coverage.empty() ? AtlasGlyph{} : Add(bitmap);
    if (added)
        _glyphs.emplace(key, *added);
    return added;
}

std::optional<AtlasGlyph> GlyphAtlas::Add(const GlyphBitmap& bitmap)
{
    const Vector2Int size = Vector2Int(bitmap.width, bitmap.height) + 2 * Margin;
    const std::optional<Vector2Int> corner = Reserve(size.x, size.y);
    if (!corner)
        return std::nullopt;
    _texture->SetBytes({corner->x + Margin, corner->y + Margin, bitmap.width, bitmap.height}, bitmap.coverage);

    // The box includes the margin. A bitmap of 8 by 10 at left 1, bottom -2 gets a box from (0,
    // -3) to (10, 9).
    const Vector2Int fromPen = Vector2Int(bitmap.left, bitmap.bottom) - Margin;
    const Vector2 side = _texture->Size();
    return AtlasGlyph{Rect::FromMinMax(fromPen, fromPen + size),
                      Rect::FromMinMax(Vector2(*corner) / side, Vector2(*corner + size) / side)};
}

std::optional<Vector2Int> GlyphAtlas::Reserve(int width, int height)
{
    const int side = _texture->Width();
    // Rounded up so that glyphs of similar height share a shelf: 13 becomes 16, and 12 stays 12.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& other) { return other.height == shelfHeight && other.used + width <= side; });
    if (shelf == _shelves.end()) {
        // New shelves are only added at the end, so the last one is always the topmost.
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (width > side || y + shelfHeight > side)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {y, shelfHeight});
    }
    const Vector2Int corner{shelf->used, shelf->y};
    shelf->used += width;
    return corner;
}

} // namespace engine
