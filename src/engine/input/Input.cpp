/*
 * Turns queued events into the input state that a frame sees. Push only queues; Update clears what
 * lasts one frame and then applies events in order, through the Apply overload for their type,
 * until MustWait holds one back. Held keys, touches, the mouse position and the axes carry over
 * between frames, while presses, releases, deltas, button changes and key events start empty. All
 * of it lives in one state object that the getters read.
 */
#include "engine/input/Input.h"

#include "engine/core/Text.h"
#include "engine/input/TouchList.h"

#include <array>
#include <bitset>
#include <deque>
#include <vector>

namespace engine {
namespace {

/// A stick at rest is never quite at its centre.
constexpr float DeadZone = 0.2f;

using KeySet = std::bitset<KeyCodeCount>;

struct InputState {
    std::deque<InputEvent> queue;

    KeySet held;
    KeySet pressed;
    KeySet released;
    // Keeps the order of changes, which the sets cannot tell. A keyboard key that goes down and up
    // in one frame is in both pressed and released, and appears here twice.
    std::vector<ButtonChanged> buttonChanges;
    std::deque<KeyEvent> keyEvents;

    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    bool mousePresent = false;
    // Set by a mouse button event or a loss of focus; MustWait then holds back mouse moves and
    // mouse buttons until the next Update.
    bool mouseButtonChanged = false;

    TouchList touches;
    bool multiTouch = true;

