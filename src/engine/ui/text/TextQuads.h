#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace engine {

struct ShapedText;
struct TextLayout;
struct TextLine;

/// What keeps a text legible over the world. Lengths are in ems, y up.
struct TextEffects {
    float outline = 0;
    Color outlineColor;
    Vector2 shadow;
    Color shadowColor;
};

struct TextPaint {
    /// A colour tag replaces its hue; its opacity holds for everything.
    Color color = Color::White;
    TextEffects effects;
    /// Where the top left corner of the text's box lies, y up.
    Vector2 corner;
    /// Glyphs are drawn for this scale and lie on its pixel grid, counted from the origin.
    float pixelsPerUnit = 1;
};

struct TextQuad {
    Rect rect;
    Rect uv;
    Color color;
};

/// A text ready to draw, back to front.
struct TextQuads {
    Shared<Texture> texture;
    /// The texture's place for plain rectangles.
    Rect solidUV;
    std::vector<TextQuad> quads;
};

/// `lines` are those of the layout to draw.
TextQuads PaintText(const ShapedText& text, const ShapedText& ellipsis, const TextLayout& layout,
                    std::span<const TextLine> lines, const TextPaint& paint);

} // namespace engine
