#pragma once

#include "engine/scene/Component.h"

namespace Zelk {

/// The controller of the world-map level, through which the party travels between locations.
class WorldMapView : public engine::Component {
public:
    /// The next frame of travel outside a zone checks for an encounter.
    static void StartEncounter();
};

} // namespace Zelk
