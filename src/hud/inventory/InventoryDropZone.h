#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class InventorySlot;

/// A place on a screen where a dragged item cell can be dropped; what a drop does is its users' to say. The hub
/// gives a drop to the first zone under the pointer, so a zone that refuses drops still keeps them from those below.
class InventoryDropZone : public engine::Component {
public:
    static void Describe(engine::Type<InventoryDropZone>& type);

    /// Called with the dropped cell.
    Event<const Ref<InventorySlot>&> OnDrop;

    /// Only while drops are allowed and someone listens; a cell that holds no item is not passed on.
    void Drop(const Ref<InventorySlot>& slot);
    /// Allows or refuses drops. The component stays enabled, so the zone still takes the place it covers.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool DropsEnabled() const { return _enabled; }

private:
    bool _enabled = true;
};

} // namespace Zelk
