/*
 * Describes the settings and decides whether two layers collide.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Type.h"

#include <algorithm>

namespace engine {

void PhysicsSettings::Describe(Type<PhysicsSettings>& type)
{
    type.Field("gravity", &PhysicsSettings::gravity).Field("passThrough", &PhysicsSettings::passThrough);
}

bool PhysicsSettings::LayersCollide(int first, int second) const
{
    // Both orders are tried, so a pair of layers 3 and 5 parts them whichever is named first. An
    // empty list lets all collide.
    return std::ranges::none_of(passThrough, [&](const std::array<LayerMask, 2>& sides) {
        return (sides[0].Contains(first) && sides[1].Contains(second)) ||
               (sides[0].Contains(second) && sides[1].Contains(first));
    });
}

} // namespace engine
