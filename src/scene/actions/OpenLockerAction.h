#pragma once

#include "rules/containers/DoorComponent.h"
#include "scene/actions/CharacterAction.h"

namespace Zelk {

/// Walks to the door and tries to swing it.
class DoorComponent::OpenLockerAction : public CharacterAction {
public:
    explicit OpenLockerAction(DoorComponent& door) : target(&door) { _activationRange = 0; }

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;
    /// Turns the owner the way the door's nearest use spot faces, or toward the door without one.
    void LookAt(CharacterComponent& owner) const;

    Ref<DoorComponent> target;
};

/// Walks to the chest and tries to loot it; its activation range is set when it is activated.
class ChestComponent::OpenLockerAction : public CharacterAction {
public:
    explicit OpenLockerAction(ChestComponent& chest) : target(&chest) {}

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<ChestComponent> target;
};

} // namespace Zelk
