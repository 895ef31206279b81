#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
class Light;
} // namespace engine

namespace Zelk {

/// Which part of the day something belongs to.
NAMED_ENUM(DayPeriod, Both, Day, Night);

/// Shows its children in one kind of weather.
class WeatherComponent final : public engine::Component {
public:
    NESTED_NAMED_ENUM(WeatherType, Sunny, Foggy, Rain);

    static void Describe(engine::Type<WeatherComponent>& type);

private:
    void Update() override;

    WeatherType _weatherType = WeatherType::Sunny;
};

/// Shows its children by day or by night.
class DayNightComponent final : public engine::Component {
public:
    static void Describe(engine::Type<DayNightComponent>& type);

    DayPeriod LightType = DayPeriod::Both;

private:
    void Update() override;

    bool _initted = false;
    bool _active = false;
};

/// Switches its light by day or by night.
class DayLight final : public engine::Component {
public:
    static void Describe(engine::Type<DayLight>& type);

    DayPeriod LightType = DayPeriod::Both;

private:
    void Start() override;
    void Update() override;

    Ref<engine::Light> _light;
};

/// Plays its sound by day or by night, from the moment its period first comes.
class DaySound final : public engine::Component {
public:
    static void Describe(engine::Type<DaySound>& type);

    DayPeriod SoundType = DayPeriod::Both;

private:
    void Start() override;
    void Update() override;

    Ref<engine::AudioSource> _audioSource;
};

/// Whether something of that period should be on now.
bool IsInPeriod(DayPeriod period);

} // namespace Zelk
