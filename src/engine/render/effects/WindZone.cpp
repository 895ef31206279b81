/*
 * Adds up the wind of the enabled zones, which join a shared list in OnEnable and leave it by
 * their slot in OnDisable.
 */
#include "engine/render/effects/WindZone.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float GaleSpeed = 10;

ActiveList<WindZone> zones;

} // namespace

void WindZone::Describe(Type<WindZone>& type)
{
    type.Extends<Component>().Field("windMain", &WindZone::windMain);
}

Vector3 WindZone::Velocity()
{
    Vector3 velocity(0);
    // Zones of 0.5 and 0.2 that face each other leave 3 units a second.
    zones.ForEach([&](const WindZone& zone) { velocity += zone.GetTransform().Forward() * zone.windMain * GaleSpeed; });
    return velocity;
}

void WindZone::OnEnable()
{
    zones.Add(*this, _slot);
}

void WindZone::OnDisable()
{
    zones.Remove(_slot);
}

} // namespace engine
