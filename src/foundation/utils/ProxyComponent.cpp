/*
 * Registers the link under the name "m_Link", so a layout can fill it.
 */
#include "foundation/utils/ProxyComponent.h"

#include "engine/core/Type.h"
#include "foundation/entities/EntityComponent.h"

namespace Zelk {

void ProxyComponent::Describe(engine::Type<ProxyComponent>& type)
{
    type.Field("m_Link", &ProxyComponent::m_Link);
}

} // namespace Zelk
