/*
 * Turns the display options into lists and a toggle, and carries the player's pick to the display,
 * the UI scale or the game settings. An enabled control shows the value in effect; Apply compares
 * the pick with that value, drops an equal one, and otherwise puts it into effect and marks the
 * control dirty. In the lists an option's position is the number that is compared and stored,
 * except for resolutions, where it is a position in the display's own list. The monitor choice
 * goes straight to the preferences.
 */
#include "frontend/settings/SettingDisplay.h"

#include "engine/app/Display.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "game/services/GameSettings.h"
#include "game/ui/InfoMessage.h"
#include "hud/uikit/UIScale.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

// A key's position is the VSync count it stands for, so the order matters: "settings.vsync.double"
// is 1.
constexpr std::string_view VSyncKeys[] = {"settings.vsync.off", "settings.vsync.double", "settings.vsync.triple"};
// Ordered by the integer values of FullScreenMode, because Apply casts the list index to that
// enum. Moving a key would make its text select another mode.
constexpr std::string_view FullScreenModeKeys[] = {"settings.fullscreen.exclusive", "settings.fullscreen.full",
                                                   "settings.fullscreen.max", "settings.fullscreen.windowed"};
// Indexed by GameSettings::ReflectionMode, 0 to 2.
constexpr std::string_view ReflectionKeys[] = {"settings.reflection.off", "settings.reflection.min",
                                               "settings.reflection.max"};

/// What the start-up reads for a full-screen window, and for a window.
constexpr int StoredFullScreen = engine::ToInt(engine::FullScreenMode::FullScreenWindow);
constexpr int StoredWindowed = engine::ToInt(engine::FullScreenMode::Windowed);

// Taking the array by reference lets Count be deduced, so the loop covers exactly the declared
// keys. The texts keep the order of the keys, which is what lets an index serve as the option's
// value.
template<std::size_t Count>
std::vector<std::string> Localized(const std::string_view (&keys)[Count])
{
    std::vector<std::string> texts;
    for (const std::string_view key : keys)
        texts.push_back(Localization::Localize(key));
    return texts;
}

std::string ResolutionText(const engine::Resolution& resolution)
{
    return fmt::format("{}x{} ({} {})", resolution.width, resolution.height, resolution.refreshRate,
                       Localization::Localize("settings.resolution.hz"));
}

/// The last offered resolution of the screen's size, or -1.
int CurrentResolutionIndex(const std::vector<engine::Resolution>& offered)
{
    const engine::Resolution current = engine::Display::CurrentResolution();
    int found = -1;
    for (std::size_t index = 0; index < offered.size(); ++index) {
        // There is no break, so the last match wins, and the refresh rate is not compared. With
        // 1920x1080 at 60, 1920x1080 at 144 and 2560x1440 at 60 on offer and a screen of
        // 1920x1080, found becomes 0, then 1, and stays 1.
        if (offered[index].width == current.width && offered[index].height == current.height)
            found = static_cast<int>(index);
    }
    // A size that is not on offer leaves -1, which Fill accepts as no choice without a warning.
    return found;
}

} // namespace

Ref<engine::Dropdown> SettingDropdownControl::OwnList() const
{
    return GetComponent<engine::Dropdown>();
}

void SettingDropdownControl::Fill(const std::vector<std::string>& options, int selected) const
{
    const Ref<engine::Dropdown> list = OwnList();
    if (!list)
        return;
    // The same list is filled again at each showing, so the old options must go first or they
    // would pile up.
    list->ClearOptions();
    list->AddOptions(options);
    const int count = static_cast<int>(options.size());
    // With 7 options, 0 to 6 select an entry and -1 passes silently as no choice, while 7 or -2 is
    // logged and becomes -1.
    if (selected < -1 || selected >= count) {
        // A value from a preference that the list does not offer: none is chosen, and the value stays in effect.
        engine::Log::Warning("{}: the value in effect, {}, is none of the {} choices", Whereabouts(), selected, count);
        selected = -1;
    }
    // No notification, or filling the list would run Apply as if the player had picked something.
    list->SetValueWithoutNotify(selected);
}

int SettingDropdownControl::Chosen() const
{
    const Ref<engine::Dropdown> list = OwnList();
    // A missing list reads the same as no choice, so the Apply methods need one test for a
    // negative value to cover both.
    return list ? list->Value() : -1;
}

void SettingDPI::OnEnable()
{
    // The multiplier is a step and not a factor: it indexes Options, so 2 selects 1.50x.
    Fill({std::begin(Options), std::end(Options)}, UIScaleMultiplier::GetScaleMultiplier());
}

void SettingDPI::Apply()
{
    const int step = Chosen();
    // Picking the step in effect must neither rescale the scene nor mark the control dirty.
    if (step < 0 || step == UIScaleMultiplier::GetScaleMultiplier())
        return;
    UIScaleMultiplier::SetScaleMultiplier(step);
    ScaleHUD::ApplyToScene();
    Dirty();
}

void SettingDPI::Save()
{
    engine::Preferences::SetInt(UIScaleMultiplier::PrefKey, Chosen());
}

void SettingVSync::OnEnable()
{
    UpdateText();
}

void SettingVSync::UpdateText()
{
    // The selection comes from the display and not from the list, so refilling it with new texts
    // still shows the count in effect.
    Fill(Localized(VSyncKeys), engine::Display::VSyncCount());
}

void SettingVSync::Apply()
{
    const int count = Chosen();
    if (count < 0 || count == engine::Display::VSyncCount())
        return;
    engine::Display::SetVSyncCount(count);
    Dirty();
}

