/*
 * Links toggles and sliders of the settings screen to live values: three on the camera and the
 * battle speed in the static game settings. Enabling a control copies the live value into its
 * widget, `Apply` copies the widget back and marks the setting dirty only when the value differs,
 * and `Save` hands over to the owner of the value to store it. The sliders convert between their
 * own scale and the option's in both directions through one shared mapping.
 */
#include "frontend/settings/SettingCamera.h"

#include "combat/camera/CameraControl.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"

namespace Zelk {

namespace {

template<class Widget>
Ref<Widget> OwnWidget(const engine::Component& control)
{
    return control.GetComponent<Widget>();
}

// Does nothing while there is no game world, so camera options can be changed without one.
void RecomputeTerrainDistances()
{
    if (const Ref<Game>& game = Game::World())
        game->UpdateTerrainDrawDetailDistance();
}

// A template because each slider setting passes its own type and member pointers; the field names
// stay the same for both.
void DescribeMapping(auto& type, auto rangeField, auto minField, auto multiplierField)
{
    type.Field("_range", rangeField).Field("_minValue", minField).Field("_multiplier", multiplierField);
}

} // namespace

// With a range of 10, a minimum of 5 and a multiplier of 100, slider 50 gives 50 * 10 / 100 + 5 =
// 10. The result is not clamped, so the slider's own limits bound the option. A multiplier of 0
// cannot be divided by and gives the minimum.
float SliderMapping::ToOption(float slider) const
{
    if (_multiplier == 0)
        return static_cast<float>(_minValue);
    return slider * static_cast<float>(_range) / static_cast<float>(_multiplier) + static_cast<float>(_minValue);
}

// The inverse of `ToOption`: with the same numbers, option 10 gives (10 - 5) * 100 / 10 = 50. With
// a range of 0 every slider position means the same option, so there is no position to recover and
// 0 is used.
float SliderMapping::ToSlider(float option) const
{
    if (_range == 0)
        return 0;
    return (option - static_cast<float>(_minValue)) * static_cast<float>(_multiplier) / static_cast<float>(_range);
}

void SettingCameraInvert::OnEnable()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    // Set without notifying, so that showing the current value does not announce a change.
    if (const Ref<engine::Toggle> toggle = OwnWidget<engine::Toggle>(*this); toggle && camera)
        toggle->SetIsOnWithoutNotify(camera->invertRotation);
}

void SettingCameraInvert::Apply()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    const Ref<engine::Toggle> toggle = OwnWidget<engine::Toggle>(*this);
    // An unchanged toggle returns here, which keeps the setting from being marked dirty for
    // nothing.
    if (!camera || !toggle || toggle->IsOn() == camera->invertRotation)
        return;
    camera->invertRotation = toggle->IsOn();
    Dirty();
}

void SettingCameraInvert::Save()
{
    // The camera writes its own preferences, so with no camera nothing is stored.
    if (const Ref<CameraControl>& camera = CameraControl::Instance())
        camera->SavePrefs();
}

void SettingCameraIsometric::OnEnable()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    if (const Ref<engine::Toggle> toggle = OwnWidget<engine::Toggle>(*this); toggle && camera)
        toggle->SetIsOnWithoutNotify(camera->isometric);
}

void SettingCameraIsometric::Apply()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    const Ref<engine::Toggle> toggle = OwnWidget<engine::Toggle>(*this);
    if (!camera || !toggle || toggle->IsOn() == camera->isometric)
        return;
    camera->isometric = toggle->IsOn();
    // The flag is already set when the view mode is switched, and the position is updated last,
    // after the mode and the terrain distances.
    camera->UpdateViewMode(camera->isometric);
    RecomputeTerrainDistances();
    camera->UpdatePosition();
    Dirty();
}

void SettingCameraIsometric::Save()
{
    if (const Ref<CameraControl>& camera = CameraControl::Instance())
        camera->SavePrefs();
}

void SettingCameraMaxDistance::Describe(engine::Type<SettingCameraMaxDistance>& type)
{
    type.Extends<SettingControl>();
    DescribeMapping(type, &SettingCameraMaxDistance::_range, &SettingCameraMaxDistance::_minValue,
                    &SettingCameraMaxDistance::_multiplier);
}

void SettingCameraMaxDistance::OnEnable()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    if (const Ref<engine::Slider> slider = OwnWidget<engine::Slider>(*this); slider && camera)
        slider->SetValueWithoutNotify(ToSlider(camera->distanceMax));
}

void SettingCameraMaxDistance::Apply()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    const Ref<engine::Slider> slider = OwnWidget<engine::Slider>(*this);
    if (!camera || !slider)
        return;
    const float distance = ToOption(slider->Value());
    // The distance has been through the mapping's float arithmetic, so an exact comparison could
    // take a rounding difference for a change.
    if (engine::Approximately(distance, camera->distanceMax))
        return;
    camera->distanceMax = distance;
    RecomputeTerrainDistances();
    camera->UpdatePosition();
    Dirty();
}

void SettingCameraMaxDistance::Save()
{
    if (const Ref<CameraControl>& camera = CameraControl::Instance())
        camera->SavePrefs();
}

void SettingBattleSpeed::Describe(engine::Type<SettingBattleSpeed>& type)
{
    type.Extends<SettingControl>();
    DescribeMapping(type, &SettingBattleSpeed::_range, &SettingBattleSpeed::_minValue,
                    &SettingBattleSpeed::_multiplier);
}

// Needs only the slider, since the speed is a static value that exists without a camera or a
// battle.
void SettingBattleSpeed::OnEnable()
{
    if (const Ref<engine::Slider> slider = OwnWidget<engine::Slider>(*this))
        slider->SetValueWithoutNotify(ToSlider(GameSettings::BattleSpeed));
}

void SettingBattleSpeed::Apply()
{
    const Ref<engine::Slider> slider = OwnWidget<engine::Slider>(*this);
    if (!slider)
        return;
    const float speed = ToOption(slider->Value());
    if (engine::Approximately(speed, GameSettings::BattleSpeed))
        return;
    // The new speed is in force at once; `Save` only makes it last.
    GameSettings::BattleSpeed = speed;
    Dirty();
}

void SettingBattleSpeed::Save()
{
    GameSettings::SavePrefsBattleSpeed();
}

// Refreshes only the static value; the slider takes it over the next time `OnEnable` runs.
void SettingBattleSpeed::Load()
{
    GameSettings::LoadPrefsBattleSpeed();
}

} // namespace Zelk
