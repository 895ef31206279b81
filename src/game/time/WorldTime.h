#pragma once

#include "foundation/Prelude.h"

#include <cstdint>

namespace Zelk {

/// The world clock: milliseconds of game time since 1 May 2005, 00:00.
class WorldTime {
public:
    NESTED_NAMED_ENUM(TimeMode, Minute, Hour, Day, Week);

    static constexpr std::int64_t TimeInMs = 1000;
    static constexpr std::int64_t MinuteInMs = 60000;
    static constexpr std::int64_t HourInMs = 3600000;
    static constexpr std::int64_t DayInMs = 86400000;
    static constexpr std::int64_t WeekInMs = 604800000;

    std::int64_t Time() const { return _worldTime; }
    void SetStartWorldTime(std::int64_t time) { _worldTime = time; }

    /// A mode out of range counts as minutes.
    static std::int64_t ToTime(int value, TimeMode mode);

    /// Whole steps of `step` from `time` up to now, truncated toward zero.
    int GetSteps(std::int64_t time, std::int64_t step) const;
    /// `start` <= now < `end`.
    bool InTimeRange(std::int64_t start, std::int64_t end) const;

private:
    std::int64_t _worldTime = 0;
};

} // namespace Zelk
