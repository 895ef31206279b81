#include "scenario/nodes/world/WorldNodes.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "game/weather/Weather.h"
#include "scenario/runtime/FindObjectNode.h"

#include <cstdint>

namespace Zelk {

namespace {

using TimeMode = WorldTime::TimeMode;

constexpr int HoursADay = 24;

std::int64_t WorldNow()
{
    return Game::World()->worldTime().Time();
}

/// The absolute world time kept as decimal text under `key`; an absent keyword reads as 0.
std::int64_t StoredTime(const Entity& entity, const std::string& key)
{
    const std::string text = entity.GetValueOrZero(key);
    const std::optional<std::int64_t> time = engine::Text::ParseLong(text);
    if (!time)
        throw std::runtime_error(fmt::format("\"{}\" under {} is no time in milliseconds", text, key));
    return *time;
}

/// The truncating remainder, with a period of 0 leaving the time as it is rather than dividing by zero.
std::int64_t TimeRemainder(std::int64_t time, std::int64_t period)
{
    return period == 0 ? time : time % period;
}

/// A key that is written back only when it differs from its default.
template<class T>
void KeyWrittenWhen(NodeKeys& keys, std::string_view key, T& value, bool write)
{
    if (keys.Target() && !write)
        keys.Note(key);
    else
        keys.WhenPresent(key, value);
}

/// Yes inside the last "timeLen" of each period of "timeStart" plus "timeLen", counted from the owner's stored time.
/// Inside the window the stored time moves on to the next period boundary, so a graph passes once a period.
class TimeDatePeriodNode final : public StateNode {
    std::string_view OutputsText() const override { return "0 yes, 1 no"; }

    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("timeStart", timeStart)
            .Always("modeStart", modeStart)
            .Always("timeLen", timeLen)
            .Always("modeLen", modeLen);
        KeyWrittenWhen(keys, "offsetValue", offsetValue, !offsetValue.empty());
    }

    void Start() override
    {
        const std::int64_t start = WorldTime::ToTime(timeStart, modeStart);
        const std::int64_t length = WorldTime::ToTime(timeLen, modeLen);
        const std::int64_t now = WorldNow();
        const std::int64_t offset = offsetValue.empty() ? 0 : StoredTime(*RequireEntity(sceneObject), offsetValue);
        if (now < offset) {
            Cancel();
            return;
        }
        const std::int64_t period = start + length;
        if (period < 0 || TimeRemainder(now - offset, period) < start) {
            Done(1);
            return;
        }
        if (!offsetValue.empty()) {
            const std::int64_t next = now + period - TimeRemainder(now, period);
            RequireEntity(sceneObject)->AddKeyValue(offsetValue, std::to_string(next));
        }
        Done(0);
    }

    int timeStart = 0;
    TimeMode modeStart = TimeMode::Minute;
    int timeLen = 0;
    TimeMode modeLen = TimeMode::Minute;
    std::string offsetValue;
};

/// Yes once "timeStart" has passed since the time stored in the owner's keyword.
class CompareTimeDateNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("timeStart", timeStart).Always("modeStart", modeStart);
        KeyWrittenWhen(keys, "offsetValue", offsetValue, !offsetValue.empty());
        KeyWrittenWhen(keys, "fixBadOffset", fixBadOffset, fixBadOffset);
    }

    bool Test() override
    {
        std::int64_t due = WorldTime::ToTime(timeStart, modeStart);
        const std::int64_t now = WorldNow();
        if (!offsetValue.empty()) {
            const std::int64_t offset = StoredTime(*RequireEntity(sceneObject), offsetValue);
            // A time stored in the future, as an older clock may leave it, counts as come when asked to.
            if (offset > now && fixBadOffset)
                return true;
            due += offset;
        }
        return now >= due;
    }

    int timeStart = 0;
    TimeMode modeStart = TimeMode::Minute;
    std::string offsetValue;
    bool fixBadOffset = false;
};

/// Yes once the span has passed since the time stored in the keyword of the named object.
class HasTimeDateComeNode final : public YesNoNode<FindObjectNode> {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("time", time).Always("mode", mode);
        KeyWrittenWhen(keys, "offsetValue", offsetValue, !offsetValue.empty());
    }

    bool Test() override
    {
        const std::int64_t offset = offsetValue.empty() ? 0 : StoredTime(*RequireEntity(RequireObject()), offsetValue);
        return WorldNow() >= offset + WorldTime::ToTime(time, mode);
    }

    int time = 0;
    TimeMode mode = TimeMode::Minute;
    std::string offsetValue;
};

/// Day 0 of the calendar is a Sunday.
class IsDayNumberNode final : public YesNoNode<> {
public:
    NESTED_NAMED_ENUM(Day, Sun, Mon, Tue, Wed, Thu, Fri, Sat);

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("day", day);
    }

    bool Test() override { return Game::World()->worldTime().Days7() == static_cast<std::int64_t>(day); }

    Day day = Day::Sun;
};

class DayNightNode final : public YesNoNode<> {
    bool Test() override { return Require(Game::World()->GetWeather(), "weather")->IsDay(); }
};

/// Lets game time pass as a wait does. The older key "hours" counts in hours; "time" wins over it.
class ScrollTimeNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        if (const Json* source = keys.Source(); source && source->Has(HoursKey)) {
            keys.Always(HoursKey, time);
            timeMode = TimeMode::Hour;
        } else {
            keys.Note(HoursKey);
        }
        if (const Json* source = keys.Source(); !source || source->Has(TimeKey))
            keys.Always(TimeKey, time).Always(TimeModeKey, timeMode);
        else
            keys.Note(TimeKey).Note(TimeModeKey);
    }

    void Start() override { Game::World()->ScrollTime(WorldTime::ToTime(time, timeMode), true); }

    static constexpr std::string_view HoursKey = "hours";
    static constexpr std::string_view TimeKey = "time";
    static constexpr std::string_view TimeModeKey = "timeMode";

    int time = 1;
    TimeMode timeMode = TimeMode::Hour;
};

/// Waits whole hours up to the next midnight, so the minutes stay; at midnight a whole day passes.
class SetMidnightTimeNode final : public StateNode {
    void Start() override
    {
        const int hour = Game::World()->worldTime().Hours24();
        Game::World()->ScrollTime(WorldTime::ToTime(HoursADay - hour, TimeMode::Hour), true);
    }
};

/// Puts the clock back to its first moment without letting anything that waits on time notice.
class PlayerResetWorldTimeNode final : public StateNode {
    void Start() override { Game::World()->worldTime().SetStartWorldTime(0); }
};

} // namespace

void RegisterTimeNodes()
{
    ClassCreator::Register<TimeDatePeriodNode, CompareTimeDateNode, HasTimeDateComeNode, IsDayNumberNode, DayNightNode,
                           ScrollTimeNode, SetMidnightTimeNode, PlayerResetWorldTimeNode>();
}

} // namespace Zelk
