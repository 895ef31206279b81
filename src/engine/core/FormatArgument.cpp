/*
 * Turns an argument into text, for numbers in the form that a format asks for. ToString sends
 * hexadecimal its own way and treats the other formats as pictures, either spelt out by the caller
 * or made from a letter by StandardPicture. FillPicture then chooses the section for the sign, and
 * FillSection rounds a Decimal and sets its digits into the places. The work is done on decimal
 * text throughout, so no binary rounding creeps in.
 */
#include "engine/core/Format.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A higher count is not read as a standard format; the whole format is then taken as a picture.
constexpr int MostDigits = 99;

/// A number as its decimal digits. Rounding these, and not the binary value, makes 0.35f to one decimal "0.4".
class Decimal {
public:
    /// Reads "-12.5" or "1.25E+07".
    explicit Decimal(std::string_view text) : _negative(text.starts_with('-'))
    {
        text.remove_prefix(_negative ? 1 : 0);
        const std::size_t exponent = text.find('E');
        const std::string_view mantissa = text.substr(0, exponent);
        _digits = Text::Replace(mantissa, ".", "");
        // Without a point, all digits are whole ones. "-12.5" gives the digits "125" with the
        // point at 2, and "1.25E+07" the same digits with the point at 8. The point may thus lie
        // beyond the digits, or before them when the exponent is negative.
        _point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
        if (exponent != std::string_view::npos)
            _point += Text::ParseInt(text.substr(exponent + 1)).value_or(0);
    }

    bool IsZero() const { return _digits.find_first_not_of('0') == std::string::npos; }
    bool IsNegative() const { return _negative && !IsZero(); }
    void ToPerCent() { _point += 2; }

    // Looks at the first dropped digit alone, which is enough for rounding halves away from zero.
    // The sign plays no part, as it is kept apart from the digits.
    void Round(int decimals)
    {
        const int kept = _point + decimals;
        bool carry = Digit(kept) >= '5';
        _digits.resize(std::max(0, kept), '0');
        for (auto digit = _digits.rbegin(); carry && digit != _digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        // The carry ran through all the kept digits: 9.96 to one decimal goes from "99" to "00",
        // then to "100" with the point at 2, which reads 10.0.
        if (carry) {
            _digits.insert(0, 1, '1');
            ++_point;
        }
    }

    // Counts down the places left before the point, so that a comma falls where a multiple of
    // three remains: 1234567 becomes "1,234,567". Leading zeros are skipped until `leastDigits`
    // places are left; with 0, a number below one has no whole part at all.
    std::string Whole(int leastDigits, bool grouped) const
    {
        constexpr int GroupSize = 3;
        std::string text;
        for (int left = std::max(_point, leastDigits); left > 0; --left) {
            const char digit = Digit(_point - left);
            if (text.empty() && digit == '0' && left > leastDigits)
                continue;
            if (grouped && !text.empty() && left % GroupSize == 0)
                text += ',';
            text += digit;
        }
        return text;
    }

    /// With its point, unless it is empty.
    std::string Fraction(int leastDigits, int mostDigits) const
    {
        std::string text;
        for (int i = 0; i < mostDigits; ++i)
            text += Digit(_point + i);
        while (std::ssize(text) > leastDigits && text.back() == '0')
            text.pop_back();
        return text.empty() ? text : '.' + text;
    }

private:
    // Zeros stand on both sides of the stored digits, so callers may ask for places that were
    // never written down.
    char Digit(int index) const { return index >= 0 && index < std::ssize(_digits) ? _digits[index] : '0'; }

    bool _negative;
    std::string _digits;
    /// How many of the digits stand before the point.
    int _point = 0;
};

int Count(std::string_view text, char character)
{
    return static_cast<int>(std::ranges::count(text, character));
}

// Takes the number by value, because the per cent shift and the rounding change it. Text around
// the places is copied as it is, and a picture without places is only text.
std::string FillSection(Decimal number, std::string_view picture, bool showSign)
{
    constexpr std::string_view Places = "0#.";
    const std::size_t first = picture.find_first_of(Places);
    if (first == std::string_view::npos)
        return std::string(picture);
    const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(whole.size());
    const int decimals = Count(fraction, '0') + Count(fraction, '#');

    // A per cent sign anywhere in the section counts. It must shift the point before rounding:
    // 0.256 in "#,0.%" becomes 25.6 and then "26%".
    if (Count(picture, '%') > 0)
        number.ToPerCent();
    // Rounding comes before the sign is asked for, so -0.04 to one decimal shows as "0.0" without
    // a minus.
    number.Round(decimals);
    return fmt::format("{}{}{}{}{}", showSign && number.IsNegative() ? "-" : "", picture.substr(0, first),
                       number.Whole(Count(whole, '0'), Count(whole, ',') > 0),
                       number.Fraction(Count(fraction, '0'), decimals), picture.substr(end));
}

/// A picture has up to three sections: for positive numbers, negative ones and zero.
std::string FillPicture(const Decimal& number, std::string_view picture)
{
    const std::vector<std::string> sections = Text::Split(picture, ';');
    // A section of its own for negative numbers brings its own sign, so none is added: -5 in
    // "+0;-0;0" gives "-5". With two sections, zero uses the first.
    if (sections.size() > 1 && number.IsNegative())
        return FillSection(number, sections[1], false);
    return FillSection(number, sections[sections.size() > 2 && number.IsZero() ? 2 : 0], true);
}

/// The picture that a format such as "F1" stands for.
std::optional<std::string> StandardPicture(std::string_view letter, std::optional<int> digits)
{
    // The count must not be negative here, as it would turn into a huge length; ToString checks
    // that. Two decimals are the default.
    const std::string decimals(digits.value_or(2), '0');
    if (letter == "D")
        return std::string(std::max(1, digits.value_or(1)), '0');
    if (letter == "F")
        return "0." + decimals;
    if (letter == "N")
        return "#,0." + decimals;
    if (letter == "P")
        return "#,0." + decimals + "%";
    return std::nullopt;
}

} // namespace

// Infinity and NaN do not count as numbers, so ToString returns their text before Decimal could
// try to read digits from it.
FormatArgument::FormatArgument(float value) : _text(Text::FromFloat(value)), _isNumber(std::isfinite(value)) {}

FormatArgument::FormatArgument(double value) : _text(Text::FromDouble(value)), _isNumber(std::isfinite(value)) {}

std::string FormatArgument::ToString(std::string_view format) const
{
    if (!_isNumber || format.empty())
        return _text;

    const std::string letter = Text::ToUpper(format.substr(0, 1));
    const auto digits = Text::ParseInt(format.substr(1));
    // A picture such as "00" passes this test too, with "0" for its letter. StandardPicture knows
    // no such letter, and the format is then used as the picture it is.
    const bool isStandard = format.size() == 1 || (digits && *digits >= 0 && *digits <= MostDigits);
    if (isStandard && letter == "G")
        return _text;
    if (isStandard && letter == "X") {
        // Keeps the low 32 bits, so -1 shows as "FFFFFFFF".
        const auto bits = static_cast<std::uint32_t>(Text::ParseLong(_text).value_or(0));
        const std::string hex = fmt::format("{:0{}x}", bits, digits.value_or(1));
        return format.starts_with('X') ? Text::ToUpper(hex) : hex;
    }
    const auto picture = isStandard ? StandardPicture(letter, digits) : std::nullopt;
    return FillPicture(Decimal(_text), picture ? *picture : format);
}

} // namespace engine
