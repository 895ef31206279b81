/*
 * Walks the owner to an item, then takes it through a gesture chosen by the item's height. The
 * item is checked twice: Do checks it before spending points, and the callback checks it again
 * before the actual take.
 */
#include "scene/actions/TakeAction.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "rules/items/Item.h"
#include "scene/actions/CharacterActions.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr int TakeAP = 2;

} // namespace

void ItemComponent::TakeAction::Activate(CharacterComponent& owner)
{
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void ItemComponent::TakeAction::Do(CharacterComponent& owner)
{
    const Shared<Character> taker = owner.GetCharacter();
    // An inactive scene object counts as an item already gone; leaving here costs no points.
    if (!target || !target->GetSceneObject().ActiveInHierarchy() || !target->item() || !taker)
        return;
    // Nothing here gives the points back if the callback then finds the item gone.
    SpendActionPoints(owner, TakeAP);
    const Ref<ItemComponent> item = target;
    const Ref<CharacterComponent> user(&owner);
    owner.UseAnim(CharacterComponent::UseCallabck(&owner,
                                                  [item, user] {
                                                      // Someone else's gesture may have taken it first.
                                                      if (item && item->GetSceneObject().ActiveInHierarchy())
                                                          item->Take(*user);
                                                  }),
                  ReachGesture(owner, target->GetTransform().Position()));
}

} // namespace Zelk
