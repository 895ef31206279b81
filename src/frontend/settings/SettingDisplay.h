#pragma once

#include "foundation/text/Localization.h"
#include "frontend/settings/SettingControl.h"

namespace engine {
class Dropdown;
}

namespace Zelk {

class InfoMessage;

/// A drop-down list that is filled anew each time it shows.
class SettingDropdownControl : public SettingControl {
protected:
    Ref<engine::Dropdown> OwnList() const;
    /// Clears the list, adds the options in order and selects one (-1 for none).
    void Fill(const std::vector<std::string>& options, int selected) const;
    /// The chosen option, or -1.
    int Chosen() const;
};

/// The UI scale step, 1.00x to 2.50x.
class SettingDPI final : public SettingDropdownControl {
public:
    static constexpr std::string_view Options[] = {"1.00x", "1.25x", "1.50x", "1.75x", "2.00x", "2.25x", "2.50x"};

    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

/// How many refreshes a frame waits for: none, one or two.
class SettingVSync final : public SettingDropdownControl, public ILocalizedText {
public:
    static constexpr std::string_view PrefKey = "VSync";

    void Apply() override;
    void Save() override;
    void UpdateText() override;

private:
    void OnEnable() override;
};

class SettingFullscreen final : public SettingControl {
public:
    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

class SettingFullscreenMode final : public SettingDropdownControl, public ILocalizedText {
public:
    void Apply() override;
    void Save() override;
    void UpdateText() override;

private:
    void OnEnable() override;
};

/// One option for each resolution the display offers.
class SettingResolution final : public SettingDropdownControl {
public:
    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;
};

/// The display to open on at the next start; the one in use does not change while the game runs.
class SettingMonitor final : public SettingDropdownControl, public ILocalizedText {
public:
    static void Describe(engine::Type<SettingMonitor>& type);

    /// The stored display, else the one the window is on.
    static int ActiveDisplay();

    void Apply() override;
    void Save() override;
    void UpdateText() override;

private:
    void OnEnable() override;

    Ref<InfoMessage> _settingsMesasge;
};

/// Water reflections: off, least or most.
class SettingReflection final : public SettingDropdownControl, public ILocalizedText {
public:
    void Apply() override;
    void Save() override;
    void UpdateText() override;

private:
    void OnEnable() override;
};

} // namespace Zelk
