/*
 * Sends the owner to a fishing place and plays the cast there, leaving the outcome to the place
 * itself. Activate picks the point and starts the walk; Do starts the animation, whose callback
 * reports to OnFished.
 */
#include "scene/actions/FishAction.h"

#include "combat/battle/Battle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

/// A place without spots is fished from the next cell.
constexpr int NoSpotRange = 1;

} // namespace

void FishingComponent::FishAction::Activate(CharacterComponent& owner)
{
    if (!target)
        return;
    const Ref<PlacePoints> spots = target->GetSceneObject().GetComponent<PlacePoints>();
    const Ref<SceneObject> spot =
        spots && spots->Count(false) > 0 ? spots->GetNearest(owner.GetTransform().Position(), false) : nullptr;
    // A spot is stood on exactly, so its range is 0, while the place itself is only approached.
    if (spot) {
        _activationPoint = spot->GetTransform().Position();
        _activationRange = 0;
    } else {
        _activationPoint = target->GetTransform().Position();
        _activationRange = NoSpotRange;
    }
    owner.MoveTo(_activationPoint, _activationRange, true);
}

void FishingComponent::FishAction::Do(CharacterComponent& owner)
{
    // With no world there is no battle to check, so only a running battle or a lost target stops
    // the cast.
    if (!target || (Game::World() && Game::World()->battle().mInBattle))
        return;
    const Ref<FishingComponent> place = target;
    const Ref<CharacterComponent> fisher(&owner);
    owner.FishAnim(CharacterComponent::UseCallabck(&owner, [place, fisher] {
        if (place)
            place->OnFished(*fisher);
    }));
}

} // namespace Zelk
