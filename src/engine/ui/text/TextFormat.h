#pragma once

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(FontStyle, Normal, Bold, Italic, BoldItalic);

/// Row by row, from the top left.
NAMED_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// What becomes of text that its box has no room for.
NAMED_ENUM(TextOverflow, Overflow, Ellipsis, Truncate, Page);

struct TextFormat {
    float size = 20;
    /// Above zero, the text shrinks as far as this to fit its box.
    float minSize = 0;
    /// Times the font's own line height.
    float lineSpacing = 1;
    /// Added after every letter, in ems.
    float letterSpacing = 0;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    TextOverflow overflow = TextOverflow::Overflow;

    bool operator==(const TextFormat&) const = default;
};

} // namespace engine
