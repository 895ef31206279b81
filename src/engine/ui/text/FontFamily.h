#pragma once

#include <vector>

namespace engine {

class FontFace;

/// The faces that one text draws from. Only `regular` must be there.
struct FontFamily {
    const FontFace* regular = nullptr;
    const FontFace* bold = nullptr;
    const FontFace* italic = nullptr;
    const FontFace* boldItalic = nullptr;
    /// Asked in order for a character that the family's own faces lack.
    std::vector<const FontFace*> fallbacks;

    /// The face that shows the character; the regular one, with its empty box, when none does.
    const FontFace& FaceFor(char32_t character, bool isBold, bool isItalic) const;

    bool Has(char32_t character) const;
};

} // namespace engine
