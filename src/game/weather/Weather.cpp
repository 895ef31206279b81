/*
 * Sets the sun, sky, fog, wind, rain and wetness of a frame from world time and the level's
 * settings. UpdateTime runs the frame: it clears the rain and fog flags, reads the light of the
 * hour, and takes the outdoor or indoor branch. Air, sky tint, wind phase and ambient light come
 * after, because they read the flags, wind and sky which that branch leaves. Ambient light and
 * reflections are renewed only after Invalidate, whose marks the following UpdateTime calls work
 * off. Roofs and gusts arrive from other components and wait in members until then.
 */
#include "game/weather/Weather.h"

#include "combat/camera/CameraControl.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/WindZone.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "frontend/settings/SettingQualityMobile.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "game/weather/WeatherSettings.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int FirstDayHour = 6;
constexpr int LastDayHour = 20;
/// The draw of the weather changes every this many game hours.
constexpr std::int64_t WeatherBlockHours = 4;
// A multiple of the block length, so it shifts the seed by 17 and leaves the block edges at hours
// 0, 4, 8 and so on.
constexpr std::int64_t WeatherSeedOffset = 68;
/// A draw from here up to 0 is a clear sky.
constexpr int ClearDraws = -7;
constexpr float RainWind = 0.3f;
constexpr float RainSunShare = 0.669f;
constexpr float FogSunShare = 0.83f;
constexpr float FogWindDay = 0.1f;
constexpr float FogWindNight = 0.05f;
constexpr float ClearWindDay = 0.2f;
constexpr float ClearWindNight = 0.1f;
constexpr float WindPhaseRate = 0.1f;
constexpr Color IndoorFog{0.5f, 0.5f, 0.5f, 1};
constexpr Color DayFog{0.796f, 0.745f, 0.663f, 1};
constexpr Color NightFog{0.106f, 0.125f, 0.173f, 1};
/// Below this shader level of detail the sky gives no ambient light.
constexpr int SkyboxAmbientLOD = 150;
// Both count calls of RefreshReflections since the last Invalidate, starting from 0, so the probe
// renders in the third call and the setting goes back in the thirteenth.
constexpr int ReflectionsOnFrame = 2;
constexpr int ReflectionsOffFrame = 12;
constexpr int CloudShadowQuality = 2;
constexpr float CloudShadowWorldSize = 256;
/// Rain and fog close the view in this many times sooner than a clear sky.
constexpr float RainFogDensity = 1.4f;
constexpr float FogFogDensity = 1.8f;
/// Shares of wetness gained each second in the rain and lost each second after it.
constexpr float SoakRate = 0.1f;
constexpr float DryRate = 0.02f;

bool ShowsWorldMap()
{
    const Ref<Game>& game = Game::World();
    return game && game->IsOnWorldMap();
}

} // namespace

void Weather::Describe(engine::Type<Weather>& type)
{
    type.Field("_light", &Weather::_light)
        .Field("WindZone", &Weather::WindZone)
        .Field("m_SkyboxDay", &Weather::m_SkyboxDay)
        .Field("m_SkyboxNight", &Weather::m_SkyboxNight)
        .Field("_skyBoxColor", &Weather::_skyBoxColor)
        .Field("probe", &Weather::probe)
        .Field("_weatherMode", &Weather::_weatherMode)
        .Field("_settings", &Weather::_settings)
        .Field("_weatherModeMask", &Weather::_weatherModeMask)
        .Field("_rain", &Weather::_rain)
        .Field("_ligthing", &Weather::_ligthing)
        .Field("_fog", &Weather::_fog);
}

// The day sky gets a tint of its own, which must not change the shared material. The first frame sets up the sky
// and the ambient light.
void Weather::Start()
{
    if (m_SkyboxDay)
        m_SkyboxDay = m_SkyboxDay->Copy();
    Invalidate();
}

// A new quality level changes how the ambient light is worked out.
void Weather::OnEnable()
{
    // The cast picks the overload without arguments; OnDisable must name the same one to take it
    // off again.
    SettingQualityMobile::onSettingsChanged.Add(this, static_cast<void (Weather::*)()>(&Weather::Invalidate));
}

void Weather::OnDisable()
{
    SettingQualityMobile::onSettingsChanged.Remove(this, static_cast<void (Weather::*)()>(&Weather::Invalidate));
}

