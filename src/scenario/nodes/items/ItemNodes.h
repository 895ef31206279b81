#pragma once

#include "foundation/Prelude.h"
#include "scenario/runtime/NodeKeys.h"

namespace Zelk {

class Item;

/// The nodes that give, take, count and test items in inventories and on the ground, and close the item screens.
void RegisterItemNodes();
/// The nodes that dress mannequins and characters, switch and test what they hold and wear.
void RegisterEquipmentNodes();

/// The key "item" of a node: the record of an item, read once as the graph loads.
struct ItemKey {
    void Describe(NodeKeys& keys);

    /// Null when the key is absent or holds no item.
    Shared<Item> item;
};

} // namespace Zelk
