/*
 * Turns a laid-out text into coloured rectangles that all draw from one atlas texture. PaintText
 * has a TextPainter paint the lines, and when a glyph finds no room it renews the atlas and paints
 * everything again, because quads cannot mix textures. A pass adds marks, shadow, outline and then
 * the letters, since later quads lie on top. Positions are worked out in pixels to snap to the
 * grid, and AddQuad turns them back into units.
 */
#include "engine/ui/text/TextQuads.h"

#include "engine/core/Scalar.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A glyph larger than this is magnified instead of taking more of the atlas.
constexpr float LargestRaster = 192;
constexpr float SmallestRaster = 1;
/// Small glyphs are drawn for several positions within a pixel, which keeps their spacing even.
constexpr float SubpixelPositions = 3;
constexpr float LargestSubpixelRaster = 32;
constexpr float RasterStepsPerPixel = 4;

// Nearby sizes share their glyphs in the atlas this way: 17.3 becomes 69 quarters, or 17.25.
float RoundToStep(float pixels)
{
    return std::round(pixels * RasterStepsPerPixel) / RasterStepsPerPixel;
}

/// One of the layers that a text is drawn in.
struct Coat {
    float outline = 0;
    Vector2 offset;
    /// Without one, each character has its own.
    std::optional<Color> color;
};

/// Paints a text from one atlas, as far as that has room.
class TextPainter {
public:
    // Keeps references only, so the arguments must outlive the painter.
    TextPainter(const ShapedText& text, const ShapedText& ellipsis, const TextLayout& layout, const TextPaint& paint)
        : _text(text), _ellipsis(ellipsis), _layout(layout), _paint(paint)
    {}

    /// Answers whether every glyph found room.
    bool Paint(std::span<const TextLine> lines)
    {
        // Starting afresh drops the quads of an attempt that ran out of room.
        _result = {_atlas.GetTexture(), _atlas.SolidUV()};
        _isComplete = true;
        for (const TextLine& line : lines)
            AddMarks(line);

        const TextEffects& effects = _paint.effects;
        if (effects.shadow != Vector2())
            AddCoat(lines, {effects.outline, effects.shadow, effects.shadowColor});
        if (effects.outline > 0)
            AddCoat(lines, {effects.outline, {}, effects.outlineColor});
        // An empty coat has no outline or offset and leaves each character its own colour.
        AddCoat(lines, {});
        return _isComplete;
    }

    TextQuads Take() { return std::move(_result); }

private:
    const TextStyle& StyleAt(size_t character) const { return _text.styles[_text.characters[character].style]; }
    Color Faded(Color color, float opacity) const { return color.WithAlpha(color.a * opacity); }
    Color ColorOf(const TextStyle& style) const
    {
        // The tag's opacity is multiplied by the text's: 0.5 in a text at 0.5 gives 0.25.
        return style.color ? Faded(*style.color, _paint.color.a) : _paint.color;
    }

    /// From the layout's space to pixels, y up.
    Vector2 ToPixels(float x, float y) const { return (_paint.corner + Vector2(x, -y)) * _paint.pixelsPerUnit; }

    void AddQuad(Vector2 min, Vector2 max, const Rect& uv, Color color)
    {
        _result.quads.push_back({Rect::FromMinMax(min / _paint.pixelsPerUnit, max / _paint.pixelsPerUnit), uv, color});
    }

    void AddMarks(const TextLine& line)
    {
        float pen = line.left;
        // The inner loop moves `i`. It takes at least one character, as the first is compared with
        // its own mark, so the outer loop ends.
        for (size_t i = line.begin; i < line.visibleEnd;) {
            const std::optional<Color>& mark = StyleAt(i).mark;
            const float start = pen;
            for (; i < line.visibleEnd && StyleAt(i).mark == mark; ++i)
                pen += _layout.advances[i];
            if (mark) {
                // Both corners are rounded to whole pixels, so neighbouring marks meet without a
                // seam. The line's bottom gives the minimum because y points up here.
                AddQuad(glm::round(ToPixels(start, line.Bottom())), glm::round(ToPixels(pen, line.Top())),
                        _result.solidUV, Faded(*mark, _paint.color.a));
            }
        }
    }

