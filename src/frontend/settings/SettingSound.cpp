/*
 * Connects sliders to the game's volumes. The master control scales its slider linearly to the
 * listener's volume, while the mixer control maps its slider to decibels through a cubic curve. In
 * both, Apply changes the sound at once and Save stores what the listener or the mixer then holds,
 * not the slider's position.
 */
#include "frontend/settings/SettingSound.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Slider.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"

#include <cmath>

namespace Zelk {

namespace {

float MasterVolumeOf(float slider, int range, int multiplier)
{
    // A zero multiplier gives silence instead of a division by zero. With slider 5, range 2 and
    // multiplier 20 the volume is 5 × 2 / 20 = 0.5.
    if (multiplier == 0)
        return 0;
    return slider * static_cast<float>(range) / static_cast<float>(multiplier);
}

// The inverse of MasterVolumeOf while neither factor is zero: volume 0.5 with the same numbers
// gives 0.5 × 20 / 2 = 5.
float MasterSliderOf(float volume, int range, int multiplier)
{
    if (range == 0)
        return 0;
    return volume * static_cast<float>(multiplier) / static_cast<float>(range);
}

} // namespace

void SettingSoundMasterVolume::Describe(engine::Type<SettingSoundMasterVolume>& type)
{
    type.Extends<SettingControl>()
        .Field("_range", &SettingSoundMasterVolume::_range)
        .Field("_multiplier", &SettingSoundMasterVolume::_multiplier);
}

void SettingSoundMasterVolume::OnEnable()
{
    if (const Ref<engine::Slider> slider = GetComponent<engine::Slider>())
        slider->SetValueWithoutNotify(MasterSliderOf(GameSettings::GetMasterVolume(), _range, _multiplier));
}

void SettingSoundMasterVolume::Apply()
{
    const Ref<engine::Slider> slider = GetComponent<engine::Slider>();
    if (!slider)
        return;
    const float volume = MasterVolumeOf(slider->Value(), _range, _multiplier);
    // Compared with the listener itself, so a slider that was not moved marks no change.
    if (engine::Approximately(volume, engine::AudioListener::Volume()))
        return;
    engine::AudioListener::SetVolume(volume);
    Dirty();
}

void SettingSoundMasterVolume::Save()
{
    GameSettings::SetMasterVolume(engine::AudioListener::Volume());
    engine::Log::Info("SaveVolume");
}

void SettingSoundMasterVolume::Load()
{
    GameSettings::LoadPrefsMasterVolume();
}

void SettingSoundVolume::Describe(engine::Type<SettingSoundVolume>& type)
{
    type.Extends<SettingControl>()
        .Field("paramName", &SettingSoundVolume::paramName)
        .Field("_rangeMin", &SettingSoundVolume::_rangeMin)
        .Field("_rangeMax", &SettingSoundVolume::_rangeMax);
}

float SettingSoundVolume::NormalizeOut(float value)
{
    // Value and range size are both negative, so the share is positive: -40 gives 0.5, whose cube
    // 0.125 makes -10 decibels. The ends, -80 and 0, stay where they are.
    const float share = value / RANGE_SIZE;
    return RANGE_SIZE * share * share * share;
}

float SettingSoundVolume::NormalizeIn(float value)
{
    // -10 decibels gives the share 0.125, its root 0.5 and so -40. The cube root also takes
    // negative shares, so decibels above 0 still give a number.
    return RANGE_SIZE * std::cbrt(value / RANGE_SIZE);
}

Shared<engine::AudioMixer> SettingSoundVolume::Mixer() const
{
    // The mixer belongs to the HUD, so without one there is none, and callers must check for null.
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->GetAudioMixer() : nullptr;
}

const Ref<engine::Slider>& SettingSoundVolume::GetSlider()
{
    if (!_slider)
        _slider = GetComponent<engine::Slider>();
    return _slider;
}

void SettingSoundVolume::ShowDecibels(float decibels)
{
    if (const Ref<engine::Slider>& slider = GetSlider()) {
        // With the default range, -10 decibels becomes -40, which is the fraction 0.5, the middle
        // of the slider whatever its own limits are.
        const float fraction = engine::InverseLerp(_rangeMin, _rangeMax, NormalizeIn(decibels));
        slider->SetValueWithoutNotify(engine::Lerp(slider->MinValue(), slider->MaxValue(), fraction));
    }
}

void SettingSoundVolume::OnEnable()
{
    if (const Shared<engine::AudioMixer> mixer = Mixer())
        ShowDecibels(mixer->GetFloat(paramName).value_or(0));
}

void SettingSoundVolume::Apply()
{
    const Ref<engine::Slider>& slider = GetSlider();
    const Shared<engine::AudioMixer> mixer = Mixer();
    if (!slider || !mixer)
        return;
    // The reverse of ShowDecibels; the two must change together, or a slider would jump when the
    // form opens again.
    const float decibels = NormalizeOut(engine::Lerp(_rangeMin, _rangeMax, slider->NormalizedValue()));
    if (engine::Approximately(decibels, mixer->GetFloat(paramName).value_or(0)))
        return;
    // A refused parameter returns before Dirty, so nothing counts as changed.
    if (!mixer->SetFloat(paramName, decibels)) {
        engine::Log::Warning("SettingSoundVolume: the mixer has no parameter \"{}\" ({})", paramName, Whereabouts());
        return;
    }
    Dirty();
}

void SettingSoundVolume::Save()
{
    if (const Shared<engine::AudioMixer> mixer = Mixer())
        engine::Preferences::SetFloat(paramName, mixer->GetFloat(paramName).value_or(0));
}

void SettingSoundVolume::Load()
{
    // The slider is placed first, as Apply takes the value from it; placing it notifies nobody, so
    // Apply has to be called here. A missing preference reads as 0 decibels.
    ShowDecibels(engine::Preferences::GetFloat(paramName, 0));
    Apply();
}

} // namespace Zelk
