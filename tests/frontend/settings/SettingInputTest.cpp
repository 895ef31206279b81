/*
 * Tests the input page of the settings: key fields for two actions, the device list with its panel
 * that waits for a gamepad, the joystick toggle and the panel lifted above the on-screen keyboard.
 * Ending an edit binds a key in InputManager, which keeps a main and an alternate slot for each
 * action; a key taken from another slot is freed there. The restart test resets and reads the
 * stored bindings again, while the device tests check that a gamepad kind counts only once it is
 * accepted.
 */
#include "frontend/settings/SettingInput.h"

#include "combat/input/InputManager.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputHost.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "foundation/text/KeyNames.h"
#include "foundation/text/Localization.h"
#include "frontend/settings/SettingForm.h"
#include "game/services/GameSettings.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

namespace {

using engine::KeyCode;
using engine::Preferences;

/// The input page: the inventory's and the map's keys, the device kind with its waiting panel, and the joystick.
constexpr std::string_view InputPage = R"({
  "name": "Form", "active": false, "components": {"SettingForm": {}},
  "children": [
    {"name": "Keys", "children": [
      {"name": "Inventory", "components": {"SettingInput": {"inputAction": "Inventory",
        "inputFieldMain": "Main", "inputFieldAlt": "Alt"}}, "children": [
        {"name": "Main", "components": {"InputField": {"onEndEdit": {"target": "..", "call": "ApplyMain"}}}},
        {"name": "Alt", "components": {"InputField": {"onEndEdit": {"target": "..", "call": "ApplyAlt"}}}}]},
      {"name": "Map", "components": {"SettingInput": {"inputAction": "Map",
        "inputFieldMain": "Main", "inputFieldAlt": "Alt"}}, "children": [
        {"name": "Main", "components": {"InputField": {"onEndEdit": {"target": "..", "call": "ApplyMain"}}}},
        {"name": "Alt", "components": {"InputField": {"onEndEdit": {"target": "..", "call": "ApplyAlt"}}}}]}]},
    {"name": "Device", "components": {
      "Dropdown": {"onValueChanged": {"target": ".", "call": "Apply"}},
      "SettingInputType": {"xboxSelector": "Wait"}}, "children": [
      {"name": "Wait", "active": false, "components": {"SettingsWaitGamepad": {}}, "children": [
        {"name": "Keep", "components": {"Image": {}, "Button": {}}}]}]},
    {"name": "Joystick", "components": {
      "Toggle": {"onValueChanged": {"target": ".", "call": "Apply"}}, "SettingJoystick": {"_toggle": "."}}}
  ]
})";

// Opens the page for each test and gives access to its widgets. Tests compare three places that
// may differ for a while: the field's text, the binding in InputManager and the stored preference.
class SettingInputTest : public GameTest {
protected:
    SettingInputTest()
    {
        // One frame runs before the page is built. Showing the page fills the fields, so tests can
        // read the current keys from them straight away.
        RunFrames(1);
        form = Build(InputPage);
        form->SetActive(true);
    }

    engine::InputField& Field(std::string_view path) const
    {
        // Takes a path such as "Map/Alt" and not a bare name, because both actions have children
        // called "Main" and "Alt" and a search by name could not tell them apart.
        return *form->Find(std::string("Keys/") + std::string(path))->GetComponent<engine::InputField>();
    }

    /// Types a key's name into a field, as the player ends editing it.
    void Enter(std::string_view path, std::string_view text) const { Field(path).SetText(std::string(text)); }
    // Raises the event by hand with the text the field holds now. The layout sends it to ApplyMain
    // or ApplyAlt on the field's parent.
    void EndEditing(std::string_view path) const { Field(path).onEndEdit.Raise(Field(path).Text()); }
    void Bind(std::string_view path, std::string_view text) const
    {
        // The text has to be in place first, since the event passes on whatever the field
        // contains.
        Enter(path, text);
        EndEditing(path);
    }

    engine::Dropdown& Device() const { return *form->FindDescendant("Device")->GetComponent<engine::Dropdown>(); }

    Ref<SceneObject> form;
};

