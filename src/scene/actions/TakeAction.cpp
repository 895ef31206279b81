#include "scene/actions/TakeAction.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "rules/items/Item.h"
#include "scene/actions/CharacterActions.h"
#include "scene/character/CharacterComponent.h"

#include <cmath>

namespace Zelk {

namespace {

constexpr int TakeAP = 2;
/// An item this far above or below the taker is reached with the "Use" gesture rather than by bending down.
constexpr float BendDownHeight = 2.0f;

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
    if (!target || !target->GetSceneObject().ActiveInHierarchy() || !target->item() || !taker)
        return;
    taker->SetAP(taker->AP() - TakeAP);
    const float rise = std::abs(target->GetTransform().Position().y - owner.GetTransform().Position().y);
    const Ref<ItemComponent> item = target;
    const Ref<CharacterComponent> user(&owner);
    owner.UseAnim(CharacterComponent::UseCallabck(&owner,
                                                  [item, user] {
                                                      if (item)
                                                          item->Take(*user);
                                                  }),
                  rise < BendDownHeight ? "Pickup" : "Use");
}

} // namespace Zelk
