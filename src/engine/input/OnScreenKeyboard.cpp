#include "engine/input/OnScreenKeyboard.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputHost.h"

namespace engine {
namespace {

/// The window system does not tell the keyboard's size; this is what one takes of a screen held sideways.
constexpr float ShareOfScreenHeight = 0.55f;

} // namespace

void OnScreenKeyboard::Show()
{
    if (InputHost* host = InputHost::Current())
        host->SetKeyboardWanted(true);
}

void OnScreenKeyboard::Hide()
{
    if (InputHost* host = InputHost::Current())
        host->SetKeyboardWanted(false);
}

bool OnScreenKeyboard::Visible()
{
    const InputHost* host = InputHost::Current();
    return host && host->IsKeyboardOnScreen();
}

Rect OnScreenKeyboard::Area()
{
    if (!Visible())
        return {};
    return {0, 0, static_cast<float>(Screen::Width()), Screen::Height() * ShareOfScreenHeight};
}

bool OnScreenKeyboard::IsDone()
{
    return Visible() && Input::GetKeyDown(KeyCode::Return);
}

} // namespace engine
