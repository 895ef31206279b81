/*
 * Feeds real SDL events through SdlInput and checks what the static Input interface reports
 * afterwards. The fixture opens a hidden 200 by 100 window, and Poll moves queued SDL events into
 * the input object before it updates Input, so the state read by a check is that of the latest
 * Poll. A separate table test covers the translation of SDL keys to key codes.
 */
#include "engine/app/SdlInput.h"

#include "engine/app/SdlKeys.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SdlInputTest : public test::EngineTest {
protected:
    // The update comes after the queue is drained, so one call makes all waiting events part of
    // the same frame.
    void Poll()
    {
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.Handle(event);
        Input::Update();
    }

    Window window{{.width = 200, .height = 100, .hidden = true}};
    SdlInput input{window};
};

TEST_F(SdlInputTest, AGamepadWorksFromWhenItIsPluggedInUntilItIsPulledOut)
{
    // The hidden window has no focus, and without this hint SDL drops joystick events that arrive
    // in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Poll();
    // Gamepads attached to the machine are counted first, so the test also passes where some are
    // plugged in.
    const int realOnes = Input::GamepadCount();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Poll();
    ASSERT_EQ(Input::GamepadCount(), realOnes + 1);

    SDL_Joystick* gamepad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(gamepad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    SDL_JoystickSetVirtualButton(gamepad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // SDL's vertical stick axis grows downwards, so its minimum is a stick pushed fully up and is
    // expected as +1.
    SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    // 2000 out of 32767 is a deflection of about 0.06, small enough to be read as exactly 0.
    SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_RIGHTX, 2000);
    Poll();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::GamepadRB));
    EXPECT_EQ(Input::GetAxis("DPadX"), -1);
    EXPECT_EQ(Input::GetAxis(InputAxis::Vertical), 1);
    EXPECT_EQ(Input::GetAxis(InputAxis::RightStickX), 0) << "within the dead zone";

    SDL_JoystickDetachVirtual(device);
    Poll();
    EXPECT_EQ(Input::GamepadCount(), realOnes);
    EXPECT_FALSE(Input::GetKey(KeyCode::GamepadRB));
    EXPECT_EQ(Input::GetAxis(InputAxis::Vertical), 0);
}

TEST_F(SdlInputTest, PointersCountFromTheBottomLeft)
{
    input.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 0}});
    input.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 0.5f, .y = 0.75f}});
    Input::Update();

    ASSERT_EQ(Input::TouchCount(), 2);
    // SDL counts rows from the top: row 0 of 100 becomes 100 - 1 - 0 = 99. The pressed mouse
    // button is listed as a touch too.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(30, 99));
    // Finger positions are shares of the window: 0.5 * 200 = 100 across, and 0.75 * 100 = 75 from
    // the top, which is 25 from the bottom.
    EXPECT_EQ(Input::Touches()[1].position, Vector2(100, 25));
}

TEST(SdlKeysTest, AKeyGoesByItsPrintOrElseByItsPlace)
{
    // A printed Latin letter wins over the position, so the Q position printing "a" is A. The
    // Cyrillic letter and the ampersand have no key code of their own, so the scancode decides and
    // gives C and Digit1.
    const std::pair<SDL_Keysym, KeyCode> cases[] = {
        {{SDL_SCANCODE_Q, SDLK_a}, KeyCode::A},
        {{SDL_SCANCODE_C, U'с'}, KeyCode::C},
        {{SDL_SCANCODE_1, SDLK_AMPERSAND}, KeyCode::Digit1},
        {{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER}, KeyCode::KeypadEnter},
        {{SDL_SCANCODE_F9, SDLK_F9}, KeyCode::F9},
        {{SDL_SCANCODE_MUTE, SDLK_MUTE}, KeyCode::None},
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(KeyFromSdl(key), expected) << EnumName(expected);
}

} // namespace
} // namespace engine
