/*
 * Drives an on-screen joystick with simulated finger input and checks the direction it reports.
 * The first test follows one finger through press, drag, release and reset while a second finger
 * comes and goes. The second only builds a disabled joystick from a layout and reads its state
 * back.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/input/Input.h"
#include "support/driver/Driver.h"

namespace engine {
namespace {

constexpr Vector2 Middle{640, 360};

TEST(JoystickTest, FollowsItsOwnFingerUntilItIsLiftedOrReset)
{
    Zelk::test::Driver driver({.scene = ""});
    const auto joystick = driver.Engine()
                              .Build(R"({"components": {"Canvas": {}}, "children": [{"name": "Stick",
        "components": {"RectTransform": {"size": [200, 200]}, "HitArea": {}, "Joystick": {}}}]})")
                              ->GetComponentInChildren<Joystick>();
    driver.SetPointer(Zelk::test::Pointer::Finger);

    driver.Press(Middle + Vector2(5, 0));
    EXPECT_EQ(joystick->Direction(), Vector2()) << "within the dead zone";
    driver.MoveTo(Middle + Vector2(-300, 400));
    // The offset (-300, 400) is 500 long, far beyond the stick's reach, so only its direction
    // counts: -300/500 = -0.6 and 400/500 = 0.8.
    EXPECT_TRUE(Approximately(joystick->Direction(), Vector2(-0.6f, 0.8f)));

    // A second finger goes down and up on the stick; the first one must keep its 0.8.
    Input::Push(FingerChanged{7, FingerAction::Down, Middle + Vector2(50, 0)});
    Input::Push(FingerChanged{7, FingerAction::Up, Middle + Vector2(50, 0)});
    driver.Frames(2);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.8f);
    driver.Release();
    EXPECT_EQ(joystick->Direction(), Vector2());

    driver.Press(Middle + Vector2(50, 0));
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.5f);
    joystick->ResetInput();
    // The finger is still down here, yet after the reset its moves no longer steer.
    driver.MoveTo(Middle + Vector2(80, 0));
    EXPECT_EQ(joystick->Direction(), Vector2());
}

TEST(JoystickTest, LayoutsMaySwitchItOffAndCentreIt)
{
    Zelk::test::Driver driver({.scene = ""});
    const Ref<SceneObject> stick =
        driver.Engine().Build(R"({"components": {"Canvas": {}}, "children": [{"name": "Stick",
        "components": {"Joystick": {"enabled": false}, "Button": {"onClick": {"call": "ResetInput"}}}}]})");
    ASSERT_TRUE(stick);
    EXPECT_FALSE(stick->FindDescendant("Stick")->GetComponent<Joystick>()->Enabled());
}

} // namespace
} // namespace engine
