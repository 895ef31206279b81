/*
 * Runs the settings page as a whole and asks for confirmation on a waiting panel.
 * SettingsInitializer subscribes to the form and has it load its controls, which are searched for
 * at each call and not kept in a list. When the form is disabled it saves first and then raises
 * its event, which the initializer passes on to its own listeners. SettingsWaitGamepad hands one
 * answer to changeEvent and then hides itself.
 */
#include "frontend/settings/SettingForm.h"

#include "combat/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "frontend/settings/SettingControl.h"
#include "frontend/settings/SettingInput.h"

namespace Zelk {

void SettingControl::Describe(engine::Type<SettingControl>& type)
{
    type.Operation("Apply", &SettingControl::Apply)
        .Operation("DoSave", &SettingControl::DoSave)
        .Operation("DoLoad", &SettingControl::DoLoad);
}

void SettingControl::DoSave()
{
    if (!_needSave)
        return;
    Save();
    // Cleared only after Save returns, so a Save that throws leaves the control dirty for the next
    // attempt.
    _needSave = false;
}

void SettingForm::Describe(engine::Type<SettingForm>& type)
{
    type.Operation("SaveSettings", &SettingForm::SaveSettings)
        .Operation("LoadSettings", &SettingForm::LoadSettings)
        .Operation("ResetAllControls", &SettingForm::ResetAllControls)
        .Operation("InvalidateAllControls", &SettingForm::InvalidateAllControls);
}

std::vector<Ref<SettingControl>> SettingForm::Controls() const
{
    return GetSceneObject().GetComponentsInChildren<SettingControl>(engine::Search::IncludeInactive);
}

void SettingForm::SaveSettings()
{
    for (const Ref<SettingControl>& control : Controls()) {
        if (control)
            control->DoSave();
    }
    engine::Preferences::Save();
}

void SettingForm::LoadSettings()
{
    // Unlike saving, loading ignores the dirty flag. A control that does not override Load is left
    // as it is.
    for (const Ref<SettingControl>& control : Controls()) {
        if (control)
            control->Load();
    }
}

void SettingForm::ResetAllControls()
{
    // The reset comes first because the fields are filled from the bindings InputManager holds.
    InputManager::ResetBinds();
    InvalidateAllControls();
}

void SettingForm::InvalidateAllControls()
{
    for (const Ref<SettingInput>& input :
         GetSceneObject().GetComponentsInChildren<SettingInput>(engine::Search::IncludeInactive))
        input->Invalidate();
}

void SettingForm::OnDisable()
{
    SaveSettings();
    if (!onSettingsDisable.Empty())
        onSettingsDisable.Raise(*this);
}

void SettingsInitializer::Describe(engine::Type<SettingsInitializer>& type)
{
    type.Field("_settings", &SettingsInitializer::_settings)
        .Field("_onSettingsDisable", &SettingsInitializer::_onSettingsDisable)
        .Operation("ShowSettings", &SettingsInitializer::ShowSettings);
}

void SettingsInitializer::Start()
{
    if (!_settings) {
        engine::Log::Warning("SettingsInitializer: the field _settings names no form, so no option is restored ({})",
                             Whereabouts());
        return;
    }
    _settings->onSettingsDisable.Add(this, &SettingsInitializer::OnSettingsDisable);
    _settings->LoadSettings();
}

void SettingsInitializer::OnDestroy()
{
    // The form may outlive this component, and its event must not call an object that is gone.
    if (_settings)
        _settings->onSettingsDisable.Remove(this, &SettingsInitializer::OnSettingsDisable);
}

void SettingsInitializer::ShowSettings(bool isOn)
{
    if (!_settings)
        return;
    SceneObject* parent = _settings->GetSceneObject().Parent();
    if (parent && parent->ActiveSelf() != isOn)
        parent->SetActive(isOn);
}

void SettingsInitializer::OnSettingsDisable(SettingForm&)
{
    _onSettingsDisable.Raise();
}

void SettingsWaitGamepad::Describe(engine::Type<SettingsWaitGamepad>& type)
{
    type.Operation("Cancel", &SettingsWaitGamepad::Cancel).Operation("Accept", &SettingsWaitGamepad::Accept);
}

void SettingsWaitGamepad::Cancel()
{
    Answer(false);
}

void SettingsWaitGamepad::Accept()
{
    Answer(true);
}

void SettingsWaitGamepad::OnEnable()
{
    _shown = false;
}

void SettingsWaitGamepad::Update()
{
    // The exchange returns the old flag and sets it. The first Update after enabling gets false
    // and ignores the key; from the second on, a newly pressed A counts.
    if (!std::exchange(_shown, true) || !engine::Input::GetKeyDown(engine::KeyCode::GamepadA))
        return;
    // A on one of the panel's own buttons is that button's press: "Keep what I have" must not also take the pad.
    const Ref<SceneObject> focused = engine::EventSystem::Selected();
    // The focus blocks the shortcut only if it is a selectable inside this panel. With no focus,
    // or focus elsewhere, A accepts.
    if (focused && focused->IsWithin(GetSceneObject()) && focused->GetComponent<engine::Selectable>())
        return;
    Accept();
}

void SettingsWaitGamepad::Answer(bool accept)
{
    // The panel answers once; a second press in the frame it closes is no new answer.
    if (!GetSceneObject().ActiveSelf())
        return;
    // The listener hears the answer while the panel is still active; hiding it afterwards makes
    // the test above reject further answers.
    changeEvent(accept);
    GetSceneObject().SetActive(false);
}

} // namespace Zelk
