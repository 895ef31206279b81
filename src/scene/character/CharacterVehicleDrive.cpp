/*
 * Moves a driven vehicle along one cubic curve at a time, in the ground plane.
 * ProcessVehicleMovement sets the desired speed, has CalcBezie lay a new curve when the path's
 * front node changes or the curve is finished, then advances `t` and reads the place from Bezie
 * and the heading from BezieDir. `_vPath` carries the curve from frame to frame, so planning must
 * come before the advance.
 */
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>

namespace Zelk {

namespace {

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

} // namespace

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
        // Slows with the distance left: 2 units out gives 0.1 + 0.25 * 2 = 0.6 of the base, and
        // the 0.1 keeps some speed right up to the node.
        if (left < VehicleSlowDownDistance)
            _moveSpeedDesired = base * (0.1f + 0.25f * left);
    }
    _moveSpeedDesired *= GetWorldMapSpeedModifier();

    if ((!_path.empty() && _path.front().ID != _vPath.curNode) || _vPath.t >= VehicleCurveDone) {
        const float m = engine::Distance(Ground(position), Ground(_destinationPosition));
        // Each retry asks for shorter end tangents, which pulls the curve towards the straight
        // line; the first that stays on walkable ground is kept.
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
    // `dist` is the straight distance between the ends, so 0.5 units on a `dist` of 10 add 0.05 to
    // `t`. A zero `dist` jumps to 1, which avoids the division and makes the next frame plan anew.
    _vPath.t = _vPath.dist > 0 ? engine::Clamp(_vPath.t + distance / _vPath.dist, 0.0f, 1.0f) : 1.0f;
    game->VehicleMoved(distance);

    const Vector2 point = Bezie(_vPath.t, _vPath.p0, _vPath.p1, _vPath.m0, _vPath.m1);
    newPos = {point.x, _destinationPosition.y, point.y};

    const Vector2 tangent = BezieDir(_vPath.t, _vPath.p0, _vPath.p1, _vPath.m0, _vPath.m1);
    Vector3 facing(tangent.x, 0, tangent.y);
    // The tangent points along the travel, so a vehicle backing away faces against it. The reverse
    // speed replaces the one worked out above.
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
        // Backs off along the heading halfway through the turn: 80 degrees for a turn of 160. If
        // the cell there is not walkable, the leg is laid the opposite way.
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
    // Samples the curve at one-cell steps of `dist`, leaving out both ends; a shorter curve was
    // accepted above because no sample would fit.
    for (float s = Pathfinder::CellSize; s < curve.dist; s += Pathfinder::CellSize) {
        if (!WalkableGroundAt(*grid, Bezie(s / curve.dist, curve.p0, curve.p1, curve.m0, curve.m1)))
            return false;
    }
    return true;
}

// Cubic Hermite form: `t` = 0 gives p0 and 1 gives p1, with m0 and m1 as the velocities there.
Vector2 CharacterComponent::Bezie(float t, Vector2 p0, Vector2 p1, Vector2 m0, Vector2 m1)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

// The derivative of Bezie by `t`; the two must change together.
Vector2 CharacterComponent::BezieDir(float t, Vector2 p0, Vector2 p1, Vector2 m0, Vector2 m1)
{
    const float t2 = t * t;
    return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (-6 * t2 + 6 * t) * p1 + (3 * t2 - 2 * t) * m1;
}

} // namespace Zelk