TEST_F(SettingInputTest, AKeyBoundHereIsTakenFromTheActionThatHadIt)
{
    const KeyCode mapKey = InputManager::GetCode(InputManager::Action::Map);
    // Without a key on the map there would be nothing to take, and the checks below would prove
    // little.
    ASSERT_NE(mapKey, KeyCode::None);
    const std::string name = engine::EnumName(mapKey);
    EXPECT_EQ(Field("Map/Main").Text(), name);

    // Crosses both action and slot: the map's main key goes to the inventory's alternate slot, so
    // the search for its former owner has to cover both.
    Bind("Inventory/Alt", name);
    EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::Inventory), mapKey);
    EXPECT_EQ(InputManager::GetCode(InputManager::Action::Map), KeyCode::None);
    EXPECT_EQ(Field("Map/Main").Text(), "") << "the other control shows it at once";
    // The form is still open here. A freed slot is stored as the word "None", not by removing its
    // key.
    EXPECT_EQ(Preferences::GetString("InputManager Map"), "None") << "and the freed slot is stored";
}

TEST_F(SettingInputTest, ClearingAFieldUnbindsOnlyThatSlot)
{
    const KeyCode inventoryMain = InputManager::GetCode(InputManager::Action::Inventory);
    const KeyCode mapMain = InputManager::GetCode(InputManager::Action::Map);
    // Binds a key first, so that there is something for the empty text to clear.
    Bind("Inventory/Alt", "F5");
    Bind("Inventory/Alt", "");
    EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::Inventory), KeyCode::None);
    EXPECT_EQ(InputManager::GetCode(InputManager::Action::Inventory), inventoryMain);
    // Empty text means None, and None must not be handled as a key to be taken away elsewhere: the
    // main slots of both actions keep theirs.
    EXPECT_EQ(InputManager::GetCode(InputManager::Action::Map), mapMain);
}

TEST_F(SettingInputTest, AClearedAlternateKeyStaysClearedAfterARestart)
{
    Bind("Inventory/Alt", "F5");
    // Closing stores F5, so that a cleared slot has an older stored value to overwrite. If
    // clearing wrote nothing, F5 would come back after the restart.
    form->SetActive(false);
    form->SetActive(true);
    Bind("Inventory/Alt", "");
    form->SetActive(false);

    // Stands in for a restart: bindings and preferences are both dropped from memory before Init
    // reads them again. Without the second reset the value might come from memory and not from the
    // file.
    InputManager::Reset();
    Preferences::Reset();
    InputManager::Init();
    EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::Inventory), KeyCode::None);
}

TEST_F(SettingInputTest, KeysShowTheirNamesInTheLanguageAndAShownNameBindsTheKeyAsStoredBefore)
{
    // The control column is only the expected display name, while the escape column is both typed
    // in and expected back. In French, typing "Échap" must bind Escape and show "Échap" again.
    const struct {
        const char* language;
        const char* control;
        const char* escape;
    } cases[] = {
        {"en", "Left Ctrl", "Esc"},  {"ru", "Левый Ctrl", "Esc"},    {"zh", "左 Ctrl", "Esc"},
        {"es", "Ctrl izda.", "Esc"}, {"fr", "Ctrl gauche", "Échap"},
    };
    SettingInput& inventory = *form->Find("Keys/Inventory")->GetComponent<SettingInput>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Localization::Setup(c.language, true);
        // One slot is bound by the stored name and the other by the name shown in the language, so
        // both kinds of input are covered in each round.
        Bind("Inventory/Main", "LeftControl");
        Bind("Inventory/Alt", c.escape);
        // Makes the control show its bindings again, which turns the typed "LeftControl" into the
        // name in the current language.
        inventory.Invalidate();
        EXPECT_EQ(Field("Inventory/Main").Text(), c.control);
        EXPECT_EQ(Field("Inventory/Alt").Text(), c.escape);
        EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::Inventory), KeyCode::Escape);
        inventory.Save();
        // The stored names are the same in every round, so preferences written under one language
        // can be read under another.
        EXPECT_EQ(Preferences::GetString("InputManager Inventory"), "LeftControl");
        EXPECT_EQ(Preferences::GetString("InputManager Inventory Alt"), "Escape");
    }
    EXPECT_EQ(KeyDisplayName(KeyCode::Q), "Q") << "a letter is itself";
    EXPECT_EQ(KeyDisplayName(KeyCode::LeftBracket), "[");
    EXPECT_EQ(KeyDisplayName(KeyCode::None), "");
}

