/*
 * Decodes and encodes UTF-8 and asks ICU about characters. Reading goes through `NextCharacter`
 * and writing UTF-8 through `Append`, which both put the replacement character where there is no
 * valid one, so the conversions built on them need no error path. Lengths and positions are in
 * UTF-16 units, though the text is walked by byte offsets.
 */
#include "engine/core/Text.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <memory>

namespace engine::Text {
namespace {

constexpr char32_t FirstBeyondAscii = 0x80;
constexpr char32_t Replacement = 0xFFFD;

/// One character for one, so that lengths stay as they are. ASCII, such as every key of a text table, maps byte by
/// byte, as Unicode's case mapping of an ASCII character is the plain one.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32), char (*mapAscii)(char))
{
    std::string result;
    // Only a first guess, as a character may take more or fewer bytes in its other case.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        if (static_cast<unsigned char>(text[offset]) < FirstBeyondAscii) {
            result += mapAscii(text[offset]);
            ++offset;
            continue;
        }
        Append(result, map(static_cast<UChar32>(NextCharacter(text, offset))));
    }
    return result;
}

char LowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

char UpperAscii(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

} // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // At the end the offset stays put and the result is 0, the same as for a zero character in the
    // text, so loops test the offset and not the result.
    if (offset >= text.size())
        return 0;
    UChar32 character = 0;
    // Moves on by at least one byte even when the bytes are malformed, which is what ends the
    // loops over a text.
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
    return character;
}

void Append(std::string& text, char32_t character)
{
    if (character < FirstBeyondAscii) {
        text += static_cast<char>(character);
        return;
    }
    // The macro below checks nothing, so surrogates and values beyond Unicode must be replaced
    // before it.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = Replacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, character);
    text.append(bytes, size);
}

std::string ToLower(std::string_view text)
{
    return MapCharacters(text, u_tolower, LowerAscii);
}

std::string ToUpper(std::string_view text)
{
    return MapCharacters(text, u_toupper, UpperAscii);
}

int Compare(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    // Made once, at the first call. The root locale keeps the order independent of the player's
    // language; without a collator the bytes decide.
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

int Length(std::string_view text)
{
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += U16_LENGTH(NextCharacter(text, offset));
    return length;
}

std::string Substring(std::string_view text, int start, int length)
{
    // In 64 bits, because the default length plus a start above 0 does not fit an `int`.
    const std::int64_t end = std::int64_t{start} + length;
    std::string result;
    int position = 0;
    for (std::size_t offset = 0; offset < text.size() && position < end;) {
        const char32_t character = NextCharacter(text, offset);
        const bool hasBegun = position >= start;
        position += U16_LENGTH(character);
        // A character is kept only when it lies wholly within the range. In "a😀b" the emoji takes
        // units 1 and 2: start 1 with length 1 gives "", and start 2 with length 2 gives "b".
        if (hasBegun && position <= end)
            Append(result, character);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string result;
    // Enough for the whole result, as no character has more UTF-16 units than UTF-8 bytes.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        if (U_IS_BMP(character))
            result += static_cast<char16_t>(character);
        else
            result += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return result;
}

std::int32_t Hash(std::string_view text)
{
    // Ties in the turn order are broken by this, so it must never change. The UTF-16 units feed two lanes in turn, up
    // to the first zero; they are taken as they are decoded, as characters hash their names every frame.
    std::array<std::int32_t, 2> lanes{5381, 5381};
    std::size_t units = 0;
    const auto feed = [&](char16_t unit) {
        // Units 0, 2, 4 go to the first lane and 1, 3, 5 to the second, so the two halves of a
        // surrogate pair land in different lanes. For "a" the first lane becomes 177573 ^ 97 =
        // 177604 and the second stays 5381.
        lanes[units % 2] = (lanes[units % 2] * 33) ^ unit;
        ++units;
    };
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        if (character == 0)
            break;
        if (U_IS_BMP(character)) {
            feed(static_cast<char16_t>(character));
        } else {
            feed(U16_LEAD(character));
            feed(U16_TRAIL(character));
        }
    }
    return lanes[0] + lanes[1] * 1566083941;
}

std::string FromUtf16(std::u16string_view text)
{
    std::string result;
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character = 0;
        // An unpaired surrogate comes out as it is, and `Append` then replaces it.
        U16_NEXT(text, offset, text.size(), character);
        Append(result, character);
    }
    return result;
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();)
        result += NextCharacter(text, offset);
    return result;
}

std::string FromUtf32(std::u32string_view text)
{
    std::string result;
    for (const char32_t character : text)
        Append(result, character);
    return result;
}

bool IsWhiteSpace(char32_t character)
{
    if (character < FirstBeyondAscii)
        return character == ' ' || (character >= '\t' && character <= '\r');
    // This includes the no-break space, so `Trim` removes it as well.
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsLetter(char32_t character)
{
    return u_isalpha(static_cast<UChar32>(character));
}

bool IsDigit(char32_t character)
{
    // Decimal digits of other scripts count too, though the number parsers take only ASCII ones.
    return u_isdigit(static_cast<UChar32>(character));
}

} // namespace engine::Text
