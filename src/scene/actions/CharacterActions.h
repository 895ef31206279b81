#pragma once

#include "scene/actions/CharacterAction.h"
#include "scene/character/CharacterComponent.h"

#include <optional>

namespace Zelk {

class LockerComponent;
class Node;

/// An action whose target may move: the walk is planned again whenever the target changes cell, and the action gives up
/// when no cell near the target can be reached. Nothing happens in a battle.
class FollowingAction : public CharacterAction {
public:
    void Update() override;
    void Activate(CharacterComponent& owner) override;

protected:
    /// The end nodes from which the owner may reach the target; none means giving up.
    virtual std::vector<Node*> EndNodes(CharacterComponent& owner) const = 0;
    /// None once the target is gone.
    virtual std::optional<Vector3> TargetPosition() const = 0;

    Ref<CharacterComponent> _owner;

private:
    /// The target's cell when the walk was last planned, by id; -1 before.
    int _targetNode = -1;
    bool _canUpdate = false;
};

/// Follows a target that may move, within a distance of it, and applies what the player holds once there.
class CharacterComponent::ProcessTargetAction : public FollowingAction {
public:
    ProcessTargetAction(ITargetable& target, int distance);

    void Do(CharacterComponent& owner) override;

private:
    std::vector<Node*> EndNodes(CharacterComponent& owner) const override;
    std::optional<Vector3> TargetPosition() const override;

    Ref<ITargetable> _target;
};

/// Follows a character to talk to it.
class CharacterComponent::DialogAction : public FollowingAction {
public:
    explicit DialogAction(CharacterComponent& target);

    void Do(CharacterComponent& owner) override;

private:
    std::vector<Node*> EndNodes(CharacterComponent& owner) const override;
    std::optional<Vector3> TargetPosition() const override;

    Ref<CharacterComponent> _target;
};

/// Goes through a body's pockets.
class CharacterComponent::PocketAction : public CharacterAction {
public:
    explicit PocketAction(CharacterComponent& body) : target(&body) { _activationRange = 0; }

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<CharacterComponent> target;
};

/// Goes through a living character's pockets unseen.
class CharacterComponent::StealAction : public CharacterAction {
public:
    explicit StealAction(CharacterComponent& victim) : target(&victim) { _activationRange = 0; }

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<CharacterComponent> target;
};

/// Picks the lock of a door or a chest.
class CharacterComponent::LockpickAction : public CharacterAction {
public:
    explicit LockpickAction(LockerComponent& locker);

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<LockerComponent> lockerComponent;
};

/// Shuts an open container.
class CharacterComponent::CloseBoxAction : public CharacterAction {
public:
    explicit CloseBoxAction(LockerComponent& locker);

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<LockerComponent> lockerComponent;
};

/// Walks up to someone who stands in the way and asks it to step aside.
class CharacterComponent::GoAwayAction : public CharacterAction {
public:
    explicit GoAwayAction(CharacterComponent& other) : target(&other) { _activationRange = 0; }

    void Activate(CharacterComponent& owner) override;
    void Do(CharacterComponent& owner) override;

    Ref<CharacterComponent> target;
};

/// Walks the owner to the activation point when one was found; the zero vector stands for none.
void WalkToActivationPoint(CharacterComponent& owner, const Vector3& point, int range);
/// Takes the points off the owner's turn.
void SpendActionPoints(CharacterComponent& owner, int points);
/// The gesture that reaches the point: bending down for what lies about as high as the owner stands, else "Use".
std::string ReachGesture(const CharacterComponent& owner, const Vector3& point);

} // namespace Zelk
