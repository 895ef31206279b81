/*
 * Makes the rules' classes known to two registries and resets the rules' shared state. Prototypes,
 * settings and scene components go to the engine's type registry, while the entity classes go to
 * ClassCreator.
 */
#include "rules/RulesModule.h"

#include "engine/core/Type.h"
#include "foundation/entities/ClassCreator.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/crafting/CraftProto.h"
#include "rules/effects/EffectProto.h"
#include "rules/factions/Relationship.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/items/ActiveItem.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

// A thing in the world can need an entry in both registries: Door is registered as an entity here
// and DoorComponent as an engine type, and likewise Weapon and WeaponComponent. A new pair
// therefore needs two additions.
void RegisterRulesClasses()
{
    engine::Types::Register<EffectProto, RelationshipSettings, CraftProto>();
    engine::Types::Register<CharacterComponent, CharacterComponetStorage>();
    engine::Types::Register<ItemComponent, WeaponComponent, ConsumableComponent, ExplosiveComponent, ExplosiveLink>();
    engine::Types::Register<DoorComponent, ChestComponent, Openable, InteractiveComponent, FishingComponent,
                            DialogComponent>();
    ClassCreator::Register<Character, Item, Ammo, Weapon, Explosive, Consumable, SkinItem, Uniform, Gasmask, Memo,
                           ActiveItem, Geiger>();
    ClassCreator::Register<Door, Chest, Interactive>();
}

// Relationship settings are the one piece of state reset here; the registrations stay.
void ResetRules()
{
    RelationshipSettings::Reset();
}

} // namespace Zelk
