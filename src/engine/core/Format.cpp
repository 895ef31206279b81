/*
 * Fills composite patterns in one pass from left to right. FillAll copies plain text, folds
 * doubled braces and hands the inside of a place to Fill, which picks the argument, has it write
 * itself and pads the outcome. FormatList and TryFormatList share that pass and differ in what a
 * bad place does: the first keeps it as text, the second gives up the whole result.
 */
#include "engine/core/Format.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace engine::Text {
namespace {

constexpr int WidestPlace = 1000;

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = place.find(':');
    const std::string_view format = colon == std::string_view::npos ? "" : place.substr(colon + 1);
    place = place.substr(0, colon);

    // The format is cut off first, so the comma in "{0:#,0}" is not taken for the start of a
    // width.
    const std::size_t comma = place.find(',');
    const auto index = ParseInt(place.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : ParseInt(place.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    if (!width || *width < -WidestPlace || *width > WidestPlace)
        return std::nullopt;

    const std::string text = arguments[*index].ToString(format);
    // A positive width pads on the left and a negative one on the right: 2.5 in "{0,6:F1}" gets
    // three spaces before it. Text longer than the width is not cut.
    const std::string padding(std::max(0, std::abs(*width) - Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

struct Filled {
    std::string text;
    bool isSound = true;
};

Filled FillAll(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    constexpr std::string_view Braces = "{}";
    Filled result;
    for (auto at = pattern.find_first_of(Braces); at != std::string_view::npos; at = pattern.find_first_of(Braces)) {
        const char brace = pattern[at];
        result.text += pattern.substr(0, at);
        pattern.remove_prefix(at + 1);
        if (pattern.starts_with(brace)) {
            result.text += brace;
            pattern.remove_prefix(1);
            continue;
        }

        const std::size_t end = pattern.find_first_of(Braces);
        const bool isPlace = brace == '{' && end != std::string_view::npos && pattern[end] == '}';
        if (const auto value = isPlace ? Fill(pattern.substr(0, end), arguments) : std::nullopt) {
            result.text += *value;
            pattern.remove_prefix(end + 1);
        } else {
            // Copies the brace alone and scans on right behind it, so the rest of a bad place
            // comes through as ordinary text.
            result.text += brace;
            result.isSound = false;
        }
    }
    result.text += pattern;
    return result;
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    return FillAll(pattern, arguments).text;
}

std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    Filled filled = FillAll(pattern, arguments);
    return filled.isSound ? std::optional(std::move(filled.text)) : std::nullopt;
}

std::string FormatNumber(const FormatArgument& number, std::string_view format)
{
    return number.ToString(format);
}

} // namespace engine::Text
