#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The world map's dialog of random encounters.
class Encounter : public engine::Component {
public:
    /// Picks an available encounter and shows it; false, showing nothing, when none is available.
    bool Show();
    /// Starts the camping encounter on a random camping level.
    void Camping();
};

} // namespace Zelk
