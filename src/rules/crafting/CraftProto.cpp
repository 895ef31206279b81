/*
 * Pairs each field of a recipe and of its ingredients with a string name in the engine's type
 * description; a field added to either struct stays out of that description until it is entered
 * here as well.
 */
#include "rules/crafting/CraftProto.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "rules/items/ItemProtos.h"

namespace Zelk {

void CraftProto::Ingredient::Describe(engine::Type<Ingredient>& type)
{
    type.Field("count", &Ingredient::count)
        .Field("variants", &Ingredient::variants)
        .Field("consumable", &Ingredient::consumable);
}

void CraftProto::Describe(engine::Type<CraftProto>& type)
{
    type.Field("result", &CraftProto::result)
        .Field("resultCount", &CraftProto::resultCount)
        .Field("difficult", &CraftProto::difficult)
        .Field("ingredients", &CraftProto::ingredients)
        .Field("dependencies", &CraftProto::dependencies)
        .Field("soundCreate", &CraftProto::soundCreate)
        .Field("soundFail", &CraftProto::soundFail);
}

} // namespace Zelk
