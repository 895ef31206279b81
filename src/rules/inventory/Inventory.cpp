#include "rules/inventory/Inventory.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void Inventory::Invalidate()
{
    NotBuiltYet("Inventory::Invalidate");
}

void Inventory::Serialize(Json&) const
{
    NotBuiltYet("Inventory::Serialize");
}

void Inventory::Deserialize(const Json&)
{
    NotBuiltYet("Inventory::Deserialize");
}

} // namespace Zelk
