/*
 * Switches objects, lights and sounds by the time of day or the weather, with each component
 * asking again in its own Update. They read the day, rain and fog flags that Weather sets and keep
 * no clock of their own. The two child switches act on the children and not on their own object,
 * so it stays active and goes on being updated.
 */
#include "game/weather/DayNightSwitches.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Type.h"
#include "engine/render/Light.h"
#include "game/Game.h"
#include "game/weather/Weather.h"

namespace Zelk {

namespace {

const Weather* CurrentWeather()
{
    const Ref<Game>& game = Game::World();
    return game && game->GetWeather() ? &*game->GetWeather() : nullptr;
}

void ShowChildren(SceneObject& object, bool shown)
{
    for (const Ref<SceneObject>& child : object.Children())
        child->SetActive(shown);
}

} // namespace

// Without a game or its weather this counts as night: Night gives true and Day gives false.
bool IsInPeriod(DayPeriod period)
{
    const Weather* weather = CurrentWeather();
    const bool day = weather && weather->IsDay();
    return period == DayPeriod::Both || (period == DayPeriod::Day) == day;
}

void WeatherComponent::Describe(engine::Type<WeatherComponent>& type)
{
    type.Field("_weatherType", &WeatherComponent::_weatherType);
}

void WeatherComponent::Update()
{
    const Weather* weather = CurrentWeather();
    if (!weather)
        return;
    switch (_weatherType) {
    case WeatherType::Sunny:
        // Fog alone still counts as sunny here; only rain hides these children.
        ShowChildren(GetSceneObject(), !weather->HasRain());
        break;
    case WeatherType::Foggy:
        ShowChildren(GetSceneObject(), weather->HasFog());
        break;
    case WeatherType::Rain:
        ShowChildren(GetSceneObject(), weather->HasRain());
        break;
    }
}

void DayNightComponent::Describe(engine::Type<DayNightComponent>& type)
{
    type.Field("LightType", &DayNightComponent::LightType);
}

void DayNightComponent::Update()
{
    if (LightType == DayPeriod::Both)
        return;
    const bool wanted = IsInPeriod(LightType);
    // The first pass must go through even when wanted is false, because _active starts as false
    // while the children may be showing.
    if (_initted && wanted == _active)
        return;
    _initted = true;
    _active = wanted;
    ShowChildren(GetSceneObject(), wanted);
}

void DayLight::Describe(engine::Type<DayLight>& type)
{
    type.Field("LightType", &DayLight::LightType);
}

void DayLight::Start()
{
    _light = GetComponent<engine::Light>();
}

void DayLight::Update()
{
    if (LightType != DayPeriod::Both && _light)
        _light->SetEnabled(IsInPeriod(LightType));
}

void DaySound::Describe(engine::Type<DaySound>& type)
{
    type.Field("SoundType", &DaySound::SoundType);
}

void DaySound::Start()
{
    _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource)
        _audioSource->SetPlayOnEnable(false);
}

void DaySound::Update()
{
    if (!_audioSource)
        return;
    if (SoundType != DayPeriod::Both)
        _audioSource->SetEnabled(IsInPeriod(SoundType));
    // The flag that Start cleared doubles as the mark that the sound has not begun yet. It is set
    // once, and later periods leave the start to it.
    if (_audioSource->Enabled() && !_audioSource->PlayOnEnable()) {
        _audioSource->SetPlayOnEnable(true);
        _audioSource->Play();
    }
}

} // namespace Zelk
