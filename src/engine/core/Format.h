#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A value for a place in a composite format. Numbers stay numbers, so that the place can choose their form.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::string text) : _text(std::move(text)) {}
    FormatArgument(std::string_view text) : _text(text) {}
    FormatArgument(const char* text) : _text(text) {}
    FormatArgument(float value);
    FormatArgument(double value);
    template<std::same_as<bool> B>
    FormatArgument(B value) : _text(value ? "True" : "False")
    {}
    template<std::integral I>
    requires(!std::same_as<I, bool>) FormatArgument(I value) : _text(std::to_string(value)), _isNumber(true) {}
    template<NamedEnum E>
    FormatArgument(E value) : _text(EnumName(value))
    {}

    /// See `Text::FormatNumber` for the formats. Only numbers heed them.
    std::string ToString(std::string_view format = {}) const;

    bool operator==(const FormatArgument&) const = default;

private:
    std::string _text;
    bool _isNumber = false;
};

namespace Text {

/// Fills the places "{index}", "{index,width}" and "{index:format}"; doubled braces stand for one. Surplus arguments
/// are ignored. A place that is malformed or has no argument stays in the text as it is.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// The same, but nothing when a place is malformed or has no argument.
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template<typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// Knows "D2" (at least two digits), "F1" (one decimal), "N0" (with commas between thousands), "P0" (per cent),
/// "X4" (hexadecimal) and pictures such as "0000.0", "0.##" or "+0;-0;0". Halves are rounded away from zero.
std::string FormatNumber(const FormatArgument& number, std::string_view format);

} // namespace Text

} // namespace engine
