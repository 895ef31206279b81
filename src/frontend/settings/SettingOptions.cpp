/*
 * Binds toggle widgets to the game's options in three ways. The option toggles hold a reference to
 * a setting, write it in Apply and call its store function in Save. The grass and film toggles
 * only mark a change in Apply and write it in Save. The post-effect toggles keep their own
 * preference and pass a change to the camera in Apply.
 */
#include "frontend/settings/SettingOptions.h"

#include "combat/camera/CameraControl.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/services/GameSettings.h"

namespace Zelk {

namespace {

// The fallback is the value in force, so a control without a toggle compares as unchanged and its
// Apply does nothing.
bool ToggleShows(const Ref<engine::Toggle>& toggle, bool otherwise)
{
    return toggle ? toggle->IsOn() : otherwise;
}

void ShowOnToggle(const Ref<engine::Toggle>& toggle, bool on)
{
    // Filling in the widget is not a choice by the player, so the toggle's listeners are not
    // notified.
    if (toggle)
        toggle->SetIsOnWithoutNotify(on);
}

void EnablePostImageEffects(bool on)
{
    // Without a camera the switch has no effect now, but Save still stores it.
    if (const Ref<CameraControl>& camera = CameraControl::Instance())
        camera->EnablePostImageEffects(on);
}

void EnableSSAO(bool on)
{
    if (const Ref<CameraControl>& camera = CameraControl::Instance())
        camera->EnableSSAO(on);
}

} // namespace

Ref<engine::Toggle> SettingOptionToggle::OwnToggle() const
{
    return GetComponent<engine::Toggle>();
}

void SettingOptionToggle::OnEnable()
{
    ShowOnToggle(OwnToggle(), _option);
}

void SettingOptionToggle::Apply()
{
    const bool shown = ToggleShows(OwnToggle(), _option);
    if (shown == _option)
        return;
    // The member is a reference, so this assignment changes the setting in GameSettings itself,
    // before Save.
    _option = shown;
    Dirty();
}

void SettingOptionToggle::Save()
{
    _store();
}

// Each of these constructors pairs a setting with the function that stores it; the two must belong
// together, or Save would store another option than the one Apply changed.
SettingBlood::SettingBlood() : SettingOptionToggle(GameSettings::Blood, &GameSettings::SavePrefsBlood) {}

SettingBattleSnap::SettingBattleSnap()
    : SettingOptionToggle(GameSettings::SnapCameraInBattle, &GameSettings::SavePrefsSnapCameraInBattle)
{}

SettingSnapCameraInDialog::SettingSnapCameraInDialog()
    : SettingOptionToggle(GameSettings::SnapCameraInDialog, &GameSettings::SavePrefsSnapCameraInDialog)
{}

SettingShowWhoopPopup::SettingShowWhoopPopup()
    : SettingOptionToggle(GameSettings::ShowWhoopPopup, &GameSettings::SavePrefsShowWhoopPopup)
{}

SettingPlayerTab::SettingPlayerTab() : SettingOptionToggle(GameSettings::PlayerTab, &GameSettings::SavePrefsPlayerTab)
{}

SettingMovePointAnimation::SettingMovePointAnimation()
    : SettingOptionToggle(GameSettings::MovePointAnimation, &GameSettings::SavePrefsMovePointAnimation)
{}

SettingSelectionColorInvert::SettingSelectionColorInvert()
    : SettingOptionToggle(GameSettings::SelectionColorInvert, &GameSettings::SavePrefsSelectionColor)
{}

SettingClearLogOnLoad::SettingClearLogOnLoad()
    : SettingOptionToggle(GameSettings::ClearLogOnLoad, &GameSettings::SavePrefsClearLogOnLoad)
{}

SettingRunInBackground::SettingRunInBackground()
    : SettingOptionToggle(GameSettings::PauseInBackground, &GameSettings::SavePrefsRunInBackground)
{}

void SettingGrassBending::OnEnable()
{
    ShowOnToggle(GetComponent<engine::Toggle>(), GameSettings::GrassBending);
}

void SettingGrassBending::Apply()
{
    // The setting stays as it was until Save, so each Apply marks the form again while toggle and
    // setting differ.
    if (ToggleShows(GetComponent<engine::Toggle>(), GameSettings::GrassBending) != GameSettings::GrassBending)
        Dirty();
}

void SettingGrassBending::Save()
{
    GameSettings::GrassBending = ToggleShows(GetComponent<engine::Toggle>(), GameSettings::GrassBending);
    GameSettings::SavePrefsGrassBending();
}

void SettingVideoClip::OnEnable()
{
    ShowOnToggle(GetComponent<engine::Toggle>(), VideoPlayerSettings::VideoEnable());
}

void SettingVideoClip::Apply()
{
    if (ToggleShows(GetComponent<engine::Toggle>(), VideoPlayerSettings::VideoEnable()) !=
        VideoPlayerSettings::VideoEnable())
        Dirty();
}

void SettingVideoClip::Save()
{
    // Read once, so that the running setting and the stored preference get the same value.
    const bool on = ToggleShows(GetComponent<engine::Toggle>(), VideoPlayerSettings::VideoEnable());
    VideoPlayerSettings::SetVideoEnable(on);
    engine::Preferences::SetInt(PrefKey, on ? 1 : 0);
}

void SettingPostEffectToggle::OnEnable()
{
    // Only a stored 1 reads as on.
    prevState = engine::Preferences::GetInt(_prefKey) == 1;
    ShowOnToggle(GetComponent<engine::Toggle>(), prevState);
}

void SettingPostEffectToggle::Apply()
{
    const bool shown = ToggleShows(GetComponent<engine::Toggle>(), prevState);
    if (shown == prevState)
        return;
    // Remembered as the new state, so that a further Apply with the same toggle does not call the
    // hook again.
    prevState = shown;
    _hook(shown);
    Dirty();
}

void SettingPostEffectToggle::Save()
{
    engine::Preferences::SetInt(_prefKey, ToggleShows(GetComponent<engine::Toggle>(), prevState) ? 1 : 0);
}

// The base keeps a view of the key, not a copy; the key is a static constant and so outlives every
// control.
SettingImageEffects::SettingImageEffects() : SettingPostEffectToggle(PrefKey, &EnablePostImageEffects) {}

SettingSSAO::SettingSSAO() : SettingPostEffectToggle(PrefKey, &EnableSSAO) {}

} // namespace Zelk
