/*
 * Translates SDL's numbers for keys, mouse buttons and gamepad buttons into the engine's key
 * codes. Three tables of runs share one search, LookUp. A keyboard key is tried by its printed
 * symbol first and by its place in the table second. What matches nothing comes out as
 * KeyCode::None.
 */
#include "engine/app/SdlKeys.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// `count` of SDL's numbers in a row that stand for as many key codes in a row.
struct KeyRun {
    int first;
    KeyCode key;
    int count = 1;
};

// A run works only where both enumerations count up in the same order. SDL puts 0 after 9, so each
// zero has a row of its own. The run of 5 from KP_DIVIDE covers divide, multiply, minus, plus and
// enter.
constexpr KeyRun KeysByPlace[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26},
    {SDL_SCANCODE_1, KeyCode::Digit1, 9},
    {SDL_SCANCODE_0, KeyCode::Digit0},
    {SDL_SCANCODE_F1, KeyCode::F1, 12},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1, 9},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide, 5},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::NumLock},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RGUI, KeyCode::RightSystem},
    {SDL_SCANCODE_LGUI, KeyCode::LeftSystem},
    {SDL_SCANCODE_PRINTSCREEN, KeyCode::PrintScreen},
    {SDL_SCANCODE_APPLICATION, KeyCode::Menu},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
};

// SDL counts left, middle, right, so each button has its own row. Side buttons give None.
constexpr KeyRun MouseButtons[] = {
    {SDL_BUTTON_LEFT, KeyCode::MouseLeft},
    {SDL_BUTTON_RIGHT, KeyCode::MouseRight},
    {SDL_BUTTON_MIDDLE, KeyCode::MouseMiddle},
};

// The first run is A, B, X, Y and Back. SDL's Guide button comes next and is left out, so the
// second run starts again at Start and ends with the right of the directional pad.
constexpr KeyRun GamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::GamepadA, 5},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::GamepadMenu, 9},
};

// The distance from the start of the run is carried over: SDL_SCANCODE_C is 2 past A, so it gives
// the code 2 past KeyCode::A.
KeyCode LookUp(std::span<const KeyRun> runs, int code)
{
    const auto run = std::ranges::find_if(
        runs, [code](const KeyRun& each) { return code >= each.first && code < each.first + each.count; });
    return run == runs.end() ? KeyCode::None : static_cast<KeyCode>(ToInt(run->key) + code - run->first);
}

} // namespace

KeyCode KeyFromSdl(const SDL_Keysym& key)
{
    // A key goes by what is printed on it. Other alphabets fall back on its place, so that their shortcuts work too.
    const auto printed = static_cast<KeyCode>(key.sym);
    // This relies on KeyCode sharing SDL's symbol values up to Delete. Keys without a character,
    // such as F1, have a high bit set in their symbol and so fall through to the table. Return,
    // Tab and Delete have no row there, so only this branch can name them.
    if (printed > KeyCode::None && printed <= KeyCode::Delete && IsDefined(printed))
        return printed;
    return LookUp(KeysByPlace, key.scancode);
}

KeyCode MouseButtonFromSdl(int button)
{
    return LookUp(MouseButtons, button);
}

KeyCode GamepadButtonFromSdl(int button)
{
    return LookUp(GamepadButtons, button);
}

} // namespace engine
