#pragma once

#include "engine/core/TypeFwd.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace Zelk {

class Node;

/// How a level's walk grid is made from the colliders of its scenery, when the level brings no grid of its own.
///
/// Each cell looks down for ground at its centre and near its four corners, then up its centre for anything that
/// leaves a character no room to stand there.
struct WalkGridBake {
    static void Describe(engine::Type<WalkGridBake>& type);

    /// Whose surface one stands on.
    engine::LayerMask ground = engine::LayerMask::Of({"Terrain"});
    /// What one cannot stand in.
    engine::LayerMask obstacles = engine::LayerMask::Of({"Level", "Default"});
    /// The height from which the rays look down, and how far they go.
    float top = 50;
    float depth = 100;
    /// Obstacles lower than this over the ground are stepped over.
    float footRoom = 0.5f;
    /// The room a character needs over the ground.
    float clearance = 3.0f;
    /// How far from a cell's centre an obstacle still takes the room.
    float radius = 0.6f;
    /// Obstacles that reach this height over the ground block sight and fire too.
    float eyeHeight = 1.6f;
};

/// The cells of a grid of the given size, in index order, from the colliders that are enabled now. A cell is walkable
/// where it has ground at its centre, room above it, and ground no steeper across it than `climbLimit`.
std::vector<Node> BakeWalkGrid(const WalkGridBake& settings, int width, int height, float climbLimit);

} // namespace Zelk
