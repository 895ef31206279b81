/*
 * Names the material's friction and bounciness as fields for the engine's type description.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/core/Type.h"

namespace engine {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type)
{
    type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

} // namespace engine