    int gamepadCount = 0;
    std::array<float, AnalogAxisCount> axes{};
};

InputState state;

bool Contains(const KeySet& keys, KeyCode key)
{
    // Guards the index into the bitset. None and codes out of range read as not held, which is why
    // MouseKey and KeyNamed can answer None for bad input.
    return key > KeyCode::None && ToInt(key) < KeyCodeCount && keys[ToInt(key)];
}

KeyCode MouseKey(int button)
{
    const auto key = static_cast<KeyCode>(ToInt(KeyCode::MouseLeft) + button);
    return IsMouseButton(key) ? key : KeyCode::None;
}

KeyCode KeyNamed(std::string_view name)
{
    return ParseEnum<KeyCode>(name, true).value_or(KeyCode::None);
}

KeyEvent WithModifiers(KeyEvent event)
{
    // Reads the held keys, so it must run after SetHeld: the event for pressing LeftShift itself
    // then has shift set.
    event.shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    event.control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    event.alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    return event;
}

void SetHeld(KeyCode key, bool down)
{
    // Only real changes pass, so the repeats of a held key add nothing to pressed or
    // buttonChanges. The code below indexes without a check and relies on callers to pass a key in
    // range.
    if (Input::GetKey(key) == down)
        return;
    state.held[ToInt(key)] = down;
    (down ? state.pressed : state.released).set(ToInt(key));
    state.buttonChanges.push_back({key, down});
}

void ReleaseAll(bool (*isAffected)(KeyCode))
{
    for (int code = 1; code < KeyCodeCount; ++code) {
        if (const auto key = static_cast<KeyCode>(code); isAffected(key))
            SetHeld(key, false);
    }
}

void ApplyToTouches(const FingerChanged& change)
{
    // With multi-touch off, only a new finger is refused, and only while the list holds a touch.
    // Moves and releases still go through, so a touch that has begun can end.
    if (change.action != FingerAction::Down || state.multiTouch || Input::TouchCount() == 0)
        state.touches.Apply(change);
}

void Apply(const ButtonChanged& change)
{
    if (change.key <= KeyCode::None || ToInt(change.key) >= KeyCodeCount)
        return;
    // Must be read before SetHeld, which would make every press look like a repeat.
    const bool repeat = Input::GetKey(change.key);
    SetHeld(change.key, change.down);

    if (IsKeyboardKey(change.key) && change.down)
        state.keyEvents.push_back(WithModifiers({.key = change.key, .repeat = repeat}));
    if (IsMouseButton(change.key)) {
        state.mousePresent = true;
        state.mouseButtonChanged = true;
    }
    // The left button also acts as a finger at the mouse position, so code that reads touches can
    // be driven by a mouse.
    if (change.key == KeyCode::MouseLeft)
        ApplyToTouches(
            {TouchList::MouseFinger, change.down ? FingerAction::Down : FingerAction::Up, state.mousePosition});
}

void Apply(const TextTyped& typed)
{
    // Each code point becomes a key event of its own with only the character filled in, queued in
    // order with the key presses.
    for (const char32_t character : Text::ToUtf32(typed.text))
        state.keyEvents.push_back({.character = character});
}

void Apply(const MouseMoved& move)
{
    // The difference must be taken before the position is overwritten. Moves add up: from (10, 10)
    // to (13, 10) and on to (15, 14), the delta becomes (5, 4).
    state.mouseDelta += move.position - state.mousePosition;
    state.mousePosition = move.position;
    state.mousePresent = true;
    ApplyToTouches({TouchList::MouseFinger, FingerAction::Move, move.position});
}

void Apply(const WheelTurned& turn)
{
    state.scrollDelta += turn.notches;
    state.mousePresent = true;
}

void Apply(const FingerChanged& change)
{
    ApplyToTouches(change);
    // The first finger also sets the mouse position, but adds nothing to mouseDelta. The mouse
    // counts as absent until one of its own events arrives.
    if (state.touches.IsFirst(change.finger)) {
        state.mousePosition = change.position;
        state.mousePresent = false;
    }
}

void Apply(const AxisMoved& move)
{
    // Rescaled so that the axis starts from 0 at the edge of the dead zone instead of jumping to
    // 0.2: a value of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5.
    if (ToInt(move.axis) < AnalogAxisCount)
        state.axes.at(ToInt(move.axis)) = Sign(move.value) * InverseLerp(DeadZone, 1, std::abs(move.value));
}

void Apply(const GamepadsChanged& change)
{
    // Button and axis state is not kept per gamepad, so when one leaves, everything is let go;
    // otherwise its buttons could stay held for good. Buttons held on a remaining gamepad are
    // released too.
    if (change.count < state.gamepadCount) {
        ReleaseAll(IsGamepadButton);
        state.axes = {};
    }
    state.gamepadCount = change.count;
}

void Apply(FocusLost)
{
    // Releases that happen while another window has the focus may never be reported, so all keys
    // are let go now.
    ReleaseAll([](KeyCode) { return true; });
    state.axes = {};
    state.touches.CancelAll();
    state.mouseButtonChanged = true;
}

/// A press or a release is the last thing that its pointer does in a frame, so that it is seen, and where it happened.
bool MustWait(const InputEvent& event)
{
    if (const auto* change = std::get_if<FingerChanged>(&event))
        return state.touches.HasJustChanged(change->finger);
    // A click queued as down and up is spread over two frames: Update applies the down, stops at
    // the up and applies it on its next call. Keyboard keys do not wait.
    if (const auto* change = std::get_if<ButtonChanged>(&event))
        return IsMouseButton(change->key) && state.mouseButtonChanged;
    return std::holds_alternative<MouseMoved>(event) && state.mouseButtonChanged;
}

void ForgetLastFrame()
{
    state.pressed.reset();
    state.released.reset();
    state.buttonChanges.clear();
    state.keyEvents.clear();
    state.mouseDelta = {};
    state.scrollDelta = {};
    state.mouseButtonChanged = false;
    state.touches.BeginFrame();
}

/// A key that went down and up within one frame still counts for that frame.
float KeyAxis(KeyCode negative, KeyCode positive)
{
    const auto value = [](KeyCode key) { return Input::GetKey(key) || Input::GetKeyDown(key) ? 1.0f : 0.0f; };
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return value(positive) - value(negative);
}

float JoinedAxis(KeyCode negative, KeyCode positive, InputAxis stick, InputAxis pad)
{
    // Right arrow plus a stick at 0.5 is cut from 1.5 to 1; left arrow with the same stick gives
    // -0.5.
    return Clamp(KeyAxis(negative, positive) + Input::GetAxis(stick) + Input::GetAxis(pad), -1, 1);
}

} // namespace

bool Input::GetKey(KeyCode key)
{
    return Contains(state.held, key);
}

bool Input::GetKeyDown(KeyCode key)
{
    return Contains(state.pressed, key);
}

bool Input::GetKeyUp(KeyCode key)
{
    return Contains(state.released, key);
}

bool Input::GetKey(std::string_view name)
{
    return GetKey(KeyNamed(name));
}

bool Input::GetKeyDown(std::string_view name)
{
    return GetKeyDown(KeyNamed(name));
}

bool Input::AnyKeyDown()
{
    return state.pressed.any();
}

std::optional<KeyEvent> Input::PopKeyEvent()
{
    if (state.keyEvents.empty())
        return std::nullopt;
    // Events that nobody has taken by the next Update are dropped there.
    const KeyEvent event = state.keyEvents.front();
    state.keyEvents.pop_front();
    return event;
}

bool Input::GetMouseButton(int button)
{
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button)
{
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button)
{
    return GetKeyUp(MouseKey(button));
}

Vector2 Input::MousePosition()
{
    return state.mousePosition;
}

Vector2 Input::MouseDelta()
{
    return state.mouseDelta;
}

Vector2 Input::MouseScrollDelta()
{
    return state.scrollDelta;
}

bool Input::MousePresent()
{
    return state.mousePresent;
}

std::span<const Touch> Input::Touches()
{
    return state.touches.Touches();
}

int Input::TouchCount()
{
    return static_cast<int>(Touches().size());
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    state.multiTouch = enabled;
}

bool Input::MultiTouchEnabled()
{
    return state.multiTouch;
}

int Input::GamepadCount()
{
    return state.gamepadCount;
}

float Input::GetAxis(InputAxis axis)
{
    switch (axis) {
    case InputAxis::DPadX:
        return KeyAxis(KeyCode::GamepadLeft, KeyCode::GamepadRight);
    case InputAxis::DPadY:
        return KeyAxis(KeyCode::GamepadDown, KeyCode::GamepadUp);
    case InputAxis::Horizontal:
        return JoinedAxis(KeyCode::LeftArrow, KeyCode::RightArrow, InputAxis::LeftStickX, InputAxis::DPadX);
    case InputAxis::Vertical:
        return JoinedAxis(KeyCode::DownArrow, KeyCode::UpArrow, InputAxis::LeftStickY, InputAxis::DPadY);
    default:
        // The remaining axes are stored values; at throws if the number lies outside the array.
        return state.axes.at(ToInt(axis));
    }
}

float Input::GetAxis(std::string_view name)
{
    const auto axis = ParseEnum<InputAxis>(name);
    // A name that does not parse, or gives an undefined value, yields 0 and never reaches that
    // throwing lookup.
    return axis && IsDefined(*axis) ? GetAxis(*axis) : 0;
}

bool Input::SubmitDown()
{
    return GetKeyDown(KeyCode::Return) || GetKeyDown(KeyCode::KeypadEnter) || GetKeyDown(KeyCode::GamepadA);
}

bool Input::CancelDown()
{
    return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::GamepadB);
}

void Input::Push(InputEvent event)
{
    state.queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents()
{
    return !state.queue.empty();
}

void Input::Update()
{
    ForgetLastFrame();
    // Stops at the first event that must wait instead of skipping it, so events keep their order.
    // ForgetLastFrame has to come first, as it clears the flag that held a mouse event back last
    // time.
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        std::visit([](const auto& event) { Apply(event); }, state.queue.front());
        state.queue.pop_front();
    }
}

std::span<const ButtonChanged> Input::ButtonChanges()
{
    return state.buttonChanges;
}

void Input::Reset()
{
    // Also drops events still in the queue and turns multi-touch back on.
    state = {};
}

} // namespace engine
