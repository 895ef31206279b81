/*
 * Moves a character straight from stick input instead of along a path. StepByStick turns the
 * stick's direction by the camera's heading, limits the step, checks it against collisions and the
 * path grid, and only then writes the new position and cell. On the way it fits the height to the
 * ground and sends team mates out of the way. CanUseDirectionalMove decides beforehand whether the
 * stick counts at all.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "scene/character/Surroundings.h"
#include "scene/character/Walking.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cmath>

namespace Zelk {
namespace {

constexpr int GiveWayRemarkChanceByStick = 8;
// Compared with a squared length, which spares the root: mates closer than 2 units give way.
constexpr float GiveWayDistanceSquared = 4.0f;
// The longest step in one update, so that a long frame does not throw the body far ahead.
constexpr float StickStepLimit = 1.0f;

/// On foot by the stick a body runs unless its load holds it to a walk.
float StickSpeedOf(const Character* character)
{
    const Walking::BodySpeeds body = Walking::SpeedsOf(character);
    return Walking::WeightLevel(character) != ConditionLevel::Normal ? body.walk : body.run;
}

/// Ahead on the ground as the camera looks, or the world's forward without a camera.
Vector3 CameraForward(const Game& game)
{
    Vector3 forward = engine::Axis::Forward;
    if (const Ref<CameraControl>& camera = game.cameraControl())
        forward = engine::Normalized(engine::Flat(camera->GetTransform().Forward()));
    // A camera that looks straight down has nothing left once flattened, and a zero vector gives
    // LookRotation no heading.
    if (engine::SqrMagnitude(forward) == 0)
        forward = engine::Axis::Forward;
    return forward;
}

/// `height` eased towards the ground of `node`, reached from `current`.
float FollowGround(Pathfinder& grid, const Node& node, const Node* current, float height, float deltaTime)
{
    float target = node.yCoord;
    if (current && &node != current) {
        // Between cells the ground is the mean of the cells around, so that a step does not jolt.
        const auto heightAround = [&](int x, int y) {
            // A neighbour that cannot be climbed to or dropped to counts at the current cell's
            // height, so a ledge nearby does not pull the body up or down.
            const Node* neighbour = grid.FindNodeByCell(x, y);
            return neighbour && grid.CheckClimbFalldownLimits(*current, *neighbour) ? neighbour->yCoord
                                                                                    : current->yCoord;
        };
        target = (node.yCoord + heightAround(current->x + 1, current->y) + heightAround(current->x - 1, current->y) +
                  heightAround(current->x, current->y + 1) + heightAround(current->x, current->y - 1)) /
                 5.0f;
    }
    // The farther off the ground is, the faster the height closes in, but never slower than 2 per
    // unit of time: a gap of 0.5 gives a rate of 5, a gap of 0.1 gives 2.
    const float rate = std::max(2.0f, std::abs(height - target) * 10.0f);
    return engine::MoveTowards(height, target, rate * deltaTime);
}

/// Team mates close to `p`, where `walker` steps by the stick, move to a free cell nearby.
void SendMatesAside(Pathfinder& grid, Game& game, CharacterComponent& walker, const Vector3& p, const Node* node)
{
    for (const Ref<CharacterComponent>& mate : game.GetAllTeamMates()) {
        if (!mate || mate == &walker)
            continue;
        if (engine::SqrMagnitude(mate->GetTransform().Position() - p) >= GiveWayDistanceSquared)
            continue;
        // A mate whose path ends in another cell is already leaving, so its order is not replaced.
        if (node && mate->HasPath() && mate->Path().back().ID != node->ID)
            continue;
        const PathCell mateCell = mate->GetCell();
        Node* mateNode = grid.FindNodeByCell(mateCell.X, mateCell.Y);
        if (!mateNode)
            continue;
        // The mate's own cell is passed as one to avoid, or the search could answer with the place
        // it should leave.
        Node* const avoid[] = {mateNode};
        if (const Node* free =
                grid.FindFirstFree(mate->GetPathId(), mateNode->GetPosition(), avoid, true, true, false)) {
            const Vector3 aside = free->GetPosition();
            if (Random::Range(0, 100) < GiveWayRemarkChanceByStick)
                walker.WhoopGiveway(*mate);
            mate->MoveTo(aside, 0, true);
        }
    }
}

} // namespace

void CharacterComponent::DirectionalMovement::Set(float sideways, float forward)
{
    x = sideways;
    y = forward;
}

void CharacterComponent::DirectionalMovement::Reset()
{
    x = 0;
    y = 0;
}

bool CharacterComponent::DirectionalMovement::NeedMove() const
{
    return !(engine::Approximately(x, 0.0f) && engine::Approximately(y, 0.0f));
}

float CharacterComponent::DirectionalMovement::Speed() const
{
    // Held to 1 so that a diagonal is no faster: (1, 1) has length 1.41 but gives 1, while (0.5,
    // 0) gives half speed.
    return engine::Clamp(std::sqrt(x * x + y * y), 0.0f, 1.0f);
}

bool CharacterComponent::HasDirectionalMove() const
{
    return directioanlRequest.NeedMove();
}

void CharacterComponent::StepByStick(float deltaTime)
{
    // Without input, or while movement is barred, the body goes idle here; each later exit
    // likewise leaves the position as it was.
    if (!directioanlRequest.NeedMove() || !CanUseDirectionalMove()) {
        ToIdle(true);
        DecayVehicleSpeed();
        return;
    }
    if (AnimationHoldsMovement()) {
        ToIdle(false);
        return;
    }
    const Shared<Character> character = GetCharacter();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<Game>& game = Game::World();
    if (!character || !grid || !game)
        return;

    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    Walking::RevealAround(*character, position);

    const bool onWorldMap = Surroundings::InWorldView();
    _moveSpeedDesired = onWorldMap ? DesiredWalkSpeed() : StickSpeedOf(character.Get());
    // The tilt of the stick scales the speed, so a half tilt asks for half of it. StepSounds
    // compares this same value with the walking speed.
    _moveSpeedDesired *= directioanlRequest.Speed();

    // The stick is relative to the view: pushing it forward moves the body away from the camera,
    // whichever way the body faces.
    const Vector3 direction =
        engine::Flat(engine::LookRotation(CameraForward(*game)) * directioanlRequest.GetDirection());
    if (engine::SqrMagnitude(direction) > 0)
        _destinationOrientation = engine::LookRotation(direction);
    _destinationPosition = position + direction;

    // _moveSpeed, not _moveSpeedDesired, sets the length of the step; the desired speed is only
    // the goal set above.
    const float step = std::min(_moveSpeed * GetSpeedMultiplier() * _moveMultiplier * deltaTime, StickStepLimit);
    Vector3 p = CheckCollision(position, engine::MoveTowards(position, _destinationPosition, step));

    if (onWorldMap && Surroundings::DrivingVehicle()) {
        const float distance = _moveSpeed * _speedMultiplier * _moveMultiplier * deltaTime;
        game->VehicleMoved(distance);
        game->VehicleCurrentSpeed = engine::Clamp(game->VehicleCurrentSpeed + distance, 0.0f, 1.0f);
    }

    const int pathId = GetPathId();
    const Node* node = grid->FindNode(p);
    const Node* current = grid->FindNode(position);
    // The grid has the last word after collisions: a cell that may not be entered stops the body
    // before its position or cell is written.
    if (!CanPlayerPass(current, node, pathId, true)) {
        ToIdle(true);
        DecayVehicleSpeed();
        return;
    }

    if (node && !Surroundings::InMainMenuView() && node->walkable)
        p.y = FollowGround(*grid, *node, current, p.y, deltaTime);

    SendMatesAside(*grid, *game, *this, p, node);

    transform.SetPosition(p);
    // The cell is updated along with the position, as other code finds this character through
    // GetCell.
    if (node)
        SetCell(node->x, node->y, true);
    DecayVehicleSpeed();
}

// The stick is refused while a modal window, a wait state, a context menu, a dialog or an input
// lock is up, during battle or a stun, and while an animation is awaited. A Critical load bars it
// too; a lesser overload only slows the body to a walk in StickSpeedOf.
bool CharacterComponent::CanUseDirectionalMove() const
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return false;
    const Ref<PlayerHUD>& hud = game->HUD();
    if (hud && (hud->HasModal() || hud->HasWaitState()))
        return false;
    if (hud && hud->ContextMenu() && hud->ContextMenu()->InContextMenu())
        return false;
    if (Controller && Controller->IsInputLocked())
        return false;
    if (Surroundings::DialogOpen() || _waitAnimation || game->battle().mInBattle || HasStun())
        return false;
    const Shared<Character> character = GetCharacter();
    return Walking::WeightLevel(character.Get()) != ConditionLevel::Critical;
}

} // namespace Zelk
