#include "rules/RulesModule.h"

#include "engine/core/Type.h"
#include "foundation/entities/ClassCreator.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/effects/EffectProto.h"
#include "rules/factions/Relationship.h"
#include "rules/items/ActiveItem.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void RegisterRulesClasses()
{
    engine::Types::Register<EffectProto, RelationshipSettings>();
    engine::Types::Register<CharacterComponent, CharacterComponetStorage>();
    ClassCreator::Register<Character, Item, Uniform, ActiveItem, Weapon>();
}

void ResetRules()
{
    RelationshipSettings::Reset();
}

} // namespace Zelk
