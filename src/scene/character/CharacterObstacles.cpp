#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "game/vehicle/VehicleData.h"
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
constexpr float VehicleSpeedFactor = 1.7f;
constexpr float VehicleReverseSpeedFactor = 0.7f;
constexpr float VehicleSlowDownDistance = 4.0f;
constexpr float VehicleCurveDone = 0.999f;
/// Beyond this the next node lies behind the vehicle, which backs away first.
constexpr float VehicleReverseAngle = 150.0f;
constexpr float VehicleReverseLength = 4.0f;

Vector2 Ground(const Vector3& point)
{
    return {point.x, point.z};
}

bool WalkableGroundAt(Pathfinder& grid, Vector2 point)
{
    const Node* node = grid.FindNode({point.x, 0, point.y});
    return node && node->walkable;
}

/// The slab distance along one axis to a square's two faces: the nearer, with 0 / 0 as never.
float EntryAlong(float from, float low, float side, float delta)
{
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
            const Vector3 tangent = engine::Normalized(Vector3(away.z, 0, -away.x));
            delta = engine::Dot(delta, tangent) * tangent;
        }
        return position + delta;
    }

    const std::vector<Node>& blocking = _checkCollisionIntersected;
    if (blocking.size() == 2 && blocking[0].x != blocking[1].x && blocking[0].y != blocking[1].y) {
        const Node& inRow = blocking[0].y == center->y ? blocking[0] : blocking[1];
        const Node& inColumn = blocking[0].x == center->x ? blocking[0] : blocking[1];
        if (CanPlayerPass(center, grid->FindNodeByCellClamped(inRow.x, inColumn.y), pathId, false))
            return position + delta;
    }

    return position + SlideAlongBlocking(blocking, *center, position, delta);
}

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
        mates.clear();
        return mateHoldsIt && !n->lockable;
    }
    return !n->lockable;
}

bool CharacterComponent::CircleIntersectRectangle(float cX, float cY, float cR, float rX, float rY, float rW, float rH)
{
    const float closestX = engine::Clamp(cX, rX, rX + rW);
    const float closestY = engine::Clamp(cY, rY, rY + rH);
    const float dx = cX - closestX;
    const float dy = cY - closestY;
    return dx * dx + dy * dy < cR * cR;
}

float CharacterComponent::GetWorldMapSpeedModifier() const
{
    const Shared<Character> character = GetCharacter();
    const float skill = character ? static_cast<float>(character->Stats().Outdoorsman()) : 0.0f;
    return std::min(skill, OutdoorsmanCap) / OutdoorsmanScale + OutdoorsmanBase;
}

float CharacterComponent::GetSpeedMultiplier() const
{
    const Shared<Character> character = GetCharacter();
    if (character && character->InBattle())
        return _speedMultiplier * GameSettings::BattleSpeed;
    return _speedMultiplier;
}

void CharacterComponent::ProcessVehicleMovement(Vector3& newPos)
{
    const Ref<Game>& game = Game::World();
    const VehicleData* vehicle = game ? game->Vehicle() : nullptr;
    if (!vehicle)
        return;
    const Vector3 position = GetTransform().Position();

    const float base = vehicle->speed * VehicleSpeedFactor;
    _moveSpeedDesired = base;
    if (_path.size() == 1) {
        const float left = engine::Distance(position, _path.front().GetPosition());
        if (left < VehicleSlowDownDistance)
            _moveSpeedDesired = base * (0.1f + 0.25f * left);
    }
    _moveSpeedDesired *= GetWorldMapSpeedModifier();

    if ((!_path.empty() && _path.front().ID != _vPath.curNode) || _vPath.t >= VehicleCurveDone) {
        const float m = engine::Distance(Ground(position), Ground(_destinationPosition));
        if (!CalcBezie(m / 1) && !CalcBezie(m / 2) && !CalcBezie(m / 3)) {
            // No curve stays on the ground: drive almost straight.
            const Vector2 toNode = engine::Normalized(Ground(_destinationPosition) - Ground(position));
            _vPath.m0 = -toNode;
            _vPath.m1 = toNode;
            _vPath.moveback = false;
        }
        _vPath.curNode = _path.empty() ? -1 : _path.front().ID;
    }

    const float distance = _moveSpeed * _speedMultiplier * _moveMultiplier * engine::Time::DeltaTime();
    _vPath.t = _vPath.dist > 0 ? engine::Clamp(_vPath.t + distance / _vPath.dist, 0.0f, 1.0f) : 1.0f;
    game->VehicleMoved(distance);

    const Vector2 point = Bezie(_vPath.t, _vPath.p0, _vPath.p1, _vPath.m0, _vPath.m1);
    newPos = {point.x, _destinationPosition.y, point.y};

    const Vector2 tangent = BezieDir(_vPath.t, _vPath.p0, _vPath.p1, _vPath.m0, _vPath.m1);
    Vector3 facing(tangent.x, 0, tangent.y);
    if (_vPath.moveback) {
        _moveSpeedDesired = vehicle->speed * VehicleReverseSpeedFactor;
        facing = -facing;
    }
    if (engine::SqrMagnitude(facing) > 0)
        _destinationOrientation = engine::LookRotation(engine::Normalized(facing));
}

bool CharacterComponent::CalcBezie(float magnitude)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Transform& transform = GetTransform();
    VehiclePath& curve = _vPath;

    curve.p0 = Ground(transform.Position());
    curve.p1 = Ground(_destinationPosition);
    curve.moveback = false;
    curve.dist = engine::Distance(curve.p0, curve.p1);

    const float k = std::max(2.0f, magnitude);
    const Vector2 forward = Ground(transform.Forward());
    curve.m0 = forward * k;
    curve.m1 = engine::Normalized(curve.p1 - curve.p0) * k;

    const Quaternion rotation = transform.Rotation();
    if (const float angle = engine::Angle(rotation, _destinationOrientation); angle > VehicleReverseAngle) {
        const Quaternion halfway = engine::RotateTowards(rotation, _destinationOrientation, angle * 0.5f);
        const Vector2 back = Ground(engine::Forward(halfway) * VehicleReverseLength);
        curve.p1 = curve.p0 - back;
        if (!grid || !WalkableGroundAt(*grid, curve.p1))
            curve.p1 = curve.p0 + back;
        curve.dist = engine::Distance(curve.p0, curve.p1);
        curve.m0 = forward * curve.dist * -1.0f;
        curve.m1 = -engine::Normalized(back) * curve.dist;
        curve.moveback = true;
    }
    curve.t = 0;

    if (curve.dist < Pathfinder::CellSize)
        return true;
    if (!grid)
        return false;
    for (float s = Pathfinder::CellSize; s < curve.dist; s += Pathfinder::CellSize) {
        if (!WalkableGroundAt(*grid, Bezie(s / curve.dist, curve.p0, curve.p1, curve.m0, curve.m1)))
            return false;
    }
    return true;
}

Vector2 CharacterComponent::Bezie(float t, Vector2 p0, Vector2 p1, Vector2 m0, Vector2 m1)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

Vector2 CharacterComponent::BezieDir(float t, Vector2 p0, Vector2 p1, Vector2 m0, Vector2 m1)
{
    const float t2 = t * t;
    return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (-6 * t2 + 6 * t) * p1 + (3 * t2 - 2 * t) * m1;
}

} // namespace Zelk
