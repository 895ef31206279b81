/*
 * Reads colours from text or JSON, writes them as hex digits and blends them. Names are looked up
 * as hex digits, so both text forms end in ParseHex. FromJson tries the text form first and then
 * an array of numbers. On the way out, ToByte turns each float channel into a byte for the hex
 * strings and for Color32.
 */
#include "engine/core/Color.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "000"},     {"blue", "00f"},      {"brown", "a52a2a"}, {"clear", "0000"},    {"cyan", "0ff"},
    {"gray", "808080"},   {"green", "008000"},  {"grey", "808080"},  {"lime", "0f0"},      {"magenta", "f0f"},
    {"orange", "ffa500"}, {"purple", "800080"}, {"red", "f00"},      {"silver", "c0c0c0"}, {"teal", "008080"},
    {"white", "fff"},     {"yellow", "ff0"},
};

std::optional<Color> ParseHex(std::string_view digits)
{
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;

    const std::size_t width = isShort ? 1 : 2;
    // Alpha starts at 255, so three or six digits give an opaque colour.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        // The parser stops at the first character that is no hex digit, so an end short of the
        // full width rejects input such as "1g".
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width)
            return std::nullopt;
        // Doubles a single digit: a becomes aa, as 10 * 17 = 170.
        if (isShort)
            channels[i] *= 0x11;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

std::uint8_t ToByte(float channel)
{
    // Clamping first keeps the result within a byte: 0.2 gives 51, and 1.5 gives 255 instead of
    // overflowing.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    // Hex digits count only after a #; without it the text must be one of the names, in upper or
    // lower case.
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    for (const auto& [name, digits] : NamedColors) {
        if (Text::EqualsIgnoreCase(name, text))
            return ParseHex(digits);
    }
    return std::nullopt;
}

Color Color::FromJson(const Json& json)
{
    if (const auto color = Parse(json.AsString()))
        return *color;
    const auto& channels = json.Items();
    if ((channels.size() != 3 && channels.size() != 4) || !std::ranges::all_of(channels, &Json::IsNumber))
        throw JsonError(fmt::format("{} is not a colour", json.ToString()));
    // An array of three has no alpha, so the fallback of 1 makes it opaque. The numbers are taken
    // as they are, without clamping.
    return {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat(1)};
}

std::string Color::ToHexRGB() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRGBA() const
{
    return fmt::format("{}{:02X}", ToHexRGB(), ToByte(a));
}

Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Color LerpUnclamped(Color from, Color to, float t)
{
    // A t outside 0 to 1 goes past the ends: from 0 to 1 with t = 1.5 gives 1.5.
    return from + (to - from) * t;
}

Color32 Color32::From(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace engine
