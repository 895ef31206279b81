#pragma once

#include "foundation/Prelude.h"

#include <cstdint>
#include <vector>

namespace Zelk {

/// The world clock: milliseconds of game time since 1 May 2005, 00:00. It advances with the frame's time times an
/// integer scale, and stands still in battle and while the party stands still on the world map.
class WorldTime {
public:
    NESTED_NAMED_ENUM(TimeMode, Minute, Hour, Day, Week);

    static constexpr std::int64_t TimeInMs = 1000;
    static constexpr std::int64_t MinuteInMs = 60000;
    static constexpr std::int64_t HourInMs = 3600000;
    static constexpr std::int64_t DayInMs = 86400000;
    static constexpr std::int64_t WeekInMs = 604800000;

    /// Seconds of game time that just passed; also raised with 0 while the clock stands.
    Event<float> OnTimer;
    /// The console sets it.
    int TimeScale = 1;

    std::int64_t Time() const { return _worldTime; }
    void SetStartWorldTime(std::int64_t time) { _worldTime = time; }

    /// A mode out of range counts as minutes.
    static std::int64_t ToTime(int value, TimeMode mode);

    /// Due at the absolute world time `time`. Timers are not saved.
    void AddTimer(std::int64_t time, Action<> handler);
    /// Also holds the next timers back for three frames, as after a new game or a load.
    void ClearTimers();
    int TimerCount() const { return static_cast<int>(_timers.size()); }

    /// Moves the clock and tells the tick event; timers and the minute event follow in the next frame.
    void ScrollTime(std::int64_t time);
    /// The advance of one frame, called by `Game`.
    void UpdateTimers();

    /// Whole steps of `step` from `time` up to now, truncated toward zero.
    int GetSteps(std::int64_t time, std::int64_t step) const;
    /// `start` <= now < `end`.
    bool InTimeRange(std::int64_t start, std::int64_t end) const;

    std::int64_t Days() const { return _worldTime / DayInMs; }
    /// The day of the week, 0 on the first day.
    std::int64_t Days7() const { return Days() % 7; }
    /// Day 0 is week 0, days 1 to 7 week 1.
    int Week() const;
    std::int64_t Hours() const { return _worldTime / HourInMs; }
    int Hours24() const;
    int Hours12() const;
    std::int64_t Minutes() const { return _worldTime / MinuteInMs; }
    int SecondsDay() const;
    /// From 06:00 to 20:59.
    bool InDayTime() const;

    /// Writes "worldTime" into the save header.
    void Serialize(Json& header) const;
    /// Reads it without raising a minute event.
    void Deserialize(const Json& header);

private:
    struct Timer {
        std::int64_t due = 0;
        Action<> handler;
        /// Tells a timer from those added later, so that the walk can remove exactly those it fired.
        std::uint64_t serial = 0;
    };

    static constexpr int HeldFrames = -2;

    float ElapsedSeconds() const;
    void FireDueTimers();
    void RaiseMinuteEvent();

    int _updateTimersDelay = HeldFrames;
    std::int64_t _worldTime = 0;
    std::int32_t _currentMinutes = 0;
    std::vector<Timer> _timers;
    std::vector<Timer> _walk;
    std::vector<std::uint64_t> _fired;
    std::uint64_t _nextSerial = 0;
};

} // namespace Zelk
