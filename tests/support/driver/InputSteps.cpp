/*
 * Turns the input lines of a script into calls on the driver. A step function takes its arguments
 * from the Words in the order in which they are written, and then acts on the script's Driver. The
 * table at the end ties the name of a step to its function, and InputSteps hands that table out.
 * Keys and gamepad buttons share one path, ChangeKeys, and differ in the prefix put before the
 * name. A name or word that fits nothing ends the step with a StepFailure.
 */
#include "support/driver/Steps.h"

#include "engine/core/Text.h"
#include "support/driver/Driver.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Words.h"

#include <ranges>
#include <vector>

namespace Zelk::test {

using namespace engine;

namespace {

constexpr float HoldSeconds = 0.8f;
constexpr float DragSeconds = 0.3f;

KeyCode KeyNamed(std::string_view name)
{
    const auto key = ParseEnum<KeyCode>(name, true);
    // A text that parses to a defined key still fails when its length differs from that of the
    // key's name.
    if (!key || !IsDefined(*key) || EnumName(*key).size() != name.size())
        throw StepFailure("No key is named {}; see engine/input/KeyCode.h", name);
    return *key;
}

/// "A+B" presses and releases; with "down" or "up" after it, it does only that.
void ChangeKeys(Driver& driver, std::string_view names, std::string_view prefix, Words& words)
{
    // All names are resolved before a key is touched, so a wrong name in "A+B" throws with nothing
    // pressed.
    std::vector<KeyCode> keys;
    for (const std::string& name : Text::Split(names, '+'))
        keys.push_back(KeyNamed(std::string(prefix) + name));

    // "up" is looked for only when "down" is absent. With neither word the keys go to PressKeys
    // together, so past the return a false `down` means "up".
    const bool down = words.Skip("down");
    if (!down && !words.Skip("up"))
        return driver.PressKeys(keys);
    for (const KeyCode key : keys)
        driver.SetKey(key, down);
}

void PointerStep(Script& script, Words& words)
{
    const bool mouse = words.Skip("mouse");
    if (!mouse && !words.Skip("finger"))
        throw StepFailure(R"(The pointer is "mouse" or "finger")");
    script.GetDriver().SetPointer(mouse ? Pointer::Mouse : Pointer::Finger);
}

void TapStep(Script& script, Words& words)
{
    script.GetDriver().Tap(words.Place());
}

void TapAtStep(Script& script, Words& words)
{
    script.GetDriver().Tap(words.Point());
}

void DoubleTapStep(Script& script, Words& words)
{
    const Vector2 place = words.Place();
    // The place is looked up once: the second tap goes to the same point even if the first moved
    // or covered the object.
    script.GetDriver().Tap(place);
    script.GetDriver().Tap(place);
}

void HoldStep(Script& script, Words& words)
{
    // The place is read in a statement of its own, because C++ does not fix the order in which the
    // arguments of a call are evaluated, and the number comes after the place.
    const Vector2 place = words.Place();
    script.GetDriver().Hold(place, words.NumberOr(HoldSeconds));
}

void DragStep(Script& script, Words& words)
{
    const Vector2 from = words.Place();
    const Vector2 to = words.Place();
    script.GetDriver().Drag(from, to, words.NumberOr(DragSeconds));
}

void RightDragStep(Script& script, Words& words)
{
    // The end is found once the button is down, as a person aims at the menu that the press opens.
    const Vector2 from = words.Place();
    // The lambda borrows `words`, so it may be called only while this step runs.
    script.GetDriver().RightDrag(from, [&words] {
        const Vector2 to = words.Place();
        return std::pair{to, words.NumberOr(DragSeconds)};
    });
}

void PressStep(Script& script, Words& words)
{
    script.GetDriver().Press(words.Place());
}

void MoveStep(Script& script, Words& words)
{
    const Vector2 place = words.Place();
    script.GetDriver().MoveTo(place, words.NumberOr(0));
}

void ReleaseStep(Script& script, Words&)
{
    script.GetDriver().Release();
}

void WheelStep(Script& script, Words& words)
{
    script.GetDriver().Wheel(words.Number("The number of notches"));
}

void PinchStep(Script& script, Words& words)
{
    const Vector2 place = words.Place();
    // A turn of 0 leaves the spread alone; TwistStep does the reverse with a factor of 1.
    script.GetDriver().TwoFingers(place, words.Number("The factor"), 0);
}

void TwistStep(Script& script, Words& words)
{
    const Vector2 place = words.Place();
    script.GetDriver().TwoFingers(place, 1, words.Number("The angle"));
}

void KeyStep(Script& script, Words& words)
{
    ChangeKeys(script.GetDriver(), words.Next("The key"), "", words);
}

void TypeStep(Script& script, Words& words)
{
    script.GetDriver().Type(words.Rest("The text"));
}

/// How long a press of `pad-until` is given to take effect before the next.
constexpr float PadUntilPause = 1;

/// Presses a gamepad button a second apart until an object is visible: "pad-until X DeathText" ends turn after turn,
/// and "pad-until A,A,X DeathText" presses the buttons in turn.
void PadUntilStep(Script& script, Words& words)
{
    const float limit = words.Limit(Driver::DefaultWaitSeconds);
    const std::string button = words.Next("The button");
    const std::string until = words.Rest("The name of the object to wait for");
    Driver& driver = script.GetDriver();
    std::vector<KeyCode> keys;
    for (const auto part : std::views::split(button, ','))
        keys.push_back(KeyNamed("Gamepad" + std::string(part.begin(), part.end())));
    const int pauseFrames = RoundToInt(PadUntilPause / Driver::FrameSeconds);
    std::size_t next = 0;
    for (int framesLeft = RoundToInt(limit / Driver::FrameSeconds); !IsVisible(until);) {
        if (framesLeft <= 0)
            throw StepFailure("Pressed {} for {} seconds in vain for a visible object named \"{}\"", button, limit,
                              until);
        // The index wraps around: "A,A,X" gives A, A, X and then A again.
        const KeyCode key = keys[next++ % keys.size()];
        driver.PressKeys(std::span(&key, 1));
        // A press is charged to the limit as two frames.
        framesLeft -= 2;
        // The pause ends as soon as the object shows. The limit is checked between presses and not
        // in here, so the last round may run past it.
        for (int frame = 0; frame < pauseFrames && !IsVisible(until); ++frame, --framesLeft)
            driver.Frames(1);
    }
}

void PadStep(Script& script, Words& words)
{
    const std::string name = words.Next("The button or axis");
    // Axes are tried first and need a value after the name. Anything else is taken as buttons, so
    // "A+B" becomes GamepadA and GamepadB.
    if (const auto axis = ParseEnum<InputAxis>(name, true); axis && IsDefined(*axis))
        script.GetDriver().SetAxis(*axis, words.Number("The axis's value"));
    else
        ChangeKeys(script.GetDriver(), name, "Gamepad", words);
}

} // namespace

std::span<const Step> InputSteps()
{
    // Static, because the returned span points into the table and outlives the call.
    static constexpr Step Steps[] = {
        {"pointer", PointerStep},
        {"tap", TapStep},
        {"tap-at", TapAtStep},
        {"double-tap", DoubleTapStep},
        {"hold", HoldStep},
        {"drag", DragStep},
        {"right-drag", RightDragStep},
        {"press", PressStep},
        {"move", MoveStep},
        {"release", ReleaseStep},
        {"wheel", WheelStep},
        {"pinch", PinchStep},
        {"twist", TwistStep},
        {"key", KeyStep},
        {"type", TypeStep},
        {"pad", PadStep},
        {"pad-until", PadUntilStep},
    };
    return Steps;
}

} // namespace Zelk::test
