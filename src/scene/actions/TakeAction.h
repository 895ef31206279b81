#pragma once

#include "rules/items/ItemComponents.h"
#include "scene/actions/CharacterAction.h"

namespace Zelk {

/// Walks onto the item's cell and picks it up.
class ItemComponent::TakeAction : public CharacterAction {
public:
    explicit TakeAction(ItemComponent& item) : target(&item) { _activationRange = 0; }

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<ItemComponent> target;
};

} // namespace Zelk
