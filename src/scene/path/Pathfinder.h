#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "scene/path/PathCell.h"

namespace Zelk {

class Node;

/// The walk grid of the current level.
class Pathfinder : public engine::Component {
public:
    static constexpr float CellSize = 2.0f;

    /// Null while the level has no grid.
    static Ref<Pathfinder> Instance();
    /// The cell of a point in the world.
    static PathCell GetCell(const Vector3& position);

    /// In cells.
    int Width() const;
    int Height() const;

    /// Null outside the grid.
    Node* FindNode(const Vector3& position) const;
    Node* FindNodeByCell(int x, int y) const;
    /// The cell under the point when one may stand there, else the first such cell on the ring at `radius`.
    Node* FindClosestNode(const Vector3& point, int pathId, bool bypass, int radius, bool ownerIsObstacleToo);

    /// Forgets which cells characters stand on.
    void ResetBusy();
};

/// The spots from which a character uses an object; a door that is open has others.
class PlacePoints : public engine::Component {
public:
    std::vector<Ref<SceneObject>> points;
    std::vector<Ref<SceneObject>> altPoints;

    /// Of `altPoints` when `alt` is asked for and there are any, else of `points`.
    int Count(bool alt) const;
    Ref<SceneObject> Get(int index, bool alt) const;
};

} // namespace Zelk
