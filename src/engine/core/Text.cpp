/*
 * Searches, trims, splits and joins text by its bytes, and leaves decoding and letter case to
 * `NextCharacter` and `ToUpper`. The splitting functions share one loop and differ only in how
 * they find the next separator. Trimming narrows a view and copies nothing, while splitting and
 * replacing build new strings.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <random>

namespace engine::Text {
namespace {

/// `find` gives the offset of the next separator in what is left of the text.
std::vector<std::string> SplitWith(std::string_view text, std::size_t separatorSize, Empty empty, auto find)
{
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at offset 0 without end, so the whole text becomes one
        // piece instead.
        const std::size_t end = separatorSize == 0 ? std::string_view::npos : find(text);
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || empty == Empty::Keep)
            pieces.emplace_back(piece);
        // The last piece is added before this test, so "a," gives "a" and "" when empty pieces are
        // kept, and an empty text gives one empty piece.
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

bool IsContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece)
{
    // Case is mapped one character for one, so "ß" does not match "SS".
    return Contains(ToUpper(text), ToUpper(piece));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return ToUpper(a) == ToUpper(b);
}

bool IsBlank(std::string_view text)
{
    return TrimStart(text).empty();
}

std::string_view Trim(std::string_view text)
{
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text)
{
    // `next` comes back as the byte length of the character read, and starts at 0 again because
    // the view has moved.
    for (std::size_t next = 0; !text.empty() && IsWhiteSpace(NextCharacter(text, next)); next = 0)
        text.remove_prefix(next);
    return text;
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && IsContinuation(text[start]))
            --start;
        std::size_t end = start;
        // The character must also reach the end of the text: in a space followed by a stray
        // continuation byte, the step back lands on the space, but that byte is not part of it and
        // stays.
        if (!IsWhiteSpace(NextCharacter(text, end)) || end != text.size())
            break;
        text = text.substr(0, start);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty)
{
    return SplitWith(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty)
{
    return SplitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match and never looks at inserted text: "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string UniqueId()
{
    static std::random_device entropy;
    // Padding to eight digits matters, as a small number would otherwise give too few to cut from.
    const auto digits = [](int count) { return fmt::format("{:08x}", entropy()).substr(0, count); };
    return fmt::format("{}-{}-4{}-a{}-{}{}", digits(8), digits(4), digits(3), digits(3), digits(4), digits(8));
}

} // namespace engine::Text
