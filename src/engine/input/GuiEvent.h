#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

enum class GuiEventType { KeyDown, KeyUp, MouseDown, MouseUp, Repaint, Used };

/// What the running GUI pass is about. A frame has one pass for each key or mouse button that went down or up, and
/// then one for `Repaint`.
struct GuiEvent {
    /// Outside a pass, an event that is used already.
    static GuiEvent& Current();
    /// Runs this frame's passes over the scene.
    static void RunPasses();

    /// Keeps the rest of this pass from acting on the event.
    void Use() { type = GuiEventType::Used; }

    GuiEventType type = GuiEventType::Used;
    KeyCode key = KeyCode::None;
};

} // namespace engine
