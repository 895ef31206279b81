/*
 * Checks the static input manager: which keys an action answers to, how bindings survive in
 * Preferences, how gamepad layouts and axes are read, and when the mouse cursor hides. Both the
 * manager and Preferences outlive a single test, so the fixture clears them before each one. Tests
 * of storage change bindings, call Restart and read back what was kept. Tests of live input push
 * engine events and run frames before they ask the manager.
 */
#include "combat/input/InputManager.h"

#include "combat/input/MouseInputManager.h"
#include "engine/core/Preferences.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "frontend/gamepad/GamepadLayout.h"
#include "support/GameTest.h"

using namespace Zelk;
using engine::Input;
using engine::KeyCode;
using engine::Preferences;
using Bound = InputManager::Action;

namespace {

class InputManagerTest : public test::GameTest {
protected:
    void SetUp() override
    {
        // Init is left to the tests, so some of them work on a manager that has only been reset.
        Preferences::DeleteAll();
        InputManager::Reset();
    }

    /// What a new process would read.
    static void Restart()
    {
        // Preferences are left alone here, so whatever comes back after Init was either stored or
        // is a preset.
        InputManager::Reset();
        InputManager::Init();
    }

    void Press(KeyCode key, bool down)
    {
        Input::Push(engine::ButtonChanged{.key = key, .down = down});
        // A pushed event is seen only once a frame has run. Questions about a key going down or up
        // must be asked right after this, before further frames pass.
        RunFrames();
    }
};

TEST_F(InputManagerTest, ResetBindsThenARestartGivesThePresets)
{
    InputManager::SetCode(Bound::Inventory, KeyCode::F1);
    InputManager::SetAltCode(Bound::Map, KeyCode::F2);
    // Both changes are stored first, otherwise the restart would give the presets even if
    // ResetBinds left the stored values in place.
    InputManager::SaveCode(Bound::Inventory);
    InputManager::SaveCode(Bound::Map);
    InputManager::ResetBinds();
    Restart();
    EXPECT_EQ(InputManager::CurrentBinds(), InputManager::PresetBinds());
    EXPECT_EQ(InputManager::GetCode(Bound::Confirm), KeyCode::Return);
    EXPECT_EQ(InputManager::GetAltCode(Bound::Confirm), KeyCode::KeypadEnter);
}

TEST_F(InputManagerTest, AFreedOrClearedKeyStaysFreeAfterARestart)
{
    // LeftControl is the primary of SelectTarget; Confirm's alternate is cleared by hand.
    InputManager::SetAltCode(Bound::Inventory, KeyCode::LeftControl);
    // This takes the key out of every slot, including the Inventory slot set just above, so it is
    // assigned again afterwards. Freeing the key must come before assigning it, or the action
    // would lose it as well.
    InputManager::RemoveKeyCode(KeyCode::LeftControl);
    InputManager::SetAltCode(Bound::Inventory, KeyCode::LeftControl);
    InputManager::SaveCode(Bound::Inventory);
    // None is stored as a value of its own. A slot with no stored entry would get its preset back
    // at the restart, here KeypadEnter.
    InputManager::SetAltCode(Bound::Confirm, KeyCode::None);
    InputManager::SaveCode(Bound::Confirm);
    Restart();
    EXPECT_EQ(InputManager::GetCode(Bound::SelectTarget), KeyCode::None) << "the taken key does not come back";
    EXPECT_EQ(InputManager::GetAltCode(Bound::SelectTarget), KeyCode::RightControl);
    EXPECT_EQ(InputManager::GetAltCode(Bound::Inventory), KeyCode::LeftControl);
    EXPECT_EQ(InputManager::GetAltCode(Bound::Confirm), KeyCode::None) << "the cleared alternate does not come back";
    EXPECT_EQ(InputManager::GetCode(Bound::Confirm), KeyCode::Return);
}

TEST_F(InputManagerTest, RemovingAKeyFreesItFromBothSlotsOfEveryAction)
{
    // RightAlt is now in a primary slot, while Highlight's alternate must also be empty after the
    // removal, so both kinds of slot are searched.
    InputManager::SetCode(Bound::Map, KeyCode::RightAlt);
    InputManager::RemoveKeyCode(KeyCode::RightAlt);
    EXPECT_EQ(InputManager::GetCode(Bound::Map), KeyCode::None);
    EXPECT_EQ(InputManager::GetAltCode(Bound::Highlight), KeyCode::None);
    EXPECT_EQ(InputManager::GetCode(Bound::Highlight), KeyCode::LeftAlt);
    // The removal writes to Preferences itself, with no SaveCode call. A stored name is
    // "InputManager " and the action's name, followed by " Alt" for the alternate slot.
    EXPECT_EQ(Preferences::GetString("InputManager Map"), "None");
    EXPECT_EQ(Preferences::GetString("InputManager Highlight Alt"), "None");
}

TEST_F(InputManagerTest, AStoredNameThatIsNoKeyCostsOnlyItsOwnSlot)
{
    // One unknown name, one valid key and one virtual code. The unknown name falls back to the
    // preset W and gives one warning that names the entry; the virtual code is kept as the text it
    // is.
    Preferences::SetString("InputManager Camera_W", "Hyperspace");
    Preferences::SetString("InputManager Map", "F3");
    Preferences::SetString("InputManager Journal Vt", "joystick button 7");
    Restart();
    EXPECT_EQ(InputManager::GetCode(Bound::Camera_W), KeyCode::W);
    EXPECT_EQ(InputManager::GetCode(Bound::Map), KeyCode::F3);
    // The bindings are indexed by the number of the action.
    EXPECT_EQ(InputManager::CurrentBinds()[engine::ToInt(Bound::Journal)].virtualCode, "joystick button 7");
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("InputManager Init error"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("InputManager Camera_W"));
}

TEST_F(InputManagerTest, EachDeviceKindLoadsItsLayout)
{
    // Covers each input type, the keyboard's included, so a new type also needs a layout with ten
    // buttons.
    for (const InputType type : engine::EnumValues<InputType>()) {
        InputManager::SetInputType(type);
        const Shared<GamepadLayout>& layout = InputManager::GetGamepadLayout();
        ASSERT_TRUE(layout) << InputManager::LayoutName(type);
        EXPECT_EQ(layout->actionKeyCode.size(), 10u) << InputManager::LayoutName(type);
        EXPECT_EQ(layout->axisName.size(), std::size_t(InputManager::GamepadAxisCount));
    }
    // The type set last is the one stored, so this check and the one after the restart rely on
    // PS4_BT being the last value of the enum.
    EXPECT_EQ(Preferences::GetInt(InputManager::PrefInputType), engine::ToInt(InputType::PS4_BT));
    Restart();
    EXPECT_EQ(InputManager::inputType, InputType::PS4_BT);
}

TEST_F(InputManagerTest, ActionsHearTheirKeysAndTheirGamepadButton)
{
    InputManager::Init();
    Press(KeyCode::KeypadEnter, true);
    EXPECT_TRUE(InputManager::GetKeyDown(Bound::Confirm)) << "the alternate key";
    Press(KeyCode::KeypadEnter, false);
    // One button is heard in two ways, as the bound action Confirm and as the button A itself, but
    // not as Close.
    Press(KeyCode::GamepadA, true);
    EXPECT_TRUE(InputManager::GetKey(Bound::Confirm)) << "the keyboard's type still loads a layout for buttons";
    EXPECT_TRUE(InputManager::GetKeyDown(InputManager::GamepadAction::A));
    EXPECT_FALSE(InputManager::GetKey(Bound::Close));
    Press(KeyCode::GamepadA, false);
    EXPECT_TRUE(InputManager::GetKeyUp(InputManager::GamepadAction::A));
    EXPECT_FALSE(InputManager::GetKey(Bound::Confirm));
}

TEST_F(InputManagerTest, AxesReadOnlyWithAGamepadType)
{
    InputManager::Init();
    // The stick is moved while no gamepad type is set, and its value stays in the engine. Changing
    // the type below is enough to make it readable, without a second event.
    Input::Push(engine::AxisMoved{.axis = engine::InputAxis::LeftStickX, .value = 0.5f});
    RunFrames();
    EXPECT_EQ(InputManager::GetAxis(InputManager::GamepadAxis::LeftStickX), 0);
    EXPECT_FALSE(
        InputManager::HasMoveStick(InputManager::GamepadAxis::LeftStickX, InputManager::GamepadAxis::LeftStickY));
    InputManager::SetInputType(InputType::Xbox);
    const float raw = Input::GetAxis(engine::InputAxis::LeftStickX);
    // Without this the comparison below could pass as 0 equal to 0. The expected value is what the
    // engine reports, not the pushed 0.5.
    ASSERT_GT(raw, 0);
    EXPECT_FLOAT_EQ(InputManager::GetAxis(InputManager::GamepadAxis::LeftStickX), raw) << "the layout maps -1..1 as is";
    // Only the X axis has moved, so one axis of the pair is enough.
    EXPECT_TRUE(
        InputManager::HasMoveStick(InputManager::GamepadAxis::LeftStickX, InputManager::GamepadAxis::LeftStickY));
}

TEST_F(InputManagerTest, AHiddenCursorComesBackOnAClickAndHidesAfterThreeIdleSeconds)
{
    InputManager::SetInputType(InputType::Xbox);
    MouseInputManager mouse;
    Input::Push(engine::MouseMoved{.position = {100, 100}});
    RunFrames();
    mouse.Update();
    EXPECT_FALSE(mouse.IsVisible()) << "moving alone does not show it";
    Press(KeyCode::MouseRight, true);
    mouse.Update();
    EXPECT_TRUE(mouse.IsVisible());
    EXPECT_TRUE(engine::Cursor::Visible());
    Press(KeyCode::MouseRight, false);
    // The limit of 200 turns makes a cursor that never hides fail the checks below instead of
    // looping forever. The button is released first, so that the idle time can run.
    for (int frame = 0; frame < 200 && mouse.IsVisible(); ++frame) {
        RunFrames();
        mouse.Update();
    }
    EXPECT_FALSE(mouse.IsVisible());
    EXPECT_FALSE(engine::Cursor::Visible());
    // Hiding the cursor also locks it.
    EXPECT_EQ(engine::Cursor::LockMode(), engine::CursorLockMode::Locked);
}

} // namespace
