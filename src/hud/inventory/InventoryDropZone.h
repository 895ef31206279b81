#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class InventorySlot;

/// A place on a screen where a dragged item cell can be dropped; what a drop does is its users' to say.
class InventoryDropZone : public engine::Component {
public:
    static void Describe(engine::Type<InventoryDropZone>&) {}

    /// Called with the dropped cell.
    Event<const Ref<InventorySlot>&> onDrop;

    /// Only while the zone is enabled.
    void Drop(const Ref<InventorySlot>& slot);
};

} // namespace Zelk
