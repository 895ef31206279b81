#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk::UI {

/// Marks the one grid cell that the player points at, with its action-point cost above it.
class CellMarker : public engine::Component {
public:
    /// Forgets the marked cell and hides the marker.
    void Clear();
};

} // namespace Zelk::UI
