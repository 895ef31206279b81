/*
 * Tests single settings controls, each placed with its widget in a small form that starts closed.
 * A change of the widget calls Apply on the control, which for most options alters the live value
 * at once; closing the form then writes the preference, and opening it shows the value in effect.
 * The tests cover toggles, a volume slider, the language arrows and lists, including values that a
 * list does not offer.
 */
#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/settings/SettingControl.h"
#include "frontend/settings/SettingForm.h"
#include "frontend/settings/SettingLanguage.h"
#include "frontend/settings/SettingSound.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

namespace {

using engine::Preferences;

/// A closed form that holds one control of a class, on an object with the widget that the control reads.
class SettingControlsTest : public GameTest {
protected:
    // Returns the control and keeps the form in the fixture. The form is built inactive, so a test
    // can still set up the control's fields before opening it. The last format argument is the
    // text "{}", which becomes the control's empty JSON body; written into the format string it
    // would be taken for a placeholder.
    Ref<SceneObject> Form(std::string_view widget, std::string_view control)
    {
        form = Build(fmt::format(R"({{"name": "Form", "active": false, "components": {{"SettingForm": {{}}}},
            "children": [{{"name": "Control", "components": {{{}, "{}": {}}}}}]}})",
                                 widget, control, "{}"));
        return form->FindDescendant("Control");
    }

    // The target "." is the object itself, so the toggle's change reaches the setting control that
    // sits beside it.
    static constexpr std::string_view Toggle = R"("Toggle": {"onValueChanged": {"target": ".", "call": "Apply"}})";

    // Searches anew on each call, so it follows whichever form was built last.
    engine::Toggle& ItsToggle() const { return *form->FindDescendant("Control")->GetComponent<engine::Toggle>(); }

    // The form built last; another call of Form replaces it.
    Ref<SceneObject> form;
};

TEST_F(SettingControlsTest, EachOptionToggleShowsSetsAndStoresItsOwnOption)
{
    // The option is held by reference, so each row reads the live static value and not a copy from
    // when the table was built. The key must match the stored spelling letter by letter, and
    // preset is the value expected before anything is changed.
    const struct {
        std::string_view control;
        bool& option;
        std::string_view key;
        bool preset;
    } cases[] = {
        {"SettingBlood", GameSettings::Blood, "Setttings Blood", true},
        {"SettingBattleSnap", GameSettings::SnapCameraInBattle, "Snap Camera In Battle", true},
        {"SettingSnapCameraInDialog", GameSettings::SnapCameraInDialog, "Snap Camera In Dialog", true},
        {"SettingShowWhoopPopup", GameSettings::ShowWhoopPopup, "Snap Whoop Popup", true},
        {"SettingPlayerTab", GameSettings::PlayerTab, "Show Player Tab", true},
        {"SettingMovePointAnimation", GameSettings::MovePointAnimation, "Move Point Animation", true},
        {"SettingSelectionColorInvert", GameSettings::SelectionColorInvert, "Selection Color Invert", false},
        {"SettingClearLogOnLoad", GameSettings::ClearLogOnLoad, "Clear Log On Load", false},
        {"SettingRunInBackground", GameSettings::PauseInBackground, "Run in background", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.control);
        EXPECT_EQ(each.option, each.preset);
        Form(Toggle, each.control);
        form->SetActive(true);
        EXPECT_EQ(ItsToggle().IsOn(), each.preset);
        ItsToggle().SetIsOn(!each.preset);
        EXPECT_EQ(each.option, !each.preset) << "at once";
        form->SetActive(false);
        // The fallback -1 tells a missing key from a stored 0. A preset of true is flipped to
        // false by the toggle and so must be stored as 0.
        EXPECT_EQ(Preferences::GetInt(each.key, -1), each.preset ? 0 : 1);

        // What the next start reads.
        GameSettings::Reset();
        // The reset comes first, so that the flipped value can be credited to Init reading the
        // preference and not to what the toggle left in memory.
        GameSettings::Init();
        EXPECT_EQ(each.option, !each.preset);
        GameSettings::Reset();
    }
}

