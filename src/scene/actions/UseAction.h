#pragma once

#include "rules/interactive/InteractiveComponent.h"
#include "scene/actions/CharacterAction.h"

namespace Zelk {

/// Walks to the interactive object and runs its interaction.
class InteractiveComponent::UseAction : public CharacterAction {
public:
    explicit UseAction(InteractiveComponent& interactive) : target(&interactive) {}

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<InteractiveComponent> target;
};

} // namespace Zelk
