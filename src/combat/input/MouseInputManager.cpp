/*
 * Switches the cursor between shown and hidden, and leaves it alone while the input type is
 * KeyMouse. Update decides from mouse activity when to switch, and SetCursorVisibility alone
 * applies the change to the engine's cursor and remembers it in `visible`.
 */
#include "combat/input/MouseInputManager.h"

#include "combat/input/InputManager.h"
#include "engine/app/Display.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace Zelk {

using engine::Input;

namespace {

bool AnyMouseButtonHeld()
{
    return Input::GetMouseButton(0) || Input::GetMouseButton(1);
}

} // namespace

void MouseInputManager::Update()
{
    if (InputManager::inputType == InputType::KeyMouse)
        return;
    const double now = engine::Time::Now();
    if (visible) {
        const Vector2 position = Input::MousePosition();
        const bool moved = position != lastPos;
        if (moved)
            lastPos = position;
        if (AnyMouseButtonHeld() || moved)
            lastActionTime = now;
        // Activity in this frame has just made the difference 0. After a last movement at 10.0
        // seconds, the cursor hides in the first frame later than 13.0.
        if (now - lastActionTime > HideAfterSeconds)
            SetCursorVisibility(false, false);
        return;
    }
    // Moving the mouse alone does not bring the cursor back: a pad player may nudge the table.
    if (AnyMouseButtonHeld()) {
        lastActionTime = now;
        // Without this, the distance travelled while hidden would count as a movement in the next
        // frame.
        lastPos = Input::MousePosition();
        SetCursorVisibility(true, false);
    }
}

void MouseInputManager::OnFocus()
{
    // Forced because `visible` already holds the wanted value, and the call would otherwise return
    // without touching the engine's cursor.
    if (InputManager::inputType != InputType::KeyMouse)
        SetCursorVisibility(visible, true);
}

void MouseInputManager::SetCursorVisibility(bool bVisible, bool force)
{
    if (visible == bVisible && !force)
        return;
    visible = bVisible;
    if (bVisible) {
        engine::Cursor::SetVisible(true);
        engine::Cursor::SetLockMode(engine::Display::IsFullScreen() ? engine::CursorLockMode::Confined
                                                                    : engine::CursorLockMode::None);
        return;
    }
    engine::Cursor::SetLockMode(engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(false);
}

} // namespace Zelk