TEST_F(SettingInputTest, OneKeyInBothSlotsOfAnActionStaysInTheSlotSetLast)
{
    // The second bind takes F6 out of the same action's main slot, just as it would from another
    // action. The field still reads "F6" afterwards, so the binding has to be read from
    // InputManager and not from the text.
    Bind("Inventory/Main", "F6");
    Bind("Inventory/Alt", "F6");
    EXPECT_EQ(InputManager::GetCode(InputManager::Action::Inventory), KeyCode::None);
    EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::Inventory), KeyCode::F6);
    EXPECT_EQ(Field("Inventory/Main").Text(), "F6") << "the control itself is not refreshed";
}

TEST_F(SettingInputTest, TextThatNamesNoKeyKeepsTheBindingAndIsLogged)
{
    const KeyCode before = InputManager::GetCode(InputManager::Action::Inventory);
    // A key's number, or its name with a space, is no key's name either.
    for (const std::string_view text : {"Banana", "27", "F5 ", "f5"}) {
        SCOPED_TRACE(text);
        // The lower-case "f5" is refused as well, so letter case matters.
        Bind("Inventory/Main", text);
        EXPECT_EQ(InputManager::GetCode(InputManager::Action::Inventory), before);
        // The refused text does not stay in the field; it goes back to the name of the key that is
        // still bound.
        EXPECT_EQ(Field("Inventory/Main").Text(), KeyDisplayName(before));
        // The message quotes the text exactly, which makes the trailing space of "F5 " visible.
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(fmt::format("\"{}\" names no key", text))));
    }
}

TEST_F(SettingInputTest, TheDeviceKindSwitchesAtOnceToKeysAndWaitsForAGamepad)
{
    // The test's scene is no main menu, where the list is read-only; the operations are what a layout binds to it.
    EXPECT_FALSE(Device().Interactable()) << "during play";
    ASSERT_EQ(Device().Options().size(), 5u);

    const Ref<SceneObject> wait = form->FindDescendant("Wait");
    // The list's positions are the numbers of InputType, so an enum value can be used as an index;
    // reordering either one alone would break this.
    Device().SetValue(engine::ToInt(InputType::PS4));
    EXPECT_TRUE(wait->ActiveSelf()) << "a gamepad kind waits for the panel";
    // Choosing a gamepad only opens the panel. The type in use stays keys and mouse until Accept
    // is called.
    EXPECT_EQ(InputManager::GetInputType(), InputType::KeyMouse);
    wait->GetComponent<SettingsWaitGamepad>()->Cancel();
    EXPECT_FALSE(wait->ActiveSelf());
    EXPECT_EQ(Device().Value(), engine::ToInt(InputType::KeyMouse)) << "cancelling puts the list back";

    Device().SetValue(engine::ToInt(InputType::Xbox));
    // Accepting puts the waiting kind into effect and stores it at once, without closing the form.
    wait->GetComponent<SettingsWaitGamepad>()->Accept();
    EXPECT_EQ(InputManager::GetInputType(), InputType::Xbox);
    EXPECT_EQ(Preferences::GetInt("InputType"), engine::ToInt(InputType::Xbox));

    Device().SetValue(engine::ToInt(InputType::KeyMouse));
    EXPECT_FALSE(wait->ActiveSelf());
    EXPECT_EQ(InputManager::GetInputType(), InputType::KeyMouse) << "keys and mouse need no panel";
}

