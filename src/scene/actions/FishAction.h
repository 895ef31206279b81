#pragma once

#include "rules/interactive/InteractiveComponent.h"
#include "scene/actions/CharacterAction.h"

namespace Zelk {

/// Walks to the fishing place and casts the rod.
class FishingComponent::FishAction : public CharacterAction {
public:
    explicit FishAction(FishingComponent& place) : target(&place) {}

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<FishingComponent> target;
};

} // namespace Zelk
