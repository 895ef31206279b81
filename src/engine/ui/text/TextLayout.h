#pragma once

#include "engine/core/Math.h"
#include "engine/ui/text/TextFormat.h"

#include <cstddef>
#include <vector>

namespace engine {

struct ShapedText;

struct TextLine {
    /// The line's characters, with the blanks and the newline that end it.
    size_t begin = 0;
    size_t end = 0;
    /// Past the last character that is drawn.
    size_t visibleEnd = 0;
    float left = 0;
    float width = 0;
    float baseline = 0;
    float ascent = 0;
    float descent = 0;
    /// An ellipsis follows the last drawn character, and counts towards the width.
    bool elided = false;

    float Top() const { return baseline - ascent; }
    float Bottom() const { return baseline + descent; }
};

/// A run of lines.
struct TextPage {
    size_t begin = 0;
    size_t end = 0;
};

/// Where a text's characters go, measured from the top left corner of its box with y down.
struct TextLayout {
    /// The font size after shrinking.
    float size = 0;
    /// Never empty. Lines that were cut off are not here.
    std::vector<TextLine> lines;
    /// Never empty. Every page starts again at the top of the box.
    std::vector<TextPage> pages;
    /// For each character, how far it moves the pen.
    std::vector<float> advances;
    /// Lines or characters were left out, or an ellipsis took their place, so that the rest fits the box.
    bool cut = false;

    size_t LineOf(size_t character) const;
    /// The left edge of a character of that line, or of the place after its last.
    float XOf(const TextLine& line, size_t character) const;
};

/// `ellipsis` is the shaped "…" of the same font.
TextLayout LayOutText(const ShapedText& text, const ShapedText& ellipsis, const TextFormat& format, Vector2 box);

/// The room that the whole text takes at its full size when it wraps at `width`, which may be infinite.
Vector2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

/// The gap between characters that lies nearest to a point, for placing a caret.
size_t CharacterAt(const ShapedText& text, const TextLayout& layout, Vector2 point);

} // namespace engine