TEST_F(SettingInputTest, TheGamepadsAAcceptsUnlessItPressesOneOfThePanelsButtons)
{
    const Ref<SceneObject> wait = form->FindDescendant("Wait");
    // Press and release get a frame each, so that the panel sees the button go down and come up
    // again before the next press.
    const auto pressA = [this] {
        engine::Input::Push(engine::ButtonChanged{KeyCode::GamepadA, true});
        RunFrames(1);
        engine::Input::Push(engine::ButtonChanged{KeyCode::GamepadA, false});
        RunFrames(1);
    };
    // The A that picks the gamepad in the list shows the panel, and is not yet its answer.
    engine::Input::Push(engine::ButtonChanged{KeyCode::GamepadA, true});
    // No frame runs between the push and this line, so the press is still waiting when the panel
    // opens and is handled on a frame in which the panel is already shown.
    Device().SetValue(engine::ToInt(InputType::PS4));
    RunFrames(1);
    engine::Input::Push(engine::ButtonChanged{KeyCode::GamepadA, false});
    RunFrames(1);
    EXPECT_TRUE(wait->ActiveSelf()) << "the press that opened the panel";
    EXPECT_EQ(InputManager::GetInputType(), InputType::KeyMouse);

    // "Keep" has a button but no action bound to it in this layout. The panel staying open
    // therefore shows that A was left to the button and did not accept.
    engine::EventSystem::SetSelected(wait->Find("Keep"));
    pressA();
    EXPECT_TRUE(wait->ActiveSelf()) << "A on \"Keep what I have\" is that button's";
    EXPECT_EQ(InputManager::GetInputType(), InputType::KeyMouse);

    // With nothing selected, A belongs to the panel and accepts PS4, the kind chosen before the
    // two presses that did not count.
    engine::EventSystem::SetSelected(nullptr);
    pressA();
    EXPECT_FALSE(wait->ActiveSelf());
    EXPECT_EQ(InputManager::GetInputType(), InputType::PS4);
}

TEST_F(SettingInputTest, TheJoystickIsStoredWhenItIsApplied)
{
    form->FindDescendant("Joystick")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_FALSE(GameSettings::Joystick);
    // The fallback -1 makes sure that the 0 was really written. The form's other toggles wait for
    // it to close; this one does not.
    EXPECT_EQ(Preferences::GetInt(GameSettings::ID_Joystick, -1), 0) << "before the form closes";
}

/// A device whose keyboard shows whenever a field wants it.
class SettingsKeyboardHost final : public engine::InputHost {
public:
    std::string ClipboardText() const override { return {}; }
    void SetClipboardText(const std::string&) override {}
    void SetCursorState(bool, engine::CursorLockMode) override {}
    void SetCursorShape(const engine::CursorShape&) override {}
    // Remembers the request and reports it back as the keyboard's state, so the keyboard counts as
    // shown from the moment it is wanted until it no longer is.
    void SetKeyboardWanted(bool wanted) override { shown = wanted; }
    bool IsKeyboardOnScreen() const override { return shown; }

    bool shown = false;
};

TEST_F(SettingInputTest, APanelUnderTheKeyboardIsLiftedOntoItAndPutBack)
{
    // Must exist before the keyboard is asked for; constructing it is all the test does with it.
    const SettingsKeyboardHost host;
    // The height fixes the figures below: the anchor at 0.35 of 600 is 210, and the pivot at 0
    // puts the panel's bottom edge right there.
    engine::Screen::SetSize(1000, 600);
    // The keyboard takes the lowest 330 pixels; the panel's bottom edge lies at 210, 120 pixels into it.
    const Ref<SceneObject> screen = Build(R"({"components": {"Canvas": {}, "CanvasScaler": {"mode": "Constant"}},
        "children": [{"name": "Panel", "components": {"RectTransform": {"anchor": [0.5, 0.35], "pivot": [0.5, 0],
            "size": [400, 200]}, "KeyboardScreenSlider": {}}}]})");
    const Ref<engine::RectTransform> panel = screen->FindDescendant("Panel")->GetComponent<engine::RectTransform>();
    RunFrames(1);
    engine::OnScreenKeyboard::Show();
    RunFrames(1);
    // 330 - 210 = 120, so the lifted panel rests exactly on the keyboard. The move takes effect in
    // the frame after Show, and likewise after Hide.
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(0, 120));
    engine::OnScreenKeyboard::Hide();
    RunFrames(1);
    // Back at its own place, not merely lower: the lift must not remain as an offset once the
    // keyboard is gone.
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(0, 0));
}

} // namespace
} // namespace Zelk::test
