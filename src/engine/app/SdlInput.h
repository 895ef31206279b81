/*
 * Takes SDL events in through Handle and answers the engine's requests for clipboard, cursor and
 * keyboard through the InputHost overrides. The window is held by reference, so it must outlive
 * this object. Open gamepads and the cursor belong to it and are freed with it.
 */
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputHost.h"

#include <SDL.h>

#include <map>
#include <memory>

namespace engine {

class Window;

/// Feeds `Input` from a window's devices.
class SdlInput final : public InputHost {
public:
    explicit SdlInput(Window& window);
    ~SdlInput();

    /// Ignores events that are not input.
    void Handle(const SDL_Event& event);

    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void SetCursorState(bool visible, CursorLockMode lockMode) override;
    void SetCursorShape(const CursorShape& shape) override;
    void SetKeyboardWanted(bool wanted) override;
    bool IsKeyboardOnScreen() const override;

private:
    using Gamepad = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    void MoveMouse(int x, int y) const;
    void ChangeFinger(const SDL_TouchFingerEvent& event, FingerAction action) const;
    void AddGamepad(int deviceIndex);
    void RemoveGamepad(SDL_JoystickID id);

    Window& _window;
    // Keyed by SDL's instance id, which stays with a pad while it is connected, unlike the device
    // index that AddGamepad takes.
    std::map<SDL_JoystickID, Gamepad> _gamepads;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _cursor{nullptr, SDL_FreeCursor};
};

} // namespace engine
