/*
 * Writes dates in a language's own words and puts text in title case. The constructor takes the
 * month and weekday names from ICU once; `FormatDate` then cuts a pattern into runs of one letter,
 * and `FormatField` turns each run into a number, a name or a literal copy. `ToTitleCase` and
 * `SystemLanguage` use none of these names.
 */
#include "engine/core/Culture.h"

#include "engine/core/Text.h"

#include <fmt/format.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// ICU leaves the first entry of its weekdays empty, so the names are taken from the end.
void CopyNames(const icu::UnicodeString* names, std::int32_t count, std::span<std::string> copies)
{
    // Eight weekday names fill seven places: names[7] goes to copies[6], and so on down to
    // names[1], so that names[0] is left out.
    for (auto copy = copies.rbegin(); copy != copies.rend() && count > 0; ++copy)
        names[--count].toUTF8String(*copy);
}

std::string Capitalised(std::string_view word)
{
    // A word all in capitals stays as it is: "NASA" is kept, while "hELLO" becomes "Hello". An
    // empty word returns here too.
    if (word == Text::ToUpper(word))
        return std::string(word);
    std::size_t rest = 0;
    Text::NextCharacter(word, rest);
    return Text::ToUpper(word.substr(0, rest)) + Text::ToLower(word.substr(rest));
}

} // namespace

Culture::Culture(std::string name) : _name(std::move(name))
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU does no work once `status` holds a failure, so one check covers both the locale and the
    // symbols. After a failure the names stay empty.
    const icu::DateFormatSymbols symbols(icu::Locale::forLanguageTag(_name, status), status);
    if (U_FAILURE(status))
        return;

    std::int32_t count = 0;
    const icu::UnicodeString* names = symbols.getMonths(count);
    CopyNames(names, count, _months);
    names = symbols.getShortMonths(count);
    CopyNames(names, count, _shortMonths);
    names = symbols.getWeekdays(count);
    CopyNames(names, count, _days);
    names = symbols.getShortWeekdays(count);
    CopyNames(names, count, _shortDays);
}

std::string Culture::SystemLanguage()
{
    const std::string language = icu::Locale::getDefault().getLanguage();
    // A language with a three-letter code, such as "fil", falls back to "en".
    return language.size() == 2 ? language : "en";
}

std::string Culture::FormatDate(const DateTime& date, std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        // At the end of the pattern the search gives npos, which the size caps. "yyyy-MM" makes
        // runs of 4, 1 and 2.
        const std::size_t count = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatField(date, pattern.front(), count);
        pattern.remove_prefix(count);
    }
    return text;
}

std::string Culture::FormatField(const DateTime& date, char letter, std::size_t count) const
{
    constexpr std::size_t ShortName = 3;
    const auto padded = [count](int number) { return fmt::format("{:0{}}", number, count); };
    switch (letter) {
    case 'y':
        // The year 2005 gives "05" for "yy" and "2005" for "yyyy".
        return padded(count <= 2 ? date.year % 100 : date.year);
    case 'M':
        return count < ShortName ? padded(date.month)
                                 : (count == ShortName ? _shortMonths : _months).at(date.month - 1);
    case 'd':
        return count < ShortName ? padded(date.day) : (count == ShortName ? _shortDays : _days).at(date.DayOfWeek());
    case 'H':
        return padded(date.hour);
    case 'm':
        return padded(date.minute);
    case 's':
        return padded(date.second);
    default:
        return std::string(count, letter); // NOLINT(modernize-return-braced-init-list): braces would list two letters
    }
}

std::string Culture::ToTitleCase(std::string_view text)
{
    std::string result;
    std::string word;
    for (const char32_t character : Text::ToUtf32(text)) {
        // An apostrophe within a word belongs to it, so "don't" becomes "Don't" and not "Don'T".
        if (Text::IsLetter(character) || (character == '\'' && !word.empty())) {
            Text::Append(word, character);
        } else {
            result += Capitalised(std::exchange(word, {}));
            Text::Append(result, character);
        }
    }
    return result + Capitalised(word);
}

} // namespace engine
