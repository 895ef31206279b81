#include "hud/inventory/InventoryDropZone.h"

namespace Zelk {

void InventoryDropZone::Drop(const Ref<InventorySlot>& slot)
{
    if (IsActiveAndEnabled())
        onDrop.Raise(slot);
}

} // namespace Zelk
