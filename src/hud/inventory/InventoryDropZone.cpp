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
    if (!_enabled || onDrop.Empty() || !slot || !slot->HasItem())
        return;
    onDrop.Raise(slot);
}

} // namespace Zelk
