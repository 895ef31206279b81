#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// What a text field works through: either a key that went down or repeated, or a typed character.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    char32_t character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool repeat = false;
};

/// The state of all input devices, which stays the same for a whole frame.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// By the key's name in any letter case; false for an unknown name.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool AnyKeyDown();

    /// Takes the next of this frame's key events.
    static std::optional<KeyEvent> PopKeyEvent();

    /// 0 is left, 1 right and 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Screen pixels from the bottom left. It also follows the first finger.
    static Vector2 MousePosition();
    static Vector2 MouseDelta();
    /// In notches; away from the user is positive y.
    static Vector2 MouseScrollDelta();
    /// Whether there is a mouse pointer that can hover: the mouse has been used, and no finger since.
    static bool MousePresent();

    /// In the order they began. The left mouse button is a touch too.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// While it is off, a finger that comes down beside another is ignored.
    static void SetMultiTouchEnabled(bool enabled);
    static bool MultiTouchEnabled();

    /// All gamepads act as one.
    static int GamepadCount();
    static float GetAxis(InputAxis axis);
    /// By the axis's name; 0 for an unknown name.
    static float GetAxis(std::string_view name);

    /// The keys and buttons that press, and that leave, the UI's selection.
    static bool SubmitDown();
    static bool CancelDown();

    /// The one way in, for devices and tests alike. The event shows from the next frame on.
    static void Push(InputEvent event);
    static bool HasQueuedEvents();

    /// Starts a frame. Events are taken in order up to one that would hide a pointer's press or release from this
    /// frame; the rest wait for the next.
    static void Update();
    /// This frame's presses and releases, in order.
    static std::span<const ButtonChanged> ButtonChanges();

    static void Reset();
};

} // namespace engine
