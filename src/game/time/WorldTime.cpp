#include "game/time/WorldTime.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Guard.h"
#include "engine/core/Json.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"

#include <cmath>
#include <cstdlib>

namespace Zelk {

namespace {

constexpr int FirstDayHour = 6;
constexpr int LastDayHour = 20;
constexpr int HoursOfDay = 24;
constexpr int SecondsOfDay = 86400;

} // namespace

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

void WorldTime::AddTimer(std::int64_t time, Action<> handler)
{
    _timers.push_back({time, std::move(handler), _nextSerial++});
}

void WorldTime::ClearTimers()
{
    _timers.clear();
    _updateTimersDelay = HeldFrames;
}

void WorldTime::ScrollTime(std::int64_t time)
{
    _worldTime += time;
    if (!OnTimer.Empty())
        OnTimer.Raise(static_cast<float>(time) / 1000.0f);
}

void WorldTime::UpdateTimers()
{
    const float elapsed = ElapsedSeconds();
    _worldTime += engine::ToInt(elapsed * 1000.0f);
    if (!OnTimer.Empty())
        OnTimer.Raise(elapsed);
    if (!_timers.empty()) {
        if (_updateTimersDelay <= 0)
            ++_updateTimersDelay;
        else
            FireDueTimers();
    }
    RaiseMinuteEvent();
}

// A dead player's time runs on, so that the death splash falls due.
float WorldTime::ElapsedSeconds() const
{
    float elapsed = engine::Time::DeltaTime();
    if (TimeScale != 1)
        elapsed *= static_cast<float>(TimeScale);

    const Ref<Game>& game = Game::World();
    if (!game)
        return elapsed;
    const Ref<PlayerControl> player = game->Player();
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    if (character && character->IsDead())
        return elapsed;
    if (game->battle().mInBattle)
        return 0;
    if (player && game->IsOnWorldMap() && !(character && character->IsMoving()))
        return 0;
    return elapsed;
}

// The walk goes over a copy of the list, so that a handler may add or clear timers, and tests each timer as it comes
// to it, so that one which a handler's jump of time made due fires in the same walk. Each fired timer leaves the list,
// also one whose handler fails: otherwise it would fire again in every frame, and take every timer before it along.
// The copy keeps its room from frame to frame, and a frame in which nothing is due copies nothing.
void WorldTime::FireDueTimers()
{
    if (std::ranges::none_of(_timers, [this](const Timer& timer) { return timer.due <= _worldTime; }))
        return;
    _walk = _timers;
    _fired.clear();
    for (const Timer& timer : _walk) {
        if (timer.due > _worldTime)
            continue;
        _fired.push_back(timer.serial);
        engine::Guarded(nullptr, "WorldTime timer", [&timer] { timer.handler(); });
    }
    // Serials rise in the order of adding, so the fired ones can be looked up by halves.
    std::erase_if(_timers, [this](const Timer& timer) { return std::ranges::binary_search(_fired, timer.serial); });
    _walk.clear();
}

void WorldTime::RaiseMinuteEvent()
{
    const auto minutes = static_cast<std::int32_t>(_worldTime / MinuteInMs);
    if (minutes == _currentMinutes)
        return;
    _currentMinutes = minutes;
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnMinuteTime();
}

int WorldTime::GetSteps(std::int64_t time, std::int64_t step) const
{
    return engine::ToInt(std::trunc(static_cast<double>(_worldTime - time) / static_cast<double>(step)));
}

bool WorldTime::InTimeRange(std::int64_t start, std::int64_t end) const
{
    return start <= _worldTime && _worldTime < end;
}

int WorldTime::Week() const
{
    return engine::ToInt(std::ceil(static_cast<float>(Days()) / 7.0f));
}

int WorldTime::Hours24() const
{
    return static_cast<int>(std::llabs(Hours()) % HoursOfDay);
}

int WorldTime::Hours12() const
{
    return static_cast<int>(std::llabs(Hours()) % 12);
}

int WorldTime::SecondsDay() const
{
    return static_cast<std::int32_t>(_worldTime / TimeInMs) % SecondsOfDay;
}

bool WorldTime::InDayTime() const
{
    const int hour = Hours24();
    return hour >= FirstDayHour && hour <= LastDayHour;
}

void WorldTime::Serialize(Json& header) const
{
    header.Set("worldTime", _worldTime);
}

void WorldTime::Deserialize(const Json& header)
{
    _worldTime = header["worldTime"].AsLong(0);
    _currentMinutes = static_cast<std::int32_t>(_worldTime / MinuteInMs);
}

} // namespace Zelk