TEST_F(SettingControlsTest, PausingInTheBackgroundOnMeansTheGameDoesNotRunThere)
{
    // The toggle's sense is the opposite of the engine's flag: it sets PauseInBackground, so off
    // gives RunInBackground true and on gives false. Both are read after closing the form.
    Form(Toggle, "SettingRunInBackground");
    form->SetActive(true);
    ItsToggle().SetIsOn(false);
    form->SetActive(false);
    EXPECT_TRUE(engine::Application::RunInBackground());
    form->SetActive(true);
    ItsToggle().SetIsOn(true);
    form->SetActive(false);
    EXPECT_FALSE(engine::Application::RunInBackground());
}

TEST_F(SettingControlsTest, GrassBendingAndFilmsChangeOnlyWhenTheFormCloses)
{
    Form(Toggle, "SettingGrassBending");
    form->SetActive(true);
    ItsToggle().SetIsOn(false);
    // Unlike the options in the table above, this one keeps its old value while the form is open;
    // closing both applies and stores it.
    EXPECT_TRUE(GameSettings::GrassBending);
    form->SetActive(false);
    EXPECT_FALSE(GameSettings::GrassBending);
    EXPECT_EQ(Preferences::GetInt(GameSettings::ID_GrassBending, -1), 0);

    // This builds a second form, which takes the place of the grass one in the fixture.
    Form(Toggle, "SettingVideoClip");
    form->SetActive(true);
    ItsToggle().SetIsOn(false);
    EXPECT_TRUE(VideoPlayerSettings::VideoEnable());
    form->SetActive(false);
    EXPECT_FALSE(VideoPlayerSettings::VideoEnable());
    EXPECT_EQ(Preferences::GetInt("Setting_VideoClip", -1), 0);
}

TEST_F(SettingControlsTest, AVolumeSliderIsCubicInDecibelsAndComesBackFromItsPreference)
{
    RunFrames(1);
    const Shared<engine::AudioMixer> mixer = Game::WorldHUD()->GetAudioMixer();
    ASSERT_TRUE(mixer);
    const Ref<SceneObject> control =
        Form(R"("Slider": {"onValueChanged": {"target": ".", "call": "Apply"}})", "SettingSoundVolume");
    // Set before the form opens, because the name picks both the mixer parameter and the
    // preference key.
    control->GetComponent<SettingSoundVolume>()->paramName = "MusicVolume";
    engine::Slider& slider = *control->GetComponent<engine::Slider>();

    form->SetActive(true);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1) << "nothing set is 0 dB, the top";
    slider.SetNormalizedValue(0.5f);
    // The expected values fit -80 * (1 - x)^3: x = 0.5 gives -80 * 0.125 = -10 dB, x = 0 gives -80
    // and x = 1 gives 0.
    EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), -10, 1e-3);
    slider.SetNormalizedValue(0);
    EXPECT_FLOAT_EQ(*mixer->GetFloat("MusicVolume"), -80);
    form->SetActive(false);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MusicVolume"), -80);

    // Replaces the -80 just stored while the form is closed, so loading has to move both the
    // slider and the mixer. The curve is run backwards: -10 / -80 = 0.125, whose cube root is 0.5,
    // and 1 - 0.5 = 0.5.
    Preferences::SetFloat("MusicVolume", -10);
    form->GetComponent<SettingForm>()->LoadSettings();
    EXPECT_NEAR(slider.NormalizedValue(), 0.5f, 1e-4);
    EXPECT_NEAR(*mixer->GetFloat("MusicVolume"), -10, 1e-3) << "loading applies it";
}

