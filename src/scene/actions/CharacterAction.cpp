/*
 * Chooses where a character must stand to use a target: it collects the candidate cells around the
 * target, searches from the owner's position, and keeps the position of the cell it finds.
 */
#include "scene/actions/CharacterAction.h"

#include "combat/battle/Battle.h"
#include "engine/scene/Transform.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

void CharacterAction::SetTarget(CharacterComponent& owner, EntityComponent& target)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;
    const int pathId = owner.GetPathId();
    const std::vector<Node*> ends = GameUtils::GetInteractiveEntityWalkableNodes(target, pathId, 0);
    // The level's costs steer walks in peace; in battle every step costs the same.
    const Ref<Game>& game = Game::World();
    // With no game present, the level's costs apply as they do in peace.
    const bool useMapCost = !game || !game->battle().mInBattle;
    const Node* nearest =
        grid->FindPathDijkstra(pathId, owner.GetTransform().Position(), ends, true, false, useMapCost);
    if (nearest)
        _activationPoint = nearest->GetPosition();
}

} // namespace Zelk
