#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A moment of the Gregorian calendar, in no particular time zone.
struct DateTime {
    int year = 1970;
    /// From 1.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Counts from the start of 1970, and keeps within the years 1 to 9999.
    static DateTime FromMilliseconds(std::int64_t milliseconds);
    static DateTime UtcNow();
    /// What the player's wall clock shows.
    static DateTime Now();

    std::int64_t ToMilliseconds() const;
    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    /// Sunday is 0.
    int DayOfWeek() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace engine
