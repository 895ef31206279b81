#include "game/time/WorldTime.h"

#include "engine/core/Scalar.h"

namespace Zelk {

std::int64_t WorldTime::ToTime(int value, TimeMode mode)
{
    switch (mode) {
    case TimeMode::Hour:
        return value * HourInMs;
    case TimeMode::Day:
        return value * DayInMs;
    case TimeMode::Week:
        return value * WeekInMs;
    default:
        return value * MinuteInMs;
    }
}

int WorldTime::GetSteps(std::int64_t time, std::int64_t step) const
{
    return engine::ToInt(static_cast<double>(_worldTime - time) / static_cast<double>(step));
}

bool WorldTime::InTimeRange(std::int64_t start, std::int64_t end) const
{
    return start <= _worldTime && _worldTime < end;
}

} // namespace Zelk
