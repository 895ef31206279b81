#pragma once

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Markup.h"

#include <span>
#include <vector>

namespace engine {

struct FontFamily;

struct ShapedCharacter : StyledCharacter {
    const FontFace* face = nullptr;
    /// In ems. The first character of a cluster carries the whole cluster's advance and glyphs.
    float advance = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
    /// False for an accent or the like, which cannot be parted from the character before it.
    bool startsCluster = true;
    bool mayStartLine = false;

    bool IsNewline() const { return code == '\n'; }
    /// Blanks hang over the end of a line instead of wrapping.
    bool IsBlank() const;
};

/// A text turned into glyphs. Nothing here depends on a size or a box, so changing those shapes nothing again.
struct ShapedText {
    std::vector<ShapedCharacter> characters;
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextStyle> styles{1};
    /// Of the family's regular face, in ems: a fallback face never makes a line taller.
    float ascent = 0;
    float descent = 0;

    std::span<const ShapedGlyph> GlyphsOf(const ShapedCharacter& character) const;
};

/// `bold` and `italic` hold for the whole text, on top of what its tags ask for.
ShapedText ShapeText(StyledText text, const FontFamily& family, bool bold = false, bool italic = false);

} // namespace engine
