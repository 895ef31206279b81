#pragma once

#include "engine/core/Enum.h"

namespace engine {

// clang-format off
/// Keys, mouse buttons and gamepad buttons. Preferences store the names, so a member is never renamed.
/// A key that prints an ASCII character has that character's number.
NAMED_ENUM(KeyCode,
    None = 0, Backspace = 8, Tab = 9, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Quote = 39, Comma = 44, Minus, Period, Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumLock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    RightSystem, LeftSystem, PrintScreen, Menu,
    MouseLeft = 320, MouseRight, MouseMiddle,
    GamepadA = 330, GamepadB, GamepadX, GamepadY, GamepadBack, GamepadMenu, GamepadLeftStick, GamepadRightStick,
    GamepadLB, GamepadRB, GamepadUp, GamepadDown, GamepadLeft, GamepadRight);

/// Sticks and the pad run from -1 to 1, with right and up positive; triggers from 0 to 1.
/// `Horizontal` and `Vertical` move the UI's selection: they join the arrow keys, the left stick and the pad.
NAMED_ENUM(InputAxis,
    LeftStickX, LeftStickY, RightStickX, RightStickY, TriggerL, TriggerR, DPadX, DPadY, Horizontal, Vertical);
// clang-format on

inline constexpr int KeyCodeCount = ToInt(KeyCode::GamepadRight) + 1;
/// The first axes are the ones that a gamepad reports; the rest follow from them and from buttons.
inline constexpr int AnalogAxisCount = ToInt(InputAxis::TriggerR) + 1;

constexpr bool IsKeyboardKey(KeyCode key)
{
    return key > KeyCode::None && key < KeyCode::MouseLeft;
}

constexpr bool IsMouseButton(KeyCode key)
{
    return key >= KeyCode::MouseLeft && key <= KeyCode::MouseMiddle;
}

constexpr bool IsGamepadButton(KeyCode key)
{
    return key >= KeyCode::GamepadA && key <= KeyCode::GamepadRight;
}

} // namespace engine
