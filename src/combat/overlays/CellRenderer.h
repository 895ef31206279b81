#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Shades the cells that the active character can still reach in the player's battle turn.
class CellRenderer : public engine::Component {
public:
    /// The reachable cells are worked out again the next time they are shown.
    void MarkAsDirty();
};

} // namespace Zelk
