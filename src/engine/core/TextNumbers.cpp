/*
 * Turns text into numbers and back without regard to the locale. Parsing tries the text as it
 * stands and only then trims it, so plain numbers take the short way. Formatting a float and a
 * double differs only in the number of digits.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::Text {
namespace {

template<typename T>
std::optional<T> ParseExactly(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Stopping early counts as failure, so "12x" gives nothing, as does a number out of range for
    // `T`.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

template<typename T>
std::optional<T> ParseNumber(std::string_view text)
{
    if (const auto value = ParseExactly<T>(text))
        return value;
    text = Trim(text);
    // `from_chars` takes a minus but no plus. The plus in "+-5" stays, so that it fails rather
    // than reads as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseExactly<T>(text);
}

std::string FromReal(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also gives "0". With 7 digits, 0.1f gives "0.1" although it widens to
    // 0.10000000149, and 1.5e10f gives "1.5E+10".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    if (text == "true" || text == "false")
        return text == "true";
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string FromFloat(float value)
{
    return FromReal(value, 7);
}

std::string FromDouble(double value)
{
    return FromReal(value, 15);
}

} // namespace engine::Text
