#pragma once

#include "rules/items/Item.h"

namespace Zelk {

/// An item that acts while it is held in a hand.
class ActiveItem : public Item {
public:
    /// Seconds of game time; the base does nothing.
    virtual void UpdateActive(float delta);
};

/// A radiation counter or a scanner: the display reads the held item's prototype.
class Geiger : public ActiveItem {};

} // namespace Zelk
