#pragma once

#include "engine/core/DateTime.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// How a language names days and months. Numbers are written one way in all cultures.
class Culture {
public:
    /// Takes a tag such as "en-US" or "zh-Hans".
    explicit Culture(std::string name = "en-US");

    /// The two-letter code of the language that the player's system is set to, such as "en".
    static std::string SystemLanguage();

    const std::string& Name() const { return _name; }

    /// Replaces "yyyy", "yy", "MMMM", "MMM", "MM", "M", "dddd", "ddd", "dd", "d", "HH", "H", "mm", "m", "ss" and "s".
    /// Month names have the form that goes with a day's number. Text in single quotes is kept as it stands, and ''
    /// outside quotes is one quote.
    std::string FormatDate(const DateTime& date, std::string_view pattern) const;

private:
    std::string FormatField(const DateTime& date, char letter, std::size_t count) const;

    std::string _name;
    std::array<std::string, 12> _months;
    std::array<std::string, 12> _shortMonths;
    std::array<std::string, 7> _days;
    std::array<std::string, 7> _shortDays;
};

} // namespace engine
