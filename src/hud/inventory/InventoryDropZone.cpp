#include "hud/inventory/InventoryDropZone.h"

#include "engine/core/Type.h"
#include "hud/items/InventorySlot.h"

namespace Zelk {

void InventoryDropZone::Describe(engine::Type<InventoryDropZone>& type)
{
    type.Field("_enabled", &InventoryDropZone::_enabled).Operation("SetEnabled", &InventoryDropZone::SetEnabled);
}

void InventoryDropZone::Drop(const Ref<InventorySlot>& slot)
{
    // A cell whose item was taken away during its drag is still handed back by the hub, with nothing to drop.
    if (!_enabled || OnDrop.Empty() || (slot && !slot->HasItem()))
        return;
    OnDrop.Raise(slot);
}

} // namespace Zelk
