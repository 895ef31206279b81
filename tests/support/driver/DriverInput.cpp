/*
 * Turns a script's gestures, keys and typing into events on the input queue and runs the frames in
 * which the game reacts to them. Taps, holds and drags are built from Press, MoveTo and Release,
 * which share the pointer's last position and choose between mouse and finger events. Movements go
 * through Glide, which spreads them over frames.
 */
#include "support/driver/Driver.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/StepFailure.h"

#include <ranges>

namespace Zelk::test {

using namespace engine;

namespace {

constexpr std::int64_t FirstFinger = 0;
constexpr std::int64_t SecondFinger = 1;
constexpr float RestSeconds = 0.2f;
constexpr float TwoFingerSeconds = 0.3f;
/// How far each of two fingers starts from their middle, as a share of the screen's height.
constexpr float TwoFingerReach = 0.15f;

void RequireOnScreen(Vector2 point)
{
    if (!Rect::FromMinMax({}, Screen::Size()).Contains(point))
        throw StepFailure("The point lies outside the screen of {} x {}", Screen::Width(), Screen::Height());
}

} // namespace

void Driver::Press(Vector2 point)
{
    RequireOnScreen(point);
    if (_pointer == Pointer::Mouse) {
        // The mouse arrives a frame before its button goes down, so a mouse press takes two frames
        // where a finger's takes one.
        MoveTo(point);
        return SetKey(KeyCode::MouseLeft, true);
    }
    _position = point;
    Input::Push(FingerChanged{FirstFinger, FingerAction::Down, point});
    Frames(1);
}

void Driver::MoveTo(Vector2 point, float seconds)
{
    // The start is captured once, because the position changes with each step. From x = 100 to 300
    // in four frames it passes 150, 200 and 250; with no time given it jumps in one frame.
    Glide(seconds, [this, from = _position, point](float share) {
        _position = Lerp(from, point, share);
        if (_pointer == Pointer::Mouse)
            Input::Push(MouseMoved{_position});
        else
            Input::Push(FingerChanged{FirstFinger, FingerAction::Move, _position});
    });
}

void Driver::Release()
{
    if (_pointer == Pointer::Mouse)
        Input::Push(ButtonChanged{KeyCode::MouseLeft, false});
    else
        Input::Push(FingerChanged{FirstFinger, FingerAction::Up, _position});
    // The second frame starts whatever the release has made.
    Frames(2);
}

void Driver::Tap(Vector2 point)
{
    // One frame's length keeps the pointer down for one more frame between the press and the
    // release.
    Hold(point, FrameSeconds);
}

void Driver::Tap(std::string_view name)
{
    Tap(TapPoint(name));
}

void Driver::Hold(Vector2 point, float seconds)
{
    Press(point);
    Seconds(seconds);
    Release();
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds)
{
    Press(from);
    MoveTo(to, seconds);
    Seconds(RestSeconds);
    Release();
}

void Driver::Wheel(float notches)
{
    // The mouse is placed first, since a script that plays with a finger may not have moved it
    // there.
    Input::Push(MouseMoved{_position});
    Input::Push(WheelTurned{{0, notches}});
    Frames(2);
}

void Driver::RightDrag(Vector2 from, Vector2 to, float seconds)
{
    RightDrag(from, [=] { return std::pair{to, seconds}; });
}

void Driver::RightDrag(Vector2 from, const std::function<std::pair<Vector2, float>()>& then)
{
    RequireOnScreen(from);
    const Pointer before = std::exchange(_pointer, Pointer::Mouse);
    MoveTo(from);
    SetKey(KeyCode::MouseRight, true);
    // Together with the frame in SetKey this gives the game two frames to react to the press
    // before the end is asked for.
    Frames(1);
    const auto [to, seconds] = then();
    MoveTo(to, seconds);
    SetKey(KeyCode::MouseRight, false);
    _pointer = before;
}

void Driver::TwoFingers(Vector2 center, float spread, float degrees)
{
    // The fingers sit opposite each other about the center. On a screen 720 high each starts 108
    // pixels out; a spread of 2 takes them to 216, and one below 1 brings them together.
    const auto place = [=](FingerAction action, float share) {
        const float angle = glm::radians(degrees * share);
        const float reach = Screen::Height() * TwoFingerReach * Lerp(1.0f, spread, share);
        const Vector2 offset = Vector2(std::cos(angle), std::sin(angle)) * reach;
        Input::Push(FingerChanged{FirstFinger, action, center - offset});
        Input::Push(FingerChanged{SecondFinger, action, center + offset});
    };
    place(FingerAction::Down, 0);
    Frames(1);
    Glide(TwoFingerSeconds, [&place](float share) { place(FingerAction::Move, share); });
    Seconds(RestSeconds);
    place(FingerAction::Up, 1);
    Frames(2);
}

void Driver::SetKey(KeyCode key, bool down)
{
    // The gamepad's arrival must be queued ahead of its button.
    if (IsGamepadButton(key))
        PlugInGamepad();
    Input::Push(ButtonChanged{key, down});
    Frames(1);
}

void Driver::PressKeys(std::span<const KeyCode> keys)
{
    // Each key gets a frame of its own while the earlier ones stay down, as a shortcut with a
    // modifier needs.
    for (const KeyCode key : keys)
        SetKey(key, true);
    for (const KeyCode key : std::views::reverse(keys))
        SetKey(key, false);
}

void Driver::Type(std::string text)
{
    // Kept for AfterStep's check of the texts, and copied before the move below empties it.
    _typed.push_back(text);
    Input::Push(TextTyped{std::move(text)});
    Frames(1);
}

void Driver::SetAxis(InputAxis axis, float value)
{
    if (ToInt(axis) >= AnalogAxisCount)
        throw StepFailure("{} follows from buttons and cannot be set", EnumName(axis));
    PlugInGamepad();
    Input::Push(AxisMoved{axis, value});
    Frames(1);
}

void Driver::PlugInGamepad()
{
    if (Input::GamepadCount() == 0)
        Input::Push(GamepadsChanged{1});
}

void Driver::Glide(float seconds, const std::function<void(float)>& step)
{
    // At least one step runs, and the last share is exactly 1, so a movement ends on its target:
    // four frames give 0.25, 0.5, 0.75 and 1.
    const int frames = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        step(static_cast<float>(frame) / frames);
        Frames(1);
    }
}

} // namespace Zelk::test
