/*
 * Walks the owner to an interactive object, then calls its OnUsed directly, with no gesture or
 * action point cost added here.
 */
#include "scene/actions/UseAction.h"

#include "scene/actions/CharacterActions.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void InteractiveComponent::UseAction::Activate(CharacterComponent& owner)
{
    _activationRange = 0;
    if (target)
        SetTarget(owner, *target);
    WalkToActivationPoint(owner, _activationPoint, _activationRange);
}

void InteractiveComponent::UseAction::Do(CharacterComponent& owner)
{
    if (target)
        target->OnUsed(owner);
}

} // namespace Zelk
