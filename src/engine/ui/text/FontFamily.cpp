/*
 * Chooses a face for each character, trying the family's styles first and then the fallbacks.
 */
#include "engine/ui/text/FontFamily.h"

#include "engine/ui/text/FontFace.h"

namespace engine {

const FontFace& FontFamily::FaceFor(char32_t character, bool isBold, bool isItalic) const
{
    // The closest style comes first. Bold italic text tries bold before italic, and unset styles
    // are null and skipped.
    const FontFace* const preferred[] = {isBold && isItalic ? boldItalic : nullptr, isBold ? bold : nullptr,
                                         isItalic ? italic : nullptr, regular};
    for (const FontFace* face : preferred) {
        if (face && face->Has(character))
            return *face;
    }
    for (const FontFace* face : fallbacks) {
        if (face->Has(character))
            return *face;
    }
    return *regular;
}

bool FontFamily::Has(char32_t character) const
{
    // Asked again because FaceFor also returns the regular face when none has the character.
    return FaceFor(character, false, false).Has(character);
}

} // namespace engine
