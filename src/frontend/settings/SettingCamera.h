#pragma once

#include "frontend/settings/SettingControl.h"

namespace Zelk {

/// The camera keeps its own three preferences; each of these stores all three.
class SettingCameraInvert final : public SettingControl {
public:
    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

class SettingCameraIsometric final : public SettingControl {
public:
    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

/// A slider over a number: number = slider × range / multiplier + minimum. A range or multiplier of 0 maps
/// everything onto the minimum, and the slider to 0.
struct SliderMapping {
    int _range = 1;
    int _minValue = 0;
    int _multiplier = 1;

    float ToOption(float slider) const;
    float ToSlider(float option) const;
};

class SettingCameraMaxDistance final : public SettingControl, public SliderMapping {
public:
    static void Describe(engine::Type<SettingCameraMaxDistance>& type);

    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

class SettingBattleSpeed final : public SettingControl, public SliderMapping {
public:
    static void Describe(engine::Type<SettingBattleSpeed>& type);

    void Apply() override;
    void Save() override;
    void Load() override;

private:
    void OnEnable() override;
};

} // namespace Zelk
