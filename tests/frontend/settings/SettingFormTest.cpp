/*
 * Tests how a settings form, its controls and the initializer work together. Showing the window
 * opens the form and hiding it closes it: controls apply changes as they happen, and closing saves
 * the changed ones, flushes the preferences and tells the listeners. The initializer loads stored
 * options before the form is ever shown and passes its closing on to the layout.
 */
#include "frontend/settings/SettingForm.h"

#include "engine/app/Application.h"
#include "engine/core/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/settings/SettingControl.h"
#include "frontend/settings/SettingOptions.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/services/GameSettings.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using engine::Preferences;

/// A form in a window, with the blood toggle on its first page and the battle speed on a page that is not shown. The
/// initializer beside the form counts the closings through a button's click.
constexpr std::string_view SettingsWindow = R"({
  "name": "Settings",
  "components": {"SettingsInitializer": {"_settings": "Window/Form",
    "_onSettingsDisable": {"target": "Closed", "call": "SetIsOn", "with": true}}},
  "children": [
    {"name": "Window", "active": false, "children": [
      {"name": "Form", "components": {"SettingForm": {}}, "children": [
        {"name": "Blood", "components": {"Toggle": {"onValueChanged": {"target": ".", "call": "Apply"}}, "SettingBlood": {}}},
        {"name": "Later", "active": false, "children": [
          {"name": "Speed", "components": {
            "Slider": {"minValue": 0, "maxValue": 10, "onValueChanged": {"target": ".", "call": "Apply"}},
            "SettingBattleSpeed": {"_range": 1, "_minValue": 0, "_multiplier": 2}}}]}]}]},
    {"name": "Closed", "components": {"Toggle": {"isOn": false}}}
  ]
})";

// Builds the window closed. Tests act on the widgets, then compare the live options in
// GameSettings with what the preferences hold.
class SettingFormTest : public GameTest {
protected:
    SettingFormTest()
    {
        root = Build(SettingsWindow);
        window = root->FindDescendant("Window");
        form = window->FindDescendant("Form")->GetComponent<SettingForm>();
        // Counts closings through the form's own event, apart from the layout's event, which turns
        // on the "Closed" toggle. It is added before any test can open the window.
        form->onSettingsDisable.Add(this, [this](SettingForm&) { ++closings; });
    }

    engine::Toggle& Blood() const { return *window->FindDescendant("Blood")->GetComponent<engine::Toggle>(); }
    // The search also finds the slider on the "Later" page, although that page is inactive.
    engine::Slider& Speed() const { return *window->FindDescendant("Speed")->GetComponent<engine::Slider>(); }

    // The form's own object is active from the start, so showing or hiding its parent window is
    // enough to open or close it.
    void Open() const { window->SetActive(true); }
    void Close() const { window->SetActive(false); }

    Ref<SceneObject> root;
    Ref<SceneObject> window;
    Ref<SettingForm> form;
    int closings = 0;
};

TEST_F(SettingFormTest, ClosingUntouchedWritesNoOptionButFlushesAndTells)
{
    Open();
    // Not an option of the form; it only serves to show whether closing flushes preferences that
    // no control has touched.
    Preferences::SetInt("Unrelated", 7);
    Close();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Preferences::HasKey(GameSettings::ID_Blood));
    EXPECT_FALSE(Preferences::HasKey(GameSettings::ID_BattleSpeed));
    // Drops what is held in memory, so that the next read has to come from the file.
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("Unrelated"), 7) << "the preferences reached the file";
}

TEST_F(SettingFormTest, AChangeTakesEffectAtOnceAndIsStoredOnceWhenTheFormCloses)
{
    Open();
    EXPECT_TRUE(Blood().IsOn()) << "the control shows the live option";
    Blood().SetIsOn(false);
    EXPECT_FALSE(GameSettings::Blood) << "at once";
    EXPECT_FALSE(Preferences::HasKey(GameSettings::ID_Blood)) << "stored only on closing";
    Close();
    EXPECT_EQ(Preferences::GetInt(GameSettings::ID_Blood), 0);

    // With the key deleted, any write by the next close would show. This proves that the first
    // save cleared the mark of a change.
    Preferences::DeleteKey(GameSettings::ID_Blood);
    Open();
    Close();
    EXPECT_FALSE(Preferences::HasKey(GameSettings::ID_Blood)) << "a second close without changes saves nothing";
    EXPECT_EQ(closings, 2);
}

TEST_F(SettingFormTest, AnOptionChangedAndChangedBackIsStillSaved)
{
    Open();
    Blood().SetIsOn(false);
    // The value ends as it began, yet 1 is stored: what counts is that the control was changed,
    // not whether the result differs.
    Blood().SetIsOn(true);
    Close();
    EXPECT_EQ(Preferences::GetInt(GameSettings::ID_Blood), 1);
}

TEST_F(SettingFormTest, ControlsOnAHiddenPageAreSavedAndLoadedLikeTheOthers)
{
    // The speed's page has never been shown: its slider is moved by code, as a gamepad would.
    Open();
    // The layout's multiplier is 2, so a slider at 5 gives a speed of 5 / 2 = 2.5.
    Speed().SetValue(5);
    EXPECT_FLOAT_EQ(GameSettings::BattleSpeed, 2.5f);
    Close();
    EXPECT_FLOAT_EQ(Preferences::GetFloat(GameSettings::ID_BattleSpeed), 2.5f);

    // Alters the live value without the form's knowledge, so that only a load from the preference
    // can bring back 2.5. The window is closed at this point.
    GameSettings::BattleSpeed = 1;
    form->LoadSettings();
    EXPECT_FLOAT_EQ(GameSettings::BattleSpeed, 2.5f) << "loaded from a form that was never shown";
}

TEST_F(SettingFormTest, TheInitializerLoadsAtStartOpensTheFormAndPassesItsClosingOn)
{
    // Must be stored before the first frame, because the initializer loads when it starts.
    Preferences::SetFloat(GameSettings::ID_BattleSpeed, 3);
    RunFrames(1);
    EXPECT_FLOAT_EQ(GameSettings::BattleSpeed, 3) << "loaded before the form is ever opened";

    SettingsInitializer& initializer = *root->GetComponent<SettingsInitializer>();
    initializer.ShowSettings(true);
    EXPECT_TRUE(window->ActiveSelf());
    // The toggle is off in the layout. Hiding the window closes the form, the initializer hears of
    // it and its event calls SetIsOn with true, so the toggle records the whole chain.
    const engine::Toggle& told = *root->FindDescendant("Closed")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(told.IsOn());
    initializer.ShowSettings(false);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(told.IsOn()) << "the layout hears of the closing";
}

} // namespace
} // namespace Zelk::test