void Weather::UpdateTime(bool daytime)
{
    const float frame = engine::Time::DeltaTime();
    float gust = 0;
    // The force is read before the time is taken off, so even a very short gust blows for one
    // frame.
    if (_windTime > 0) {
        gust = _windForce;
        _windTime -= frame;
    }
    _hasRain = false;
    _hasFog = false;
    const WeatherSettings::LightSettings light =
        _settings ? _settings->GetMixSettings() : WeatherSettings::LightSettings{};
    float intensity = light.intensity;
    if (_light) {
        _light->color = light.color;
        const Vector3 angles = _light->GetTransform().LocalEulerAngles();
        if (engine::SqrMagnitude(angles - light.dir) > std::numeric_limits<float>::epsilon())
            _light->GetTransform().SetLocalEulerAngles(light.dir);
    }

    // Indoors the flag is false at every hour, so IsDay reads as night there.
    const bool day = mEnableSun && daytime;
    if (day != _isDay) {
        _isDay = day;
        Invalidate();
    }

    engine::RenderSettings& render = engine::RenderSettings::Current();
    if (mEnableSun)
        ApplyOutdoors(render, gust, daytime, intensity);
    else
        ApplyIndoors(render);
    // Written after the branch, which scales intensity through a reference: a table value of 1
    // becomes 0.669 in rain and 0.83 in fog.
    if (_light)
        _light->intensity = intensity;
    UpdateAir(frame);
    TintDaySky(light.atmosphere, light.skyColor, light.groundColor);

    const float wind = WindZone ? WindZone->windMain : 0;
    // The phase is summed frame by frame, so a change of wind alters its speed without a jump.
    // With wind 0.3, scale 1 and a frame of 0.02 seconds it grows by 0.0006.
    _windMain += _windScale * frame * engine::Clamp(wind, 0.0f, 1.0f) * WindPhaseRate;
    engine::Shader::Globals().SetFloat("_WindMain", _windMain);

    render.cloudShadows.visible = ShowsWorldMap() && engine::Quality::Level() > CloudShadowQuality;

    // Passes the table's intensity and not the dimmed one, so rain and fog do not darken the
    // ambient sky color.
    if (mUpdateGI)
        RefreshAmbient(light.skyColor, light.intensity);
    RefreshReflections();
}

void Weather::ApplyIndoors(engine::RenderSettings& render)
{
    if (_light)
        _light->SetEnabled(false);
    EnableRain(false);
    render.fog = _fog;
    render.fogColor = IndoorFog;
}

void Weather::ApplyOutdoors(engine::RenderSettings& render, float gust, bool daytime, float& intensity)
{
    if (_light)
        _light->SetEnabled(true);
    // Replaces the sky that the level passed in, which therefore stays in use only indoors.
    m_Skybox = daytime ? m_SkyboxDay : m_SkyboxNight;
    ChooseWeather();
    if (_hasRain)
        ApplyRain(gust, intensity);
    else
        ApplyClearOrFog(gust, daytime, intensity);
    render.fogColor = daytime ? DayFog : NightFog;
    if (ShowsWorldMap()) {
        render.cloudShadows.opacity = {1, 0, 0, 1};
        render.cloudShadows.speed = 1;
        render.cloudShadows.worldSize = CloudShadowWorldSize;
    }
}

void Weather::TintDaySky(float atmosphere, const Color& skyColor, const Color& groundColor)
{
    // Only the day sky is a copy made in Start. The night sky and a level's sky are shared
    // materials, so they are left untouched.
    if (!m_Skybox || m_Skybox != m_SkyboxDay)
        return;
    if (m_Skybox->HasProperty("_AtmosphereThickness"))
        m_Skybox->SetFloat("_AtmosphereThickness", atmosphere);
    if (m_Skybox->HasProperty("_SkyTint"))
        m_Skybox->SetColor("_SkyTint", skyColor);
    if (m_Skybox->HasProperty("_GroundColor"))
        m_Skybox->SetColor("_GroundColor", groundColor);
}

