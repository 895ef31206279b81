/*
 * Converts between calendar fields and milliseconds since the start of 1970, using the calendar of
 * std::chrono. Arithmetic goes through the millisecond count: `AddMilliseconds` turns the fields
 * into a count, adds, and lets `FromMilliseconds` clamp the sum and split it again. No time zone
 * is stored, so a value from `Now` counts as if local time were UTC.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Scalar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr Moment Earliest = chrono::sys_days(chrono::year(1) / 1 / 1);
// The last millisecond of the year 9999.
constexpr Moment Latest = chrono::sys_days(chrono::year(10000) / 1 / 1) - chrono::milliseconds(1);

// A day past the end of its month runs on into the next, so 31 April becomes 1 May.
chrono::sys_days DayOf(const DateTime& date)
{
    return chrono::year(date.year) / date.month / date.day;
}

} // namespace

DateTime DateTime::FromMilliseconds(std::int64_t milliseconds)
{
    const Moment moment = Clamp(Moment(chrono::milliseconds(milliseconds)), Earliest, Latest);
    // Rounds down rather than towards zero, so that moments before 1970 keep a positive time of
    // day: -1 is 23:59:59.999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count())};
}

DateTime DateTime::UtcNow()
{
    const Moment now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
    return FromMilliseconds(now.time_since_epoch().count());
}

DateTime DateTime::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC and includes daylight saving time; two hours ahead adds
    // 7,200,000 ms.
    return UtcNow().AddMilliseconds(chrono::milliseconds(chrono::seconds(local.tm_gmtoff)).count());
}

std::int64_t DateTime::ToMilliseconds() const
{
    // Fields beyond their range carry over: hour 25 is 1 o'clock on the next day.
    const Moment moment = DayOf(*this) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return moment.time_since_epoch().count() + millisecond;
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const
{
    return FromMilliseconds(ToMilliseconds() + milliseconds);
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

} // namespace engine