TEST_F(SettingControlsTest, TheLanguageArrowsWrapOverTheFiveLanguages)
{
    const Ref<SceneObject> control = Form(R"("Label": {})", "SettingLanguage");
    SettingLanguage& language = *control->GetComponent<SettingLanguage>();
    form->SetActive(true);
    EXPECT_EQ(language.Shown(), "en");
    language.ChangeLanguageR();
    EXPECT_EQ(language.Shown(), "ru");
    // Two steps left from "ru" pass "en" and wrap to the end of the list, which is "fr".
    language.ChangeLanguageL();
    language.ChangeLanguageL();
    EXPECT_EQ(language.Shown(), "fr") << "left from English";
    language.ChangeLanguageR();
    EXPECT_EQ(language.Shown(), "en") << "right from French";
    EXPECT_EQ(Localization::Language(), "en") << "the arrows change nothing else";
    form->SetActive(false);

    Preferences::SetString(SettingLanguage::PrefKey, "de");
    // Opening the form again reads the preference anew, so the arrows' last position does not
    // matter.
    form->SetActive(true);
    EXPECT_EQ(language.Shown(), "en") << "a stored language off the list starts at English";
    form->SetActive(false);
}

TEST_F(SettingControlsTest, ANewLanguageRefreshesEveryTextThatIsLeftAndPassesOverOnesJustDestroyed)
{
    const Ref<SceneObject> texts = Build(R"({"name": "Texts", "children": [
        {"name": "Gone", "components": {"Label": {}, "LocalizedText": {"_locText": "settings.title"}}},
        {"name": "Kept", "components": {"Label": {}, "LocalizedText": {"_locText": "settings.title"}}}]})");
    RunFrames(1);
    // No frame runs between this and the refresh, so the refresh meets a text that has only just
    // been destroyed and must still reach the one after it.
    engine::Destroy(texts->FindDescendant("Gone"));
    Localization::Setup("zh", true);
    SettingLanguage::RefreshTexts();
    // The label is expected to change without being rebuilt or shown again.
    EXPECT_EQ(texts->FindDescendant("Kept")->GetComponent<engine::Label>()->Text(), "设置");
}

TEST_F(SettingControlsTest, AScreenSizeThatIsNotOfferedSelectsNoResolutionUntilOneIsChosen)
{
    // A size that the list does not offer, so there is no entry to select and the value is -1.
    engine::Screen::SetSize(1000, 700);
    const Ref<SceneObject> control =
        Form(R"("Dropdown": {"onValueChanged": {"target": ".", "call": "Apply"}})", "SettingResolution");
    form->SetActive(true);
    engine::Dropdown& list = *control->GetComponent<engine::Dropdown>();
    EXPECT_EQ(list.Value(), -1);
    // Called directly with nothing selected: -1 must not be used as an index into the resolutions.
    control->GetComponent<SettingControl>()->Apply();
    EXPECT_EQ(engine::Screen::Width(), 1000) << "no selection changes nothing";

    ASSERT_FALSE(list.Options().empty());
    EXPECT_EQ(list.Options().front(), "1280x720 (60 Hz)");
    // Choosing an entry goes through the dropdown's event to Apply, so the screen changes before
    // the form closes; closing stores width and height under separate keys.
    list.SetValue(0);
    EXPECT_EQ(engine::Screen::Width(), 1280);
    form->SetActive(false);
    EXPECT_EQ(Preferences::GetInt("Display Width"), 1280);
    EXPECT_EQ(Preferences::GetInt("Display Height"), 720);
}

TEST_F(SettingControlsTest, AValueInEffectThatAListDoesNotOfferChoosesNoneAndIsLogged)
{
    // Set before the form opens, since the list picks its entry from the value in effect at that
    // time.
    engine::Display::SetVSyncCount(7);
    const Ref<SceneObject> control =
        Form(R"("Dropdown": {"onValueChanged": {"target": ".", "call": "Apply"}})", "SettingVSync");
    form->SetActive(true);
    EXPECT_EQ(control->GetComponent<engine::Dropdown>()->Value(), -1);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("7, is none of the 3 choices")));
    // A valid choice still works after the unknown value: entry 1 stands for a count of 1.
    control->GetComponent<engine::Dropdown>()->SetValue(1);
    EXPECT_EQ(engine::Display::VSyncCount(), 1);
    form->SetActive(false);
    EXPECT_EQ(engine::Preferences::GetInt("VSync"), 1);
}

} // namespace
} // namespace Zelk::test
