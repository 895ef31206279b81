#include "foundation/FoundationModule.h"

#include "engine/core/Type.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"

namespace Zelk {

void RegisterFoundationClasses()
{
    engine::Types::Register<EntityComponent>();
    ClassCreator::Register<Entity, Behavior>();
}

void ResetFoundation()
{
    GlobalEvents::Reset();
    Localization::Reset();
    ResetPrototypes();
    ResourceManager::ReleaseAllAddressables(ResourceManager::AddressableKind::Dynamic);
    ResourceManager::Reset();
}

} // namespace Zelk
