#pragma once

#include "rules/interactive/InteractiveComponent.h"
#include "scene/actions/CharacterAction.h"

namespace Zelk {

/// Walks to the interactive object and runs its interaction.
class InteractiveComponent::UseAction : public CharacterAction {
public:
    explicit UseAction(InteractiveComponent& interactive) : target(&interactive) {}

    Ref<InteractiveComponent> target;
};

} // namespace Zelk
