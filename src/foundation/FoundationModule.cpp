/*
 * Registers the foundation's classes and, in a separate call, resets its global state. Components
 * and data assets go to the engine's type registry, while entities go to `ClassCreator`, which
 * makes them by name.
 */
#include "foundation/FoundationModule.h"

#include "engine/core/Type.h"
#include "foundation/assets/DataAssets.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/utils/InstantiateTemplate.h"
#include "foundation/utils/ProxyComponent.h"
#include "foundation/utils/SceneObjectLifeCycleObservable.h"
#include "foundation/utils/TemplateProxy.h"

namespace Zelk {

void RegisterFoundationClasses()
{
    engine::Types::Register<EntityComponent, ProxyComponent, TemplateProxy, InstantiateTemplate, LocalizedText,
                            Utils::SceneObjectLifeCycleObservable>();
    engine::Types::Register<AudioSourceSettings, AnimationOverrideList, MeshAsset, MeshTerrain>();
    // This registry stands apart from the engine's: for a class that is missing from it,
    // `ClassCreator::Create` answers null and `NameOf` throws.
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
