#pragma once

#include "foundation/entities/Entity.h"
#include "rules/stats/Modifiers.h"

namespace Zelk {

/// A thing that can be carried.
class Item : public Entity, public IModifierCollectible {
public:
    /// Every modifier of the prototype, adding up.
    void CollectModifiers(Modifiers& modifiers) override;
    /// Each modifier of the prototype takes the place of a smaller amount of its kind.
    void CollectModifiersNoStack(Modifiers& modifiers);
};

} // namespace Zelk
