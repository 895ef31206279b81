/*
 * Works out how far a body may move freely between grid cells, and the factors that scale its
 * speed. CheckCollision collects the neighbouring cells the body would overlap and CanPlayerPass
 * refuses, then removes the part of the move that runs into them, so the body slides along walls.
 * The collected cells go into _checkCollisionIntersected, a buffer reused between calls and
 * changed even though the method is const. The two speed factors are multiplied into the walking
 * speed elsewhere.
 */
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk {

namespace {

/// The body's reach on the ground when it bumps into a cell.
constexpr float BumpRadius = 0.5f;
constexpr float OutdoorsmanCap = 100.0f;
constexpr float OutdoorsmanScale = 80.0f;
constexpr float OutdoorsmanBase = 0.8f;

/// The slab distance along one axis to a square's two faces: the nearer, with 0 / 0 as never.
float EntryAlong(float from, float low, float side, float delta)
{
    // From 1 to a square spanning 3 to 4 with a delta of 0.5, the faces lie at 4 and 6 moves, so
    // the answer is 4. A delta of 0 between the faces gives minus infinity, which leaves the
    // decision to the other axis.
    const float near = (low - from) / delta;
    const float far = (low + side - from) / delta;
    return std::min(near, far);
}

/// The eight cells round `center` that a body at `newPos` overlaps and may not enter, into `blocking`.
void GatherBlockingNeighbours(Pathfinder& grid, const Node& center, const Vector3& newPos, int pathId,
                              std::vector<Node>& blocking)
{
    const float h = Pathfinder::CellSize * 0.5f;
    const float w = 2 * h;
    blocking.clear();
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            // The body's own cell is left out; CheckCollision deals with standing inside an
            // obstacle separately.
            if (i == 0 && j == 0)
                continue;
            const Node* node = grid.FindNodeByCellClamped(center.x + i, center.y + j);
            if (node &&
                CharacterComponent::CircleIntersectRectangle(newPos.x, newPos.z, BumpRadius, node->xCoord - h,
                                                             node->zCoord - h, w, w) &&
                !CharacterComponent::CanPlayerPass(&center, node, pathId, false))
                blocking.push_back(*node);
        }
    }
}

/// `delta` without the parts along which it runs into a blocking cell first.
Vector3 SlideAlongBlocking(const std::vector<Node>& blocking, const Node& center, const Vector3& position,
                           Vector3 delta)
{
    const float h = Pathfinder::CellSize * 0.5f;
    const float w = 2 * h;
    bool blockX = false;
    bool blockZ = false;
    for (const Node& node : blocking) {
        float tx = EntryAlong(position.x, node.xCoord - h, w, delta.x);
        const float tz = EntryAlong(position.z, node.zCoord - h, w, delta.z);
        if (std::isnan(tx))
            tx = -std::numeric_limits<float>::infinity();
        // The axis entered last is the face that gets hit. With cells of size 1, a body at the
        // centre moving (0.2, 0.1) towards the cell on its x side has tx 2.5 and tz -5, so x is
        // blocked and (0, 0.1) remains. Diagonal neighbours block neither axis.
        if (!std::isnan(tz) && tz > tx) {
            if (node.x == center.x)
                blockZ = true;
        } else if (node.y == center.y) {
            blockX = true;
        }
    }
    if (blockX)
        delta.x = 0;
    if (blockZ)
        delta.z = 0;
    return delta;
}

} // namespace

