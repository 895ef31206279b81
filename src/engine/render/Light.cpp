/*
 * Names the fields a light can be authored with and keeps the list of enabled lights, which each
 * light joins and leaves through its own slot.
 */
#include "engine/render/Light.h"

#include "engine/core/Type.h"

namespace engine {

void Light::Describe(Type<Light>& type)
{
    type.Extends<Component>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("renderMode", &Light::renderMode)
        .Field("cullingMask", &Light::cullingMask);
}

ActiveList<Light>& Light::Active()
{
    // Made at the first call, so it exists whatever the order of static initialisation.
    static ActiveList<Light> active;
    return active;
}

void Light::OnEnable()
{
    Active().Add(*this, _slot);
}

void Light::OnDisable()
{
    Active().Remove(_slot);
}

} // namespace engine
