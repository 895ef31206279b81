/*
 * Blends the hourly table of sunlight into the light of one moment. GetMixSettings reduces a world
 * time to a second of the day, picks that hour's entry and the next, and mixes them by how far the
 * hour has run, so the light changes without steps.
 */
#include "game/weather/WeatherSettings.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"

namespace Zelk {

namespace {

constexpr std::int64_t SecondsOfDay = 86400;
constexpr std::int64_t SecondsOfHour = 3600;

// Angles are mixed as plain numbers: halfway from 350 to 10 is 180 and not 0, so neighbouring
// entries should not wrap around.
WeatherSettings::LightSettings Blend(const WeatherSettings::LightSettings& from,
                                     const WeatherSettings::LightSettings& to, float share)
{
    return {
        .dir = engine::Lerp(from.dir, to.dir, share),
        .color = engine::Lerp(from.color, to.color, share),
        .intensity = engine::Lerp(from.intensity, to.intensity, share),
        .atmosphere = engine::Lerp(from.atmosphere, to.atmosphere, share),
        .skyColor = engine::Lerp(from.skyColor, to.skyColor, share),
        .groundColor = engine::Lerp(from.groundColor, to.groundColor, share),
    };
}

} // namespace

void WeatherSettings::LightSettings::Describe(engine::Type<LightSettings>& type)
{
    type.Field("dir", &LightSettings::dir)
        .Field("color", &LightSettings::color)
        .Field("intensity", &LightSettings::intensity)
        .Field("atmosphere", &LightSettings::atmosphere)
        .Field("skyColor", &LightSettings::skyColor)
        .Field("groundColor", &LightSettings::groundColor);
}

void WeatherSettings::Describe(engine::Type<WeatherSettings>& type)
{
    type.Field("LightHours", &WeatherSettings::LightHours);
}

WeatherSettings::LightSettings WeatherSettings::GetMixSettings(std::int64_t time) const
{
    // An empty table gives the default light, white with intensity 1.
    if (LightHours.empty())
        return {};
    // A time before the epoch still falls on a second of the day.
    const std::int64_t second = ((time / WorldTime::TimeInMs) % SecondsOfDay + SecondsOfDay) % SecondsOfDay;
    const auto count = static_cast<std::int64_t>(LightHours.size());
    const std::int64_t hour = second / SecondsOfHour % count;
    const float share = static_cast<float>(second % SecondsOfHour) / static_cast<float>(SecondsOfHour);
    // The last hour blends into the first: in a table of 24, 23:30 is second 84600, so entries 23
    // and 0 mix with a share of 0.5.
    return Blend(LightHours[hour], LightHours[(hour + 1) % count], share);
}

WeatherSettings::LightSettings WeatherSettings::GetMixSettings() const
{
    const Ref<Game>& game = Game::World();
    // Without a game, time 0 gives the first entry unmixed.
    return GetMixSettings(game ? game->worldTime().Time() : 0);
}

} // namespace Zelk
