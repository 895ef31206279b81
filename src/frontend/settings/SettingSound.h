#pragma once

#include "frontend/settings/SettingControl.h"

namespace engine {
class AudioMixer;
class Slider;
} // namespace engine

namespace Zelk {

/// The listener's volume: volume = slider × range / multiplier.
class SettingSoundMasterVolume final : public SettingControl {
public:
    static void Describe(engine::Type<SettingSoundMasterVolume>& type);

    void Apply() override;
    void Save() override;
    void Load() override;

private:
    void OnEnable() override;

    int _range = 1;
    int _multiplier = 1;
};

/// A slider over a parameter of the HUD's mixer, in decibels, on a cubic scale so that its middle is a fair share of
/// loudness. The parameter's name is also its preference key.
class SettingSoundVolume final : public SettingControl {
public:
    static constexpr float RANGE_SIZE = -80;

    static void Describe(engine::Type<SettingSoundVolume>& type);

    /// From the slider's scale to decibels, and back; inverse to each other at and below 0.
    static float NormalizeOut(float value);
    static float NormalizeIn(float value);

    void Apply() override;
    void Save() override;
    void Load() override;

    std::string paramName;

private:
    void OnEnable() override;
    Shared<engine::AudioMixer> Mixer() const;
    const Ref<engine::Slider>& GetSlider();
    void ShowDecibels(float decibels);

    float _rangeMin = -80;
    float _rangeMax = 0;
    Ref<engine::Slider> _slider;
};

} // namespace Zelk