void SettingVSync::Save()
{
    // Stores what the display reports, not what the list shows.
    engine::Preferences::SetInt(PrefKey, engine::Display::VSyncCount());
}

void SettingFullscreen::OnEnable()
{
    if (const Ref<engine::Toggle> toggle = GetComponent<engine::Toggle>())
        toggle->SetIsOnWithoutNotify(engine::Display::IsFullScreen());
}

void SettingFullscreen::Apply()
{
    const Ref<engine::Toggle> toggle = GetComponent<engine::Toggle>();
    if (!toggle || toggle->IsOn() == engine::Display::IsFullScreen())
        return;
    engine::Display::SetFullScreen(toggle->IsOn());
    Dirty();
}

void SettingFullscreen::Save()
{
    const bool on = engine::Display::IsFullScreen();
    // SettingFullscreenMode writes the same key, so when both controls are dirty, the one that
    // saves later decides what is stored.
    engine::Preferences::SetInt(engine::Display::ModeKey, on ? StoredFullScreen : StoredWindowed);
}

void SettingFullscreenMode::OnEnable()
{
    UpdateText();
}

void SettingFullscreenMode::UpdateText()
{
    Fill(Localized(FullScreenModeKeys), engine::ToInt(engine::Display::Mode()));
}

void SettingFullscreenMode::Apply()
{
    const int chosen = Chosen();
    if (chosen < 0 || chosen == engine::ToInt(engine::Display::Mode()))
        return;
    // Fill offered four options and negatives are gone, so the index is 0 to 3 here. The cast
    // relies on FullScreenModeKeys following the enum.
    engine::Display::SetMode(static_cast<engine::FullScreenMode>(chosen));
    Dirty();
}

void SettingFullscreenMode::Save()
{
    engine::Preferences::SetInt(engine::Display::ModeKey, engine::ToInt(engine::Display::Mode()));
}

void SettingResolution::OnEnable()
{
    const std::vector<engine::Resolution> offered = engine::Display::Resolutions();
    std::vector<std::string> options;
    options.reserve(offered.size());
    for (const engine::Resolution& resolution : offered)
        options.push_back(ResolutionText(resolution));
    // The options stand in the order of Display::Resolutions, since Apply uses the chosen index to
    // look up the size there.
    Fill(options, CurrentResolutionIndex(offered));
}

void SettingResolution::Apply()
{
    const int chosen = Chosen();
    const std::vector<engine::Resolution> offered = engine::Display::Resolutions();
    // The display's list is read anew and may be shorter than when the options were filled, so the
    // index is checked against its present size.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= offered.size())
        return;
    const engine::Resolution& wanted = offered[static_cast<std::size_t>(chosen)];
    const engine::Resolution current = engine::Display::CurrentResolution();
    if (wanted.width == current.width && wanted.height == current.height)
        return;
    engine::Display::SetResolution(wanted.width, wanted.height);
    Dirty();
}

void SettingResolution::Save()
{
    const engine::Resolution current = engine::Display::CurrentResolution();
    engine::Preferences::SetInt(engine::Display::WidthKey, current.width);
    engine::Preferences::SetInt(engine::Display::HeightKey, current.height);
}

void SettingMonitor::Describe(engine::Type<SettingMonitor>& type)
{
    type.Extends<SettingControl>().Field("_settingsMesasge", &SettingMonitor::_settingsMesasge);
}

int SettingMonitor::ActiveDisplay()
{
    // Apply writes this key at once, so after a pick the result is the pending display. With 1
    // stored and the window on 0, the list shows 1.
    if (engine::Preferences::HasKey(engine::Display::IndexKey))
        return engine::Preferences::GetInt(engine::Display::IndexKey);
    return engine::Display::Index();
}

void SettingMonitor::OnEnable()
{
    UpdateText();
}

void SettingMonitor::UpdateText()
{
    std::vector<std::string> options;
    const std::string format = Localization::Localize("settings.display.monitor");
    // The labels count from 1 and the list from 0: the text for display 1 is option 0, and the
    // option's index is what gets stored.
    for (int display = 1; display <= engine::Display::Count(); ++display)
        options.push_back(engine::Text::Format(format, display));
    Fill(options, ActiveDisplay());
}

void SettingMonitor::Apply()
{
    const int chosen = Chosen();
    if (chosen < 0 || chosen == ActiveDisplay())
        return;
    // Written without waiting for the form to close, so ActiveDisplay already answers with the new
    // pick, and choosing it again stops at the test above. The message below is optional.
    engine::Preferences::SetInt(engine::Display::IndexKey, chosen);
    if (_settingsMesasge) {
        _settingsMesasge->Show(InfoMessage::MessageType::Info, Localization::Localize("settings.display.change_title"),
                               Localization::Localize("settings.display.change_desc"), nullptr);
    }
    Dirty();
}

void SettingMonitor::Save()
{
    engine::Preferences::SetInt(engine::Display::IndexKey, Chosen());
}

void SettingReflection::OnEnable()
{
    UpdateText();
}

void SettingReflection::UpdateText()
{
    Fill(Localized(ReflectionKeys), GameSettings::ReflectionMode);
}

void SettingReflection::Apply()
{
    const int chosen = Chosen();
    if (chosen < 0 || chosen == GameSettings::ReflectionMode)
        return;
    GameSettings::ReflectionMode = chosen;
    Dirty();
}

void SettingReflection::Save()
{
    // Takes no value, so ReflectionMode must already hold the pick. Apply sets it before it marks
    // the control dirty.
    GameSettings::SavePrefsReflectionMode();
}

} // namespace Zelk