// The draw is seeded by the block of hours, and the game's one random source is put back as it was afterwards, so the
// same block always gives the same weather and no other draw notices.
void Weather::ChooseWeather()
{
    // UpdateTime has already cleared both flags, so Clear only has to return. Forced rain does not
    // look at the mask.
    switch (_weatherMode) {
    case WeatherMode::Clear:
        return;
    case WeatherMode::RainCloudly:
        _hasRain = true;
        return;
    case WeatherMode::Auto:
        break;
    }
    std::vector<WeatherModeMask>& allowed = cachedMask;
    allowed.clear();
    for (const WeatherModeMask kind : {WeatherModeMask::Rain, WeatherModeMask::Fog}) {
        if ((_weatherModeMask & kind) == kind)
            allowed.push_back(kind);
    }
    const Ref<Game>& game = Game::World();
    const std::int64_t hours = game ? game->worldTime().Hours() : 0;
    const Random::State saved = Random::GetState();
    Random::Seed((hours + WeatherSeedOffset) / WeatherBlockHours);
    // The upper bound must be exclusive for allowed[draw] to stay in range. With rain and fog both
    // allowed the draw runs from -7 to 1: seven of nine results are clear, 0 is rain and 1 is fog.
    // With neither allowed it is always negative, so the sky stays clear.
    const int draw = Random::Range(ClearDraws, static_cast<int>(allowed.size()));
    Random::SetState(saved);
    if (draw < 0)
        return;
    _hasRain = allowed[draw] == WeatherModeMask::Rain;
    _hasFog = allowed[draw] == WeatherModeMask::Fog;
}

void Weather::ApplyRain(float gust, float& intensity)
{
    if (WindZone)
        WindZone->windMain = gust + _windScale * RainWind;
    intensity *= RainSunShare;
    EnableRain(true);
    UpdateRainCollider();
    engine::RenderSettings::Current().fog = true;
    UpdateLightning();
}

void Weather::ApplyClearOrFog(float gust, bool daytime, float& intensity)
{
    EnableRain(false);
    if (_hasFog) {
        if (WindZone)
            WindZone->windMain = gust + _windScale * (daytime ? FogWindDay : FogWindNight);
        intensity *= FogSunShare;
        engine::RenderSettings::Current().fog = true;
        return;
    }
    if (WindZone)
        WindZone->windMain = gust + _windScale * (daytime ? ClearWindDay : ClearWindNight);
    engine::RenderSettings::Current().fog = _fog;
}

// Called only while it rains, so the countdown stands still in dry weather and the first flash
// needs about 100 seconds of rain. Its draw comes after ChooseWeather has put the random source
// back, so the block's seed does not fix it.
void Weather::UpdateLightning()
{
    _lightingShowTime -= engine::Time::DeltaTime();
    if (_lightingShowTime >= 0)
        return;
    if (_ligthing)
        engine::Destroy(engine::Instantiate(*_ligthing, &GetSceneObject()), LightningLifeTime);
    _lightingShowTime = Random::Range(LightningShowMin, LightningShowMax);
}

// Runs once after an Invalidate, so the ambient sky color stays that of the moment it was asked
// for until the next request, such as a change of day flag, level or quality.
void Weather::RefreshAmbient(const Color& skyColor, float intensity)
{
    engine::RenderSettings& render = engine::RenderSettings::Current();
    render.ambientSkyColor = mEnableSun ? skyColor * intensity : _skyBoxColor;
    if (engine::Shader::GlobalMaximumLOD() < SkyboxAmbientLOD) {
        render.ambientMode = engine::AmbientMode::Trilight;
    } else {
        if (render.skybox != m_Skybox)
            render.skybox = m_Skybox;
        if (m_Skybox)
            render.ambientMode = engine::AmbientMode::Skybox;
    }
    mUpdateGI = false;
}

void Weather::UpdateAir(float frame)
{
    engine::RenderSettings& render = engine::RenderSettings::Current();
    if (!mEnableSun) {
        render.fogDensity = 1;
        _wetness = 0;
    } else {
        render.fogDensity = _hasRain ? RainFogDensity : _hasFog ? FogFogDensity : 1;
        // From dry, full wetness takes 10 seconds of rain, and drying out again takes 50. Going
        // indoors clears it at once.
        _wetness = engine::Clamp(_wetness + (_hasRain ? SoakRate : -DryRate) * frame, 0.0f, 1.0f);
    }
    engine::Shader::Globals().SetFloat("_Wetness", _wetness);
}

