/*
 * Turns styled characters into glyphs with advances, and marks where a line may start. ShapeText
 * picks a face for each character, ShapeRuns hands stretches of one face, style and script to the
 * font, and MarkLineBreaks asks ICU for the breaks. That order matters: runs are split by face,
 * and breaks are moved to the cluster starts that shaping found.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/ui/text/FontFamily.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace engine {
namespace {

constexpr float TabWidth = 1.5f;

// Tabs and line breaks are controls and are never sent to the font. Format characters such as the
// zero width joiner are not, and stay in their run, where shaping needs them.
bool IsControl(char32_t code)
{
    return u_charType(static_cast<UChar32>(code)) == U_CONTROL_CHAR;
}

/// Punctuation, digits and accents have no script of their own and join any run.
UScriptCode ScriptOf(char32_t code)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
    return script == USCRIPT_INHERITED ? USCRIPT_COMMON : script;
}

/// Where the run of one face, style and script that starts at `begin` ends.
size_t RunEnd(std::span<const ShapedCharacter> characters, size_t begin)
{
    const ShapedCharacter& first = characters[begin];
    UScriptCode runScript = USCRIPT_COMMON;
    size_t end = begin;
    for (; end < characters.size(); ++end) {
        const ShapedCharacter& next = characters[end];
        if (IsControl(next.code) || next.face != first.face || next.style != first.style)
            break;
        const UScriptCode script = ScriptOf(next.code);
        // A run takes the first real script it meets, so leading digits join the letters after
        // them. In "ab, где", with one face and style, the comma and space join the Latin run,
        // which ends at 4, before the Cyrillic.
        if (runScript == USCRIPT_COMMON)
            runScript = script;
        else if (script != USCRIPT_COMMON && script != runScript)
            break;
    }
    return end;
}

void ShapeRun(std::span<ShapedCharacter> run, std::vector<ShapedGlyph>& glyphs)
{
    std::u32string codes;
    for (ShapedCharacter& character : run) {
        codes += character.code;
        // Cleared for the whole run, then set again for characters that a glyph names. When "fi"
        // becomes one glyph, f gets the glyph and the advance, and i keeps none and starts no
        // cluster.
        character.startsCluster = false;
    }
    for (const ShapedGlyph& glyph : run.front().face->Shape(codes)) {
        ShapedCharacter& character = run[glyph.character];
        // A character records only its first glyph and a count, so its glyphs must follow one
        // another in the font's answer.
        if (character.glyphCount++ == 0)
            character.firstGlyph = static_cast<uint32_t>(glyphs.size());
        character.startsCluster = true;
        character.advance += glyph.advance;
        // The stored glyph still counts its character from the start of the run, not of the text.
        glyphs.push_back(glyph);
    }
}

void ShapeRuns(ShapedText& text)
{
    const std::span characters(text.characters);
    for (size_t begin = 0; begin < characters.size();) {
        if (IsControl(characters[begin].code)) {
            characters[begin].advance = characters[begin].code == '\t' ? TabWidth : 0;
            ++begin;
        } else {
            // The character at the start is no control and matches itself, so the end lies beyond
            // it and the loop moves on.
            const size_t end = RunEnd(characters, begin);
            ShapeRun(characters.subspan(begin, end - begin), text.glyphs);
            begin = end;
        }
    }
}

icu::BreakIterator& LineBreaker()
{
    // Made once and kept. If making it throws, the next call tries again.
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            throw std::runtime_error("ICU has no rules for breaking lines");
        return created;
    }();
    return *breaker;
}

void MarkLineBreaks(std::span<ShapedCharacter> characters)
{
    icu::UnicodeString units;
    for (const ShapedCharacter& character : characters)
        units.append(static_cast<UChar32>(character.code));

    icu::BreakIterator& breaker = LineBreaker();
    // The breaker is shared and remembers its text and place, so calls must come one at a time,
    // and the units must live until the loop is done.
    breaker.setText(units);
    int32_t boundary = breaker.first();
    int32_t offset = 0;
    // A break that falls inside a cluster, as after a space that carries a mark of its own, moves to the cluster's end.
    bool pending = false;
    for (ShapedCharacter& character : characters) {
        while (boundary != icu::BreakIterator::DONE && boundary < offset)
            boundary = breaker.next();
        pending = pending || offset == boundary;
        character.mayStartLine = pending && character.startsCluster;
        pending = pending && !character.startsCluster;
        // ICU counts UTF-16 units while this loop goes by whole characters: after one emoji
        // outside the basic plane the offset is 2, not 1.
        offset += U16_LENGTH(character.code);
    }
}

} // namespace

bool ShapedCharacter::IsBlank() const
{
    // No-break spaces do not count as blank here, but tabs and line breaks do.
    return u_isWhitespace(static_cast<UChar32>(code));
}

std::span<const ShapedGlyph> ShapedText::GlyphsOf(const ShapedCharacter& character) const
{
    return std::span(glyphs).subspan(character.firstGlyph, character.glyphCount);
}

ShapedText ShapeText(StyledText text, const FontFamily& family, bool bold, bool italic)
{
    ShapedText shaped;
    shaped.styles = std::move(text.styles);
    shaped.ascent = family.regular->Ascent();
    shaped.descent = family.regular->Descent();
    shaped.characters.reserve(text.characters.size());
    for (const StyledCharacter& character : text.characters) {
        const TextStyle& style = shaped.styles[character.style];
        // Tags can add bold or italic to the label's style but not take it away.
        const FontFace& face = family.FaceFor(character.code, bold || style.bold, italic || style.italic);
        // The face is kept as a bare pointer, so the faces have to outlive the result.
        shaped.characters.push_back({character, &face});
    }
    ShapeRuns(shaped);
    MarkLineBreaks(shaped.characters);
    return shaped;
}

} // namespace engine
