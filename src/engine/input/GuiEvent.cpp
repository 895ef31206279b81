/*
 * Turns the frame's button changes into GUI passes over the scene, one after another, and ends
 * with a repaint. Each pass shares its event through GuiEvent::Current.
 */
#include "engine/input/GuiEvent.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void RunPass(GuiEventType type, KeyCode key)
{
    GuiEvent::Current() = {type, key};
    Scene::RunGUIPass();
    GuiEvent::Current() = {};
}

} // namespace

GuiEvent& GuiEvent::Current()
{
    static GuiEvent current;
    return current;
}

void GuiEvent::RunPasses()
{
    // The changes are a view into Input's own list, so a pass must not update or reset Input. A
    // key that is neither a keyboard key nor a mouse button gets no pass.
    for (const auto [key, down] : Input::ButtonChanges()) {
        if (IsKeyboardKey(key))
            RunPass(down ? GuiEventType::KeyDown : GuiEventType::KeyUp, key);
        else if (IsMouseButton(key))
            RunPass(down ? GuiEventType::MouseDown : GuiEventType::MouseUp, key);
    }
    RunPass(GuiEventType::Repaint, KeyCode::None);
}

} // namespace engine
