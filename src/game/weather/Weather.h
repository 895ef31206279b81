#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Collider;
class Light;
class Material;
class ParticleSystem;
class ReflectionProbe;
struct RenderSettings;
class WindZone;
} // namespace engine

namespace Zelk {

class WeatherSettings;

NAMED_ENUM(WeatherMode, Auto, RainCloudly, Clear);
NAMED_ENUM(WeatherModeMask, None, Rain, Fog, All);
FLAG_ENUM(WeatherModeMask);

/// The one weather and light controller beside `Game`. It follows world time: the sun through the hours, rain, fog or
/// a clear sky in blocks of four game hours, the wind, and the day flag that others read.
class Weather final : public engine::Component {
public:
    static constexpr int maxRoofTriggers = 6;

    static void Describe(engine::Type<Weather>& type);

    /// The update of one frame; `daytime` is the world clock's day flag.
    void UpdateTime(bool daytime);

    bool IsDay() const { return _isDay; }
    bool HasRain() const { return _hasRain; }
    bool HasFog() const { return _hasFog; }
    bool IsOutdoor() const { return mEnableSun; }

    /// Takes a level's environment.
    void Invalidate(Shared<engine::Material> skybox, WeatherMode weatherMode, WeatherModeMask weatherModeMask, bool fog,
                    Color skyBoxColor);
    /// Asks for the ambient light to be refreshed.
    void Invalidate();
    void SunEnabled(bool enableSun) { mEnableSun = enableSun; }
    void SetWindScale(float value) { _windScale = value; }

    void AddRoof(const Ref<engine::Collider>& collider);
    void RemoveRoof(const Ref<engine::Collider>& collider);
    void AddWindForce(float windForce, float windTime);
    void EnableRain(bool value);
    /// Gives the rain the roofs nearest to the place the camera looks at.
    void UpdateRainCollider();

    void UpdateDay(bool day);
    static bool GetDay(int hours);

    /// How wet the world is, from 0 to 1: it soaks while it rains and dries slowly after.
    float Wetness() const { return _wetness; }

    /// The scene's reflection probe, where static copies look up their light.
    const Ref<engine::ReflectionProbe>& Probe() const { return probe; }

private:
    static constexpr float LightningShowMin = 100;
    static constexpr float LightningShowMax = 800;
    static constexpr float LightningLifeTime = 10;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Rain, fog or neither for the block of four game hours that the clock is in.
    void ApplyIndoors(engine::RenderSettings& render);
    void ApplyOutdoors(engine::RenderSettings& render, float gust, bool daytime, float& intensity);
    void TintDaySky(float atmosphere, const Color& skyColor, const Color& groundColor);
    void ChooseWeather();
    void ApplyRain(float gust, float& intensity);
    void ApplyClearOrFog(float gust, bool daytime, float& intensity);
    void UpdateLightning();
    void RefreshAmbient(const Color& skyColor, float intensity);
    /// The look of the weather: how thick the fog is and how wet the ground.
    void UpdateAir(float frame);
    void RefreshReflections();
    Vector3 RainCenter() const;

    Ref<engine::Light> _light;
    Ref<engine::WindZone> WindZone;
    Shared<engine::Material> m_SkyboxDay;
    Shared<engine::Material> m_SkyboxNight;
    Shared<engine::Material> m_Skybox;
    Color _skyBoxColor = Color::Gray;
    Ref<engine::ReflectionProbe> probe;
    bool mEnableSun = true;
    bool mUpdateGI = false;
    int mUpdateGIFrame = 0;
    WeatherMode _weatherMode = WeatherMode::Auto;
    Shared<WeatherSettings> _settings;
    WeatherModeMask _weatherModeMask = WeatherModeMask::All;
    Shared<engine::Template> _rain;
    Shared<engine::Template> _ligthing;
    Ref<SceneObject> _rainInstance;
    bool _fog = false;
    float _lightingShowTime = LightningShowMin;
    float _windForce = 0;
    float _windTime = 0;
    bool _isDay = false;
    float _windMain = 0;
    float _windScale = 1;
    bool _realtimeReflectionProbesOff = false;
    std::vector<Ref<engine::Collider>> _roofColliderList;
    /// The kinds that the draw chooses among, kept so that no frame allocates.
    std::vector<WeatherModeMask> cachedMask;
    bool _hasRain = false;
    bool _hasFog = false;
    float _wetness = 0;
};

} // namespace Zelk
