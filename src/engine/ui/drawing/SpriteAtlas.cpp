/*
 * Copies small sprites into a few shared pages, so that graphics with different sprites can be
 * drawn with one texture. Find picks a reduction, looks for a copy made earlier and otherwise
 * shrinks the sprite and stores it; a sprite that does not qualify or finds no room is drawn from
 * its own texture. Pages are filled in shelves, rows of equal height that grow from left to right.
 * Everything lives in one atlas shared by all callers until Reset.
 */
#include "engine/ui/drawing/SpriteAtlas.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int PageSide = 2048;
constexpr std::size_t MaxPages = 4;
constexpr int MaxSpriteSide = 320;
constexpr int MaxReduction = 8;
/// Each copy repeats its edge this far outwards, so that filtering never reads a neighbour.
constexpr int Rim = 1;
constexpr int ShelfStep = 16;

struct Shelf {
    Shared<Texture> page;
    int y = 0;
    int height = 0;
    int usedWidth = 0;
};

struct Atlas {
    std::vector<Shared<Texture>> pages;
    // Starts out as full, so that the first shelf opens the first page.
    int usedHeight = PageSide;
    std::vector<Shelf> shelves;
    // By resource path and reduction, so one sprite can have a copy at several sizes.
    std::map<std::pair<std::string, int>, AtlasPlace> places;
    AtlasPlace white;
} atlas;

// Heights are rounded up to steps so that similar sprites share a shelf: 34 becomes 48. The result
// is null when the pages are used up, and points into a vector, so it holds only until another
// shelf is added.
Shelf* ShelfFor(Vector2Int size)
{
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : atlas.shelves) {
        if (shelf.height == height && shelf.usedWidth + size.x <= PageSide)
            return &shelf;
    }
    // New shelves go on the last page only, though shelves on earlier pages go on taking sprites
    // that fit.
    if (atlas.usedHeight + height > PageSide) {
        if (atlas.pages.size() == MaxPages)
            return nullptr;
        atlas.pages.push_back(MakeShared<Texture>(PageSide, PageSide));
        atlas.usedHeight = 0;
    }
    atlas.shelves.push_back({atlas.pages.back(), atlas.usedHeight, height});
    atlas.usedHeight += height;
    return &atlas.shelves.back();
}

std::optional<AtlasPlace> Store(const Picture& picture)
{
    const Vector2Int size(picture.width + 2 * Rim, picture.height + 2 * Rim);
    Shelf* const shelf = ShelfFor(size);
    if (!shelf)
        return std::nullopt;

    std::vector<std::uint8_t> bytes;
    for (int y = -Rim; y < picture.height + Rim; ++y) {
        for (int x = -Rim; x < picture.width + Rim; ++x) {
            // Clamping makes the rim repeat the nearest edge pixel.
            const Color32 pixel = picture.At(Clamp(x, 0, picture.width - 1), Clamp(y, 0, picture.height - 1));
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    const Vector2Int corner(shelf->usedWidth, shelf->y);
    shelf->page->SetBytes({corner.x, corner.y, size.x, size.y}, bytes);
    shelf->usedWidth += size.x;

    const Vector2 side(PageSide);
    // The rim is stored but left out of the coordinates: a picture 10 wide at the page's left edge
    // takes 12 texels and spans 1 to 11.
    return AtlasPlace{shelf->page, Rect::FromMinMax(Vector2(corner + Rim) / side, Vector2(corner + size - Rim) / side)};
}

/// Colours count by their opacity, so that unseen texels do not darken an edge.
Color32 Average(const Texture& texture, Vector2Int min, Vector2Int max)
{
    Vector4 weighted;
    Vector4 plain;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const auto bytes = texture.Bytes().subspan(static_cast<std::size_t>(y * texture.Width() + x) * 4, 4);
            const Vector4 texel = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor().ToVector();
            plain += texel;
            weighted += texel * texel.a;
        }
    }
    const auto count = static_cast<float>((max.x - min.x) * (max.y - min.y));
    // An opaque red texel and a clear white one average to pure red at half opacity. Where all is
    // clear there is no weight to divide by, so the plain mean is used.
    const Vector4 mean = plain.a > 0 ? weighted / plain.a : plain / count;
    return Color32::From({mean.r, mean.g, mean.b, plain.a / count});
}

Picture Reduced(const Sprite& sprite, Vector2Int size)
{
    const Vector2Int origin(sprite.rect.Min());
    const Vector2Int whole(sprite.Size());
    Picture picture{size.x, size.y, {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vector2Int at(x, y);
            // Multiplying before dividing lets the blocks meet without gap or overlap: 5 texels
            // over 2 pixels split into 0 to 2 and 2 to 5.
            picture.pixels.push_back(
                Average(*sprite.texture, origin + at * whole / size, origin + (at + 1) * whole / size));
        }
    }
    return picture;
}

// Must hold before Reduced reads the texels, which takes four bytes each from inside the texture.
// The path is needed because copies are found again by it.
bool CanCopy(const Sprite& sprite)
{
    const Texture& texture = *sprite.texture;
    const Rect& part = sprite.rect;
    const bool inside = part.x >= 0 && part.y >= 0 && part.XMax() <= texture.Size().x &&
                        part.YMax() <= texture.Size().y && part.width >= 1 && part.height >= 1;
    return inside && !sprite.ResourcePath().empty() && texture.Format() == TextureFormat::RGBA &&
           texture.Filter() != TextureFilter::Nearest && !texture.Bytes().empty();
}

} // namespace

AtlasPlace SpriteAtlas::Find(const Sprite& sprite, float pixelsPerTexel)
{
    // Filtering copes with a picture down to about half its size.
    int reduction = 1;
    // At 0.2 pixels per texel the reduction goes from 1 over 2 to 4, where 0.8 is enough.
    while (reduction < MaxReduction && pixelsPerTexel * static_cast<float>(reduction) < 0.5f)
        reduction *= 2;

    AtlasPlace own{sprite.texture, sprite.UVRect()};
    const Vector2Int size = glm::max(Vector2Int(sprite.Size()) / reduction, 1);
    // The limit applies to the reduced size, so a sprite 1000 wide fits at a reduction of 4, as
    // 250.
    if (!CanCopy(sprite) || std::max(size.x, size.y) > MaxSpriteSide)
        return own;

    const std::pair key(sprite.ResourcePath(), reduction);
    if (const auto known = atlas.places.find(key); known != atlas.places.end())
        return known->second;
    // White goes first, so that it shares a page with the commonest sprites.
    White();
    const std::optional<AtlasPlace> place = Store(Reduced(sprite, size));
    // Only success is remembered; a sprite that found no room is tried again at the next call.
    return place ? atlas.places[key] = *place : own;
}

AtlasPlace SpriteAtlas::White()
{
    if (!atlas.white.texture) {
        // The rectangle shrinks to the centre of the patch, so any coordinate taken from it reads
        // white.
        if (const std::optional<AtlasPlace> patch = Store(Picture::Filled(2, 2, Color32::From(Color::White))))
            atlas.white = {patch->texture, Rect::FromMinMax(patch->uv.Center(), patch->uv.Center())};
    }
    return atlas.white;
}

// The next copy starts on a new page, and places found before no longer match what Find returns.
void SpriteAtlas::Reset()
{
    atlas = {};
}

} // namespace engine
