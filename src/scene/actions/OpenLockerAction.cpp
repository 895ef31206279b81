/*
 * Walks the owner to a door or chest and plays the "Use" gesture, whose callback hands the owner
 * to OnUseEvent. The door action first turns the owner and takes action points; the chest action
 * does neither.
 */
#include "scene/actions/OpenLockerAction.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/actions/CharacterActions.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr int DoorTryAP = 2;

} // namespace

void DoorComponent::OpenLockerAction::Activate(CharacterComponent& owner)
{
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void DoorComponent::OpenLockerAction::LookAt(CharacterComponent& owner) const
{
    const Ref<PlacePoints> spots = target->GetSceneObject().GetComponent<PlacePoints>();
    const Ref<SceneObject> spot =
        spots ? spots->GetNearest(owner.GetTransform().Position(), target->IsOpen()) : nullptr;
    // A nearest spot that is the door's own object counts as no spot, and the owner then faces the
    // door's position.
    if (spot && spot != &target->GetSceneObject()) {
        // Adding the spot's forward to the owner's own position gives a point straight ahead in
        // that direction, so the owner ends up parallel to the spot even when standing beside it.
        owner.LookAt(owner.GetTransform().Position() + spot->GetTransform().Forward(), false);
        return;
    }
    owner.LookAt(target->GetTransform().Position(), false);
}

void DoorComponent::OpenLockerAction::Do(CharacterComponent& owner)
{
    if (!target)
        return;
    LookAt(owner);
    // Paid before the gesture, so the 2 points are spent even if the door is gone when the
    // callback runs.
    SpendActionPoints(owner, DoorTryAP);
    const Ref<DoorComponent> door = target;
    const Ref<CharacterComponent> user(&owner);
    owner.UseAnim(CharacterComponent::UseCallabck(&owner,
                                                  [door, user] {
                                                      if (door)
                                                          door->OnUseEvent(*user);
                                                  }),
                  "Use");
}

void ChestComponent::OpenLockerAction::Activate(CharacterComponent& owner)
{
    _activationRange = 0;
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void ChestComponent::OpenLockerAction::Do(CharacterComponent& owner)
{
    if (!target)
        return;
    // The callback captures these references instead of the action, so it does not need the action
    // to outlive the gesture.
    const Ref<ChestComponent> chest = target;
    const Ref<CharacterComponent> user(&owner);
    owner.UseAnim(CharacterComponent::UseCallabck(&owner,
                                                  [chest, user] {
                                                      if (chest)
                                                          chest->OnUseEvent(*user);
                                                  }),
                  "Use");
}

} // namespace Zelk
