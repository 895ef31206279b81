#pragma once

#include "frontend/settings/SettingControl.h"

namespace engine {
class Toggle;
}

namespace Zelk {

/// A toggle over one of the game's options: it shows the option, sets it at once and stores it when the form closes.
/// The options are read at start, so none of these loads anything.
class SettingOptionToggle : public SettingControl {
public:
    void Apply() override;
    void Save() override;

protected:
    SettingOptionToggle(bool& option, void (*store)()) : _option(option), _store(store) {}

    Ref<engine::Toggle> OwnToggle() const;

private:
    void OnEnable() override;

    bool& _option;
    void (*_store)();
};

class SettingBlood final : public SettingOptionToggle {
public:
    SettingBlood();
};

class SettingBattleSnap final : public SettingOptionToggle {
public:
    SettingBattleSnap();
};

class SettingSnapCameraInDialog final : public SettingOptionToggle {
public:
    SettingSnapCameraInDialog();
};

/// The floating popups over characters.
class SettingShowWhoopPopup final : public SettingOptionToggle {
public:
    SettingShowWhoopPopup();
};

class SettingPlayerTab final : public SettingOptionToggle {
public:
    SettingPlayerTab();
};

class SettingMovePointAnimation final : public SettingOptionToggle {
public:
    SettingMovePointAnimation();
};

class SettingSelectionColorInvert final : public SettingOptionToggle {
public:
    SettingSelectionColorInvert();
};

class SettingClearLogOnLoad final : public SettingOptionToggle {
public:
    SettingClearLogOnLoad();
};

/// On means: pause while in the background. Storing it also tells the application whether to run there.
class SettingRunInBackground final : public SettingOptionToggle {
public:
    SettingRunInBackground();
};

/// Takes effect when the form closes.
class SettingGrassBending final : public SettingControl {
public:
    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

/// Whether films play; takes effect when the form closes.
class SettingVideoClip final : public SettingControl {
public:
    static constexpr std::string_view PrefKey = "Setting_VideoClip";

    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

/// A post-processing switch that is kept as a preference of its own, and handed to the camera.
class SettingPostEffectToggle : public SettingControl {
public:
    void Apply() override;
    void Save() override;

protected:
    SettingPostEffectToggle(std::string_view prefKey, void (*hook)(bool on)) : _prefKey(prefKey), _hook(hook) {}

private:
    void OnEnable() override;

    std::string_view _prefKey;
    void (*_hook)(bool on);
    bool prevState = false;
};

class SettingImageEffects final : public SettingPostEffectToggle {
public:
    static constexpr std::string_view PrefKey = "PostImageEffects";

    SettingImageEffects();
};

class SettingSSAO final : public SettingPostEffectToggle {
public:
    static constexpr std::string_view PrefKey = "PostImageEffects_SSAO";

    SettingSSAO();
};

/// A control with no behaviour of its own.
class SettingNVSPH final : public SettingControl {};

} // namespace Zelk
