#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <variant>

// What devices tell the engine. Positions are screen pixels from the bottom left.
namespace engine {

/// A key, a mouse button or a gamepad button. One that goes down while it is held is a key's own repetition.
struct ButtonChanged {
    KeyCode key = KeyCode::None;
    bool down = false;
};

struct TextTyped {
    std::string text;
};

struct MouseMoved {
    Vector2 position;
};

struct WheelTurned {
    /// Away from the user is positive y.
    Vector2 notches;
};

enum class FingerAction { Down, Move, Up };

struct FingerChanged {
    /// Any number that stays the same while the finger is down.
    std::int64_t finger = 0;
    FingerAction action = FingerAction::Down;
    Vector2 position;
};

struct AxisMoved {
    InputAxis axis = InputAxis::LeftStickX;
    float value = 0;
};

/// A gamepad was plugged in or pulled out.
struct GamepadsChanged {
    int count = 0;
};

/// Nothing stays held, as its release would go to another window.
struct FocusLost {};

using InputEvent = std::variant<ButtonChanged, TextTyped, MouseMoved, WheelTurned, FingerChanged, AxisMoved,
                                GamepadsChanged, FocusLost>;

} // namespace engine