    void AddCoat(std::span<const TextLine> lines, const Coat& coat)
    {
        for (const TextLine& line : lines) {
            float pen = line.left;
            for (size_t i = line.begin; i < line.visibleEnd; ++i) {
                AddCharacter(_text, _text.characters[i], StyleAt(i), ToPixels(pen, line.baseline), coat);
                pen += _layout.advances[i];
            }
            if (line.elided) {
                // The ellipsis takes over only the colour of the last drawn character. A line cut
                // to nothing at the start of the text has none before it.
                const TextStyle style{.color = line.visibleEnd > 0 ? StyleAt(line.visibleEnd - 1).color : std::nullopt};
                AddCharacter(_ellipsis, _ellipsis.characters.front(), style, ToPixels(pen, line.baseline), coat);
            }
        }
    }

    void AddCharacter(const ShapedText& text, const ShapedCharacter& character, const TextStyle& style, Vector2 pen,
                      const Coat& coat)
    {
        const float em = style.Size(_layout.size) * _paint.pixelsPerUnit;
        // Shadow and outline fade along with the character they belong to.
        const Color color = coat.color ? Faded(*coat.color, ColorOf(style).a) : ColorOf(style);
        pen += coat.offset * em;
        for (const ShapedGlyph& glyph : text.GlyphsOf(character)) {
            AddGlyph(*character.face, glyph.id, pen + Vector2(glyph.offsetX, glyph.offsetY) * em, em, coat.outline,
                     color);
            // Moves only this copy of the pen, for clusters of several glyphs. Between characters
            // AddCoat uses the layout's advances, which include letter spacing.
            pen.x += glyph.advance * em;
        }
    }

    void AddGlyph(const FontFace& face, uint32_t id, Vector2 pen, float em, float outline, Color color)
    {
        const float size = RoundToStep(Clamp(em, SmallestRaster, LargestRaster));
        const float positions = size > LargestSubpixelRaster ? 1 : SubpixelPositions;
        // Splits x into a whole pixel and a shift. At 3 positions, 10.4 rounds to 31 thirds: pixel
        // 10 and a shift of 1/3. Rounding down keeps the shift from 0 to below 1 for negative x
        // too.
        const float position = std::round(pen.x * positions);
        const Vector2 pixel{std::floor(position / positions), std::round(pen.y)};
        const float shift = (position - pixel.x * positions) / positions;

        const std::optional<AtlasGlyph> glyph = _atlas.Get(face, id, {size, shift, RoundToStep(outline * size)});
        // A missing glyph does not stop the pass, so the last attempt still shows all that found
        // room.
        _isComplete &= glyph.has_value();
        if (glyph && glyph->box.width > 0) {
            // An em of 384 pixels is drawn from a raster of 192 at twice its size. Up to 192 the
            // factor is 1.
            const float magnification = std::max(1.0f, em / LargestRaster);
            AddQuad(pixel + glyph->box.Min() * magnification, pixel + glyph->box.Max() * magnification, glyph->uv,
                    color);
        }
    }

    const ShapedText& _text;
    const ShapedText& _ellipsis;
    const TextLayout& _layout;
    const TextPaint& _paint;
    GlyphAtlas& _atlas = GlyphAtlas::Current();
    TextQuads _result;
    bool _isComplete = true;
};

} // namespace

TextQuads PaintText(const ShapedText& text, const ShapedText& ellipsis, const TextLayout& layout,
                    std::span<const TextLine> lines, const TextPaint& paint)
{
    const float scale = paint.pixelsPerUnit;
    // Written as a negation so that NaN is refused too. One infinite or NaN term spoils the whole
    // sum, so a single test covers all three.
    if (!(scale > 0) || !std::isfinite((paint.corner.x + paint.corner.y + layout.lines.back().left) * scale))
        return {GlyphAtlas::Current().GetTexture()};

    // A text draws from one texture: when that runs out it starts over on an empty one, and then on larger ones.
    TextPainter painter(text, ellipsis, layout, paint);
    // Painting comes before the size test, so the atlas of the largest side is still tried. If
    // that fails as well, the incomplete result is used.
    for (int side = GlyphAtlas::UsualSide; !painter.Paint(lines) && side <= GlyphAtlas::LargestSide; side *= 2)
        GlyphAtlas::Renew(side);
    return painter.Take();
}

} // namespace engine
