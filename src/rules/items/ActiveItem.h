#pragma once

#include "rules/items/Item.h"

namespace Zelk {

/// An item that acts while it is held in a hand.
class ActiveItem : public Item {
public:
    void UpdateActive(float delta);
};

} // namespace Zelk
