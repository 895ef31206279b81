/*
 * Turns SDL's events into the engine's input events, and carries the engine's wishes for the
 * clipboard, cursor and on-screen keyboard back to SDL. `Handle` is the way in: it pushes an event
 * itself or through a helper, and ignores types it does not list. Positions leave here in the
 * window's pixels with y growing upwards, whereas SDL's grows downwards. Opened gamepads are held
 * by instance id until they are removed or this object ends.
 */
#include "engine/app/SdlInput.h"

#include "engine/app/SdlKeys.h"
#include "engine/app/Window.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// `MoveAxis` casts SDL's axis number straight to `InputAxis`, so both have to count alike.
static_assert(ToInt(InputAxis::TriggerR) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "The axes are in SDL's order");

void MoveAxis(const SDL_ControllerAxisEvent& event)
{
    // Axes that the engine has no name for are dropped before the cast below.
    if (event.axis >= AnalogAxisCount)
        return;
    const auto axis = static_cast<InputAxis>(event.axis);
    // SDL's stick axes grow downwards and the engine's upwards. A raw -16384 on a stick's y axis
    // thus becomes about 0.5, while triggers and x axes keep their sign.
    const bool growsDownwards = axis == InputAxis::LeftStickY || axis == InputAxis::RightStickY;
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    Input::Push(AxisMoved{axis, growsDownwards ? -value : value});
}

SDL_Cursor* MakeCursor(const Picture& picture, Vector2Int hotSpot)
{
    std::vector<Color32> topDown;
    // A picture's rows start at the bottom and a surface's at the top, so the last row is copied
    // first.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x)
            topDown.push_back(picture.At(x, y));
    }
    // The surface borrows the pixels and does not copy them, so `topDown` has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), picture.width, picture.height, 32,
                                                              picture.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
    // If the surface could not be made, SDL answers null here too, and `SetCursorShape` falls back
    // to the default cursor.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

SdlInput::SdlInput(Window& window) : _window(window)
{
    // The engine joins mouse and touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads cannot be used: {}", SDL_GetError());
}

SdlInput::~SdlInput()
{
    // Closed by hand, as the members would otherwise be destroyed after the subsystem that they
    // belong to has quit.
    _gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return Input::Push(ButtonChanged{KeyFromSdl(event.key.keysym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
        return Input::Push(TextTyped{event.text.text});
    case SDL_MOUSEMOTION:
        return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Moves the pointer first, so that the press counts at its own position even if no motion
        // was reported before it.
        MoveMouse(event.button.x, event.button.y);
        return Input::Push(ButtonChanged{MouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
    case SDL_MOUSEWHEEL:
        return Input::Push(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
        return ChangeFinger(event.tfinger, FingerAction::Down);
    case SDL_FINGERMOTION:
        return ChangeFinger(event.tfinger, FingerAction::Move);
    case SDL_FINGERUP:
        return ChangeFinger(event.tfinger, FingerAction::Up);
    case SDL_CONTROLLERDEVICEADDED:
        // SDL gives a device index when a gamepad is added but an instance id when one is removed,
        // so the two helpers take different numbers.
        return AddGamepad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return RemoveGamepad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return Input::Push(
            ButtonChanged{GamepadButtonFromSdl(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN});
    case SDL_CONTROLLERAXISMOTION:
        return MoveAxis(event.caxis);
    }
}

std::string SdlInput::ClipboardText() const
{
    // SDL hands over a copy of the text that has to be freed, which happens after the answer's
    // string is built.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlInput::SetClipboardText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void SdlInput::SetCursorState(bool visible, CursorLockMode lockMode)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    // Both the grab and the relative mode are set in each call, so that changing from one lock
    // mode to another undoes the former.
    SDL_SetWindowMouseGrab(_window.Handle(), lockMode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_SetRelativeMouseMode(lockMode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
}

void SdlInput::SetCursorShape(const CursorShape& shape)
{
    SDL_Cursor* cursor = shape.texture ? MakeCursor(shape.texture->ToPicture(), shape.hotSpot) : nullptr;
    // The new cursor is put in place before the next line lets go of the old one, so SDL is not
    // left showing a destroyed cursor.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    _cursor.reset(cursor);
}

void SdlInput::SetKeyboardWanted(bool wanted)
{
    // With real keys, typing is always on.
    if (!SDL_HasScreenKeyboardSupport())
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlInput::IsKeyboardOnScreen() const
{
    return SDL_IsScreenKeyboardShown(_window.Handle());
}

void SdlInput::MoveMouse(int x, int y) const
{
    // On a dense display, a window's points are larger than its pixels.
    Vector2Int points;
    SDL_GetWindowSize(_window.Handle(), &points.x, &points.y);
    const Vector2 scale = Vector2(_window.Size()) / Vector2(points);
    // In a window of 800 by 600 points and 1600 by 1200 pixels, the scale is 2. The point (10,
    // 599) in the lowest row becomes (20, 0), and (10, 0) in the top row becomes (20, 1198).
    Input::Push(MouseMoved{Vector2(x, points.y - 1 - y) * scale});
}

void SdlInput::ChangeFinger(const SDL_TouchFingerEvent& event, FingerAction action) const
{
    // A touchpad reports fingers too, which are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    // Finger positions run from 0 to 1 across the window. A finger a quarter of the way down a
    // window 1080 pixels high has a y of 0.75 * 1080 = 810.
    if (device != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && device != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        Input::Push(FingerChanged{event.fingerId, action, Vector2(event.x, 1 - event.y) * Vector2(_window.Size())});
}

void SdlInput::AddGamepad(int deviceIndex)
{
    Gamepad gamepad(SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose);
    if (!gamepad)
        return Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
    // Device indices shift as gamepads come and go, so the lasting instance id is the key. A
    // gamepad that is announced twice replaces its own entry and is counted once.
    _gamepads.insert_or_assign(SDL_JoystickGetDeviceInstanceID(deviceIndex), std::move(gamepad));
    Input::Push(GamepadsChanged{static_cast<int>(_gamepads.size())});
}

void SdlInput::RemoveGamepad(SDL_JoystickID id)
{
    // Erasing the entry closes the gamepad. An id that was never added changes nothing, and the
    // same count is pushed again.
    _gamepads.erase(id);
    Input::Push(GamepadsChanged{static_cast<int>(_gamepads.size())});
}

} // namespace engine
