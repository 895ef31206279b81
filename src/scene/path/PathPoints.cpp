/*
 * Connects placed scene objects with the walk grid. A blocker takes the cells under its collider
 * out of use and later gives the same cells back; PathPoints marks the cells under its points
 * lockable and asks who stands there; PlacePoints picks a spot for somebody to stand. Points are
 * resolved to cells anew on each call, so a moved object counts where it now is.
 */
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "scene/path/Pathfinder.h"

#include <glm/gtx/norm.hpp>

namespace Zelk {

namespace {

// Null when there is no grid, no object or no cell under it; callers must allow for all three.
Node* NodeUnder(const Ref<SceneObject>& point)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid || !point)
        return nullptr;
    return grid->FindNode(point->GetTransform().Position());
}

} // namespace

void PathBlocker::Describe(engine::Type<PathBlocker>& type)
{
    type.Field("cellOnEnable", &PathBlocker::cellOnEnable).Field("unCellOnDisable", &PathBlocker::unCellOnDisable);
}

void PathBlocker::Start()
{
    Lock();
}

void PathBlocker::OnEnable()
{
    if (cellOnEnable)
        Lock();
}

void PathBlocker::OnDisable()
{
    if (unCellOnDisable)
        Unlock();
}

void PathBlocker::Lock()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    // Start and OnEnable can both ask for the lock, and `_lock` lets just one through. It is set
    // after the grid and the collider are found, so a failed attempt can be repeated later.
    if (_lock || !grid)
        return;
    const Ref<engine::Collider> collider = GetComponent<engine::Collider>();
    if (!collider) {
        Log::WarningOnce("{}: a path blocker without a collider blocks nothing", Whereabouts());
        return;
    }
    _lock = true;
    grid->LockByCollider(*collider, false, _lockCells);
}

void PathBlocker::Unlock()
{
    if (!_lock)
        return;
    _lock = false;
    // Frees the recorded cells rather than asking the collider again, which may have moved since.
    // Without a grid the list is still dropped, so the next Lock starts clean.
    if (const Ref<Pathfinder> grid = Pathfinder::Instance())
        grid->LockByCellList(_lockCells, true);
    _lockCells.clear();
}

void PathPoints::Describe(engine::Type<PathPoints>& type)
{
    type.Field("Points", &PathPoints::Points);
}

void PathPoints::Lock(bool value)
{
    for (const Ref<SceneObject>& point : Points) {
        if (Node* const node = NodeUnder(point))
            node->lockable = value;
    }
}

bool PathPoints::CanLock() const
{
    for (const Ref<SceneObject>& point : Points) {
        const Node* const node = NodeUnder(point);
        // Anybody standing on a point prevents the lock; points without a cell do not count.
        if (node && node->busyId != 0)
            return false;
    }
    return true;
}

bool PathPoints::In(const Vector3& point) const
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return false;
    // Two points off the grid count as one place.
    const Node* const asked = grid->FindNode(point);
    for (const Ref<SceneObject>& passage : Points) {
        if (passage && NodeUnder(passage) == asked)
            return true;
    }
    return false;
}

void PlacePoints::Describe(engine::Type<PlacePoints>& type)
{
    type.Field("_points", &PlacePoints::_points).Field("_altPoints", &PlacePoints::_altPoints);
}

const std::vector<Ref<SceneObject>>& PlacePoints::Chosen(bool alt) const
{
    // An empty alternative list falls back to the main one, so Count and Get agree for the same
    // `alt`.
    return alt && !_altPoints.empty() ? _altPoints : _points;
}

int PlacePoints::Count(bool alt) const
{
    return static_cast<int>(Chosen(alt).size());
}

Ref<SceneObject> PlacePoints::Get(int index, bool alt) const
{
    const std::vector<Ref<SceneObject>>& chosen = Chosen(alt);
    if (index < 0 || static_cast<std::size_t>(index) >= chosen.size())
        return nullptr;
    return chosen[static_cast<std::size_t>(index)];
}

Ref<SceneObject> PlacePoints::GetNearest(const Vector3& point, bool alt) const
{
    const std::vector<Ref<SceneObject>>& chosen = Chosen(alt);
    if (chosen.empty())
        return nullptr;
    // A lone point is returned as it is, without asking whether its cell is walkable.
    if (chosen.size() == 1)
        return chosen.front();

    Ref<SceneObject> best;
    float bestDistance = 0;
    for (const Ref<SceneObject>& candidate : chosen) {
        if (!candidate)
            continue;
        // Squared distances keep the order without a root: 3 and 4 units compare as 9 and 16. On a
        // tie the earlier point stays.
        const float distance = glm::distance2(candidate->GetTransform().Position(), point);
        if (best && distance >= bestDistance)
            continue;
        const Node* const node = NodeUnder(candidate);
        if (node && node->walkable) {
            best = candidate;
            bestDistance = distance;
        }
    }
    // With no walkable candidate, the object that carries this component stands in.
    return best ? best : Ref<SceneObject>(&GetSceneObject());
}

} // namespace Zelk
