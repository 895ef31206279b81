#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Zelk {

/// Works an item screen's cells with a gamepad: the pad or the left stick moves the cursor from cell to cell, A makes
/// the move that the screen makes of the cell (to the offer, into the hands, back to the pack), X puts it on the
/// ground, except on the workbench, where X makes the recipe. While the screen shows, the UI's focus stays off the
/// screens beneath it.
class ConsoleSlotCursor : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleSlotCursor>& type);

    /// How far the stick is pushed before it counts as one step.
    static constexpr float StickStep = 0.5f;

protected:
    void Update() override;

private:
    /// The way the cursor goes in this frame: 0 left, 1 up, 2 right, 3 down.
    std::optional<int> Step();

    Vector2 _lastStick;
    /// A dialog over the screen had the gamepad in the last frame.
    bool _covered = false;
};

} // namespace Zelk