void Weather::RefreshReflections()
{
    engine::QualitySettings& quality = engine::Quality::Settings();
    if (mUpdateGIFrame == ReflectionsOnFrame) {
        // Marks only a setting that was switched on here, so one that was already on is left on
        // later. If Invalidate restarts the count in between, the mark survives and the setting
        // still goes back.
        if (!quality.realtimeReflectionProbes) {
            quality.realtimeReflectionProbes = true;
            _realtimeReflectionProbesOff = true;
        }
        engine::RenderSettings::Current().UpdateEnvironment();
        if (probe)
            probe->RenderProbe();
    } else if (mUpdateGIFrame == ReflectionsOffFrame && std::exchange(_realtimeReflectionProbesOff, false)) {
        quality.realtimeReflectionProbes = false;
    }
    ++mUpdateGIFrame;
}

void Weather::Invalidate(Shared<engine::Material> skybox, WeatherMode weatherMode, WeatherModeMask weatherModeMask,
                         bool fog, Color skyBoxColor)
{
    m_Skybox = std::move(skybox);
    _weatherMode = weatherMode;
    _weatherModeMask = weatherModeMask;
    _fog = fog;
    _skyBoxColor = skyBoxColor;
    _windTime = 0;
    Invalidate();
}

// Only leaves marks, so several calls before the next UpdateTime cost a single refresh.
void Weather::Invalidate()
{
    mUpdateGI = true;
    mUpdateGIFrame = 0;
}

void Weather::AddRoof(const Ref<engine::Collider>& collider)
{
    if (collider && std::ranges::find(_roofColliderList, collider) == _roofColliderList.end())
        _roofColliderList.push_back(collider);
}

void Weather::RemoveRoof(const Ref<engine::Collider>& collider)
{
    const auto found = std::ranges::find(_roofColliderList, collider);
    if (found == _roofColliderList.end())
        return;
    const auto slot = found - _roofColliderList.begin();
    // UpdateRainCollider fills the slots in list order, so a place below six names the slot to
    // empty. The erase moves later roofs up, and the next UpdateRainCollider writes all six slots
    // again.
    if (slot < maxRoofTriggers && _rainInstance) {
        if (const Ref<engine::ParticleSystem> rain = _rainInstance->GetComponentInChildren<engine::ParticleSystem>())
            rain->SetTriggerCollider(static_cast<int>(slot), nullptr);
    }
    _roofColliderList.erase(found);
}

// A new gust replaces the one before and does not add to it. The scale is applied now, so a later
// SetWindScale does not change a gust already blowing.
void Weather::AddWindForce(float windForce, float windTime)
{
    _windForce = _windScale * windForce;
    _windTime = windTime;
}

void Weather::EnableRain(bool value)
{
    // Acts only on a change, as each frame's branch calls it again. Clearing the reference lets
    // the next rain make a new instance.
    if (value && !_rainInstance && _rain)
        _rainInstance = engine::Instantiate(*_rain, &GetSceneObject());
    else if (!value && _rainInstance)
        engine::Destroy(std::exchange(_rainInstance, nullptr));
}

Vector3 Weather::RainCenter() const
{
    const Ref<Game>& game = Game::World();
    if (game && game->cameraControl())
        return game->cameraControl()->GetLookAtPostion();
    return {};
}

void Weather::UpdateRainCollider()
{
    if (!_rainInstance)
        return;
    const Ref<engine::ParticleSystem> rain = _rainInstance->GetComponentInChildren<engine::ParticleSystem>();
    if (!rain)
        return;
    const Vector3 center = RainCenter();
    // Roofs that no longer exist must go first, because the sort reads each one's transform. The
    // sort is stable, so roofs equally far away keep their order.
    std::erase_if(_roofColliderList, [](const Ref<engine::Collider>& roof) { return !roof; });
    std::ranges::stable_sort(_roofColliderList, {}, [&center](const Ref<engine::Collider>& roof) {
        return engine::SqrMagnitude(roof->GetTransform().Position() - center);
    });
    // With two roofs, slots 0 and 1 are filled and 2 to 5 are emptied, so no earlier roof lingers
    // in them.
    for (int slot = 0; slot < maxRoofTriggers; ++slot)
        rain->SetTriggerCollider(slot, slot < std::ssize(_roofColliderList) ? _roofColliderList[slot] : nullptr);
    rain->shapePosition = {center.x, center.z, 0};
}

void Weather::UpdateDay(bool day)
{
    if (day == _isDay)
        return;
    _isDay = day;
    Invalidate();
}

// Both ends count: 20:59 is still day, while 5:59 and 21:00 are not.
bool Weather::GetDay(int hours)
{
    return hours >= FirstDayHour && hours <= LastDayHour;
}

} // namespace Zelk
