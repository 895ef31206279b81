#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// A hazard area of a level that acts on the characters inside it.
class Zone : public engine::Component {
public:
    static void Describe(engine::Type<Zone>&) {}

    bool IsInsideZone(const CharacterComponent& character) const;
    /// How strongly it acts, from its value per second and its threshold.
    float CalcPower() const;
};

/// A zone that irradiates; a Geiger counter hears it.
class RadiationZone : public Zone {
public:
    /// Distances on the world map are this many times as far as they look.
    static constexpr float WORLD_MAP_DISTANCE_SCALE = 750;
};

} // namespace Zelk
