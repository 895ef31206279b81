#pragma once

#include "rules/interactive/InteractiveComponent.h"
#include "scene/actions/CharacterAction.h"

namespace Zelk {

/// Walks to the fishing place and casts the rod.
class FishingComponent::FishAction : public CharacterAction {
public:
    explicit FishAction(FishingComponent& place) : target(&place) {}

    Ref<FishingComponent> target;
};

} // namespace Zelk
