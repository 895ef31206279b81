#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class SettingControl;

/// The settings form: the controls on its object and below it, inactive ones included, in hierarchy order. There is
/// no cancel: closing the form keeps what was applied and stores it.
class SettingForm : public engine::Component {
public:
    static void Describe(engine::Type<SettingForm>& type);

    /// Stores every dirty control, then writes the preferences out, even when nothing was dirty.
    void SaveSettings();
    void LoadSettings();
    /// The preset key bindings come back, and every binding control shows them.
    void ResetAllControls();
    void InvalidateAllControls();

    std::vector<Ref<SettingControl>> Controls() const;

    /// Raised each time the form closes, after it has saved.
    Event<SettingForm&> onSettingsDisable;

private:
    void OnDisable() override;
};

/// Sits next to the form: restores the stored options through the form's controls when its layout starts, so that
/// they hold before the form is ever opened, and tells the layout when the form closes.
class SettingsInitializer : public engine::Component {
public:
    static void Describe(engine::Type<SettingsInitializer>& type);

    /// Opens or closes the form by its parent object.
    void ShowSettings(bool isOn);
    void OnSettingsDisable(SettingForm& form);

private:
    void Start() override;
    void OnDestroy() override;

    Ref<SettingForm> _settings;
    engine::BoundEvent<> _onSettingsDisable;
};

/// The panel that waits while the player takes up a gamepad: its answer goes to whoever showed it.
class SettingsWaitGamepad : public engine::Component {
public:
    using OnChange = Callback<void(bool accept)>;

    static void Describe(engine::Type<SettingsWaitGamepad>& type);

    /// The player keeps the device he had.
    void Cancel();
    /// The player takes up the gamepad.
    void Accept();

    OnChange changeEvent;

private:
    /// A gamepad's A accepts, as the gamepad that is taken up is the one that answers, unless it presses one of the
    /// panel's buttons.
    void Update() override;
    void OnEnable() override;
    void Answer(bool accept);

    /// The panel has shown for a frame: the A that chose the gamepad in the list is not yet its answer.
    bool _shown = false;
};

} // namespace Zelk
