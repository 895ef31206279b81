#pragma once

#include "engine/ui/EventData.h"

#include <optional>

namespace engine {

class Selectable;

/// Turns held arrow keys and sticks into single moves that repeat.
class MoveRepeater {
public:
    /// Asked once a frame.
    std::optional<MoveDirection> NextMove();

private:
    std::optional<MoveDirection> _held;
    double _nextTime = 0;
};

/// The nearest control that way which can be navigated to, shows, and is not covered.
Selectable* FindNearest(const Selectable& from, MoveDirection direction);

/// Whether something else takes the pointer's hits where the control is, as a dialog's backdrop does. A control in a
/// mask, which may be scrolled out of sight, counts as covered when the mask is.
bool IsCovered(const Selectable& control);

} // namespace engine