// Returns the position the body may take. Its height is that of `position`, as the vertical part
// of the move is dropped.
Vector3 CharacterComponent::CheckCollision(const Vector3& position, const Vector3& newPos) const
{
    if (newPos == position)
        return position;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Vector3 delta = newPos - position;
    delta.y = 0;
    if (delta == Vector3(0))
        return position;
    // Without a grid, or off it, nothing is there to bump into.
    const Node* center = grid ? grid->FindNode(position) : nullptr;
    if (!center)
        return position + delta;

    const int pathId = GetPathId();
    GatherBlockingNeighbours(*grid, *center, newPos, pathId, _checkCollisionIntersected);

    if (!center->walkable) {
        // Inside an obstacle: away from its centre is free, towards it turns along the tangent.
        const Vector3 away(position.x - center->xCoord, 0, position.z - center->zCoord);
        if (engine::Dot(away, delta) < 0) {
            // With away (1, 0, 0) the tangent is (0, 0, -1), and a move of (-1, 0, -0.5) becomes
            // (0, 0, -0.5). The test above rules out a zero `away`.
            const Vector3 tangent = engine::Normalized(Vector3(away.z, 0, -away.x));
            delta = engine::Dot(delta, tangent) * tangent;
        }
        return position + delta;
    }

    const std::vector<Node>& blocking = _checkCollisionIntersected;
    // Two blocked cells, one beside and one ahead, would stop both axes. If the cell diagonally
    // between them can be entered, the move goes through: from (5,5) with (6,5) and (5,6) blocked,
    // that is (6,6).
    if (blocking.size() == 2 && blocking[0].x != blocking[1].x && blocking[0].y != blocking[1].y) {
        const Node& inRow = blocking[0].y == center->y ? blocking[0] : blocking[1];
        const Node& inColumn = blocking[0].x == center->x ? blocking[0] : blocking[1];
        if (CanPlayerPass(center, grid->FindNodeByCellClamped(inRow.x, inColumn.y), pathId, false))
            return position + delta;
    }

    return position + SlideAlongBlocking(blocking, *center, position, delta);
}

// A cell held by someone else can be passed only if the holder is a team mate and the cell is not
// lockable. Without a `center` the height limits are not checked.
bool CharacterComponent::CanPlayerPass(const Node* center, const Node* n, int id, bool skipObstacleTest)
{
    if (!n || (!n->walkable && !skipObstacleTest))
        return false;
    // Off the grid there is no ground to compare heights with.
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (center && grid && !grid->CheckClimbFalldownLimits(*center, *n))
        return false;
    if (n->busyId != 0 && n->busyId != id) {
        static std::vector<Ref<CharacterComponent>> mates;
        const Ref<Game>& game = Game::World();
        if (!game)
            return false;
        game->GetAllTeamMatesNoAlloc(mates);
        const bool mateHoldsIt = std::ranges::any_of(
            mates, [&](const Ref<CharacterComponent>& mate) { return mate->GetPathId() == n->busyId; });
        // Drops the references to the mates but keeps the list's memory for the next call.
        mates.clear();
        return mateHoldsIt && !n->lockable;
    }
    return !n->lockable;
}

bool CharacterComponent::CircleIntersectRectangle(float cX, float cY, float cR, float rX, float rY, float rW, float rH)
{
    // Clamping gives the rectangle's point nearest to the circle's centre. Merely touching does
    // not count: at a distance of 0.5 with radius 0.5, 0.25 < 0.25 fails.
    const float closestX = engine::Clamp(cX, rX, rX + rW);
    const float closestY = engine::Clamp(cY, rY, rY + rH);
    const float dx = cX - closestX;
    const float dy = cY - closestY;
    return dx * dx + dy * dy < cR * cR;
}

// A skill of 0 gives 0.8 and 40 gives 1.3; from 100 up it stays at 2.05. Without a character the
// skill counts as 0.
float CharacterComponent::GetWorldMapSpeedModifier() const
{
    const Shared<Character> character = GetCharacter();
    const float skill = character ? static_cast<float>(character->Stats().Outdoorsman()) : 0.0f;
    return std::min(skill, OutdoorsmanCap) / OutdoorsmanScale + OutdoorsmanBase;
}

float CharacterComponent::GetSpeedMultiplier() const
{
    const Shared<Character> character = GetCharacter();
    // The battle speed setting applies only to characters who are in the fight themselves.
    if (character && character->InBattle())
        return _speedMultiplier * GameSettings::BattleSpeed;
    return _speedMultiplier;
}

} // namespace Zelk
