#pragma once

#include "rules/items/Item.h"

namespace Zelk {

class Character;

/// Clothing for one of the wearable slots.
class Uniform : public Item {
public:
    /// What it gives the wearer, by its rules.
    void CollectModifiersByRule(Modifiers& modifiers, const Character& wearer);
};

} // namespace Zelk
