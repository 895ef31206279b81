/*
 * Each body passes its own qualified name to NotBuiltYet and leaves its parameters unnamed, so no
 * modifier is added and no argument is read here.
 */
#include "foundation/NotBuiltYet.h"
#include "rules/items/ActiveItem.h"
#include "rules/items/Uniform.h"

namespace Zelk {

void Item::CollectModifiers(Modifiers&)
{
    NotBuiltYet("Item::CollectModifiers");
}

void Item::CollectModifiersNoStack(Modifiers&)
{
    NotBuiltYet("Item::CollectModifiersNoStack");
}

void Uniform::CollectModifiersByRule(Modifiers&, const Character&)
{
    NotBuiltYet("Uniform::CollectModifiersByRule");
}

void ActiveItem::UpdateActive(float)
{
    NotBuiltYet("ActiveItem::UpdateActive");
}

} // namespace Zelk
