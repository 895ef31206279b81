/*
 * Moves a character over the grid by eating up _path from the front. MoveTo cuts the old walk, has
 * Pathfinder search, and OnPathFounded stores the nodes; outside battle StraightenPath then thins
 * them. From there UpdateMovement drives StepAlongPath, which heads for the first node until
 * ReachStep charges AP, claims the cell and removes the node. Cells are shared between walkers
 * through busyId on the grid nodes, which SetCell claims, while the path holds copies of nodes
 * that can be out of date. Doors pause the walk through movementWaitUse, and StopPath may leave
 * one last step so that nobody halts between cells.
 */
#include "combat/battle/Battle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "scene/character/CharacterComponent.h"
#include "scene/character/Surroundings.h"
#include "scene/character/Walking.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cmath>

namespace Zelk {

namespace {

// A step counts as reached this close to its node; the walker is not snapped onto it.
constexpr float ArrivalDistance = 0.1f;
/// Within this distance of the last node a runner slows down.
constexpr float RunSlowDownDistance = 2.0f;
constexpr float RunSlowDownFactor = 0.55f;
constexpr float WorldMapWalkSpeed = 1.7f;
// Below 1, so dividing by it speeds humans up: a speed of 2.0 becomes 2.5.
constexpr float BattleHumanSpeedDivisor = 0.8f;
constexpr float GroundFollowSpeed = 2.0f;
// Fewest nodes a path needs before the walker runs, counted before the path is straightened.
constexpr std::size_t RunPathLength = 4;
constexpr std::size_t RunPathLengthInBattle = 2;
constexpr int GiveWayRemarkChanceOnPath = 5;
// Squared, so it stands for an offset of about 0.32.
constexpr float RecentreDistanceSquared = 0.1f;

// Asks about the game's battle as a whole, where Walking::InBattle asks about one character.
bool BattleIsOn()
{
    const Ref<Game>& game = Game::World();
    return game && game->battle().mInBattle;
}

int StepSign(int value)
{
    return (value > 0) - (value < 0);
}

/// Already in the target's cell: one stopped between cells settles on the nearest free one.
void SettleInCell(Pathfinder& grid, const Node& here, int pathId, std::vector<Node>& path)
{
    const bool wasStepping = !path.empty();
    path.clear();
    if (wasStepping) {
        if (const Node* free = grid.FindClosestNode(here.GetPosition(), pathId, true, 1, false))
            path.emplace_back(*free, false);
    }
}

/// Drops the end of `path` that comes within `discardRadius` of `point`.
void DiscardPathNear(Pathfinder& grid, const Vector3& point, int discardRadius, std::vector<Node>& path)
{
    // The first step inside the radius goes, and so does whatever follows it, even if the path
    // leads out again. With steps at distances 4, 3, 2, 1 and a radius of 2, the walk ends at
    // distance 2, as the comparison is strict.
    if (path.empty())
        return;
    // Off the grid the target point itself stands for its cell.
    const Node* target = grid.FindNode(point);
    const Vector3 targetPosition = target ? target->GetPosition() : point;
    const auto near = std::ranges::find_if(path, [&](const Node& step) {
        return CharacterComponent::GetTargetDistance(step.GetPosition(), targetPosition) <
               static_cast<unsigned>(discardRadius);
    });
    path.erase(near, path.end());
}

/// A cell a team mate holds, freed for a search, with the holder to give back.
struct HeldCell {
    Node* node;
    int busyId;
};

/// Frees the cells `mates` stand in, and answers what they held.
std::vector<HeldCell> FreeCellsOf(Pathfinder& grid, const std::vector<Ref<CharacterComponent>>& mates)
{
    std::vector<HeldCell> held;
    for (const Ref<CharacterComponent>& mate : mates) {
        const PathCell cell = mate->GetCell();
        Node* node = grid.FindNodeByCell(cell.X, cell.Y);
        // Two mates may share a cell. A second entry would record the 0 written for the first, and
        // giving the cells back in order would then wipe the real holder.
        if (!node || std::ranges::any_of(held, [&](const HeldCell& taken) { return taken.node == node; }))
            continue;
        held.push_back({node, node->busyId});
        node->busyId = 0;
    }
    return held;
}

/// The grid's own nodes under the steps of `path`.
std::vector<Node*> CellsAlong(Pathfinder& grid, const std::vector<Node>& path)
{
    std::vector<Node*> cells;
    cells.reserve(path.size());
    for (const Node& step : path) {
        if (Node* cell = grid.FindNodeByCell(step.x, step.y))
            cells.push_back(cell);
    }
    return cells;
}

/// The one step left leads into a cell that is taken or shut: the walker waits, the path kept, until it is free.
bool LastStepShut(Pathfinder* grid, const std::vector<Node>& path, int pathId)
{
    // Looks at the grid's live node, not the copy in the path, so the wait ends once the cell is
    // free again.
    if (path.size() != 1 || !grid)
        return false;
    const Node* last = grid->FindNodeByCell(path.front().x, path.front().y);
    return last && last->isLockable(pathId);
}

/// The walker takes the cell under `position` when it has wandered into another.
void TrackCell(Pathfinder& grid, CharacterComponent& walker, const Vector3& position)
{
    // Passing true for moving leaves another walker's claim on the cell alone. Off the grid the
    // last cell is kept.
    const Node* under = grid.FindNode(position);
    const PathCell cell = walker.GetCell();
    if (under && (under->x != cell.X || under->y != cell.Y))
        walker.SetCell(under->x, under->y, true);
}

/// The walker has come to the first step of `path`: it pays for it, takes the cell and looks at the next.
void ReachStep(CharacterComponent& walker, Character& character, std::vector<Node>& path, int cost, int pathId)
{
    walker.mMoving = false;
    // The price is paid on arrival, so a step that is cut short costs nothing. The step back to
    // the cell's centre that Stop sets up with ToBattle is free.
    if (!walker.ToBattle)
        character.SetAP(std::max(0, character.AP() - cost));
    const Node reached = path.front();
    walker.SetCell(reached.x, reached.y, path.size() > 1);
    // The reached step has to go before Stop or ToIdle is called, so that they see only what is
    // left to walk.
    path.erase(path.begin());
    if (!path.empty()) {
        // The step as the search saw it: a team mate still stepping out of that cell does not end the walk.
        if (path.front().isLockable(pathId) && !walker.ProcessDoorStop())
            walker.Stop(false);
    } else {
        walker.ToIdle(true);
    }
}

/// The height of `p` eased towards the walkable ground under it; off such ground it stays.
float EaseToGround(Pathfinder& grid, const Vector3& p, float deltaTime)
{
    // The height changes gradually instead of jumping at a cell's edge: a frame of 0.05 seconds
    // moves it by 0.1 at most.
    if (const Node* ground = grid.FindNode(p); ground && ground->walkable)
        return engine::MoveTowards(p.y, ground->yCoord, GroundFollowSpeed * deltaTime);
    return p.y;
}

} // namespace

// Goes by the current speed, not by mMoving, so a walker held at a door with speed 0 does not
// count as moving.
bool CharacterComponent::IsMoving() const
{
    return _moveSpeed > 0;
}

// Replaces the current walk with one to `point`. A positive discardRadius makes it end short of
// the point. An overloaded character, or a vehicle without fuel, gets no new path, but the old
// walk has been cut by then.
void CharacterComponent::MoveTo(const Vector3& point, int discardRadius, bool allowRun)
{
    _customSpeed = -1.0f;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;

    Wakeup(false);
    // Must be read before StopPath shortens the path: StraightenPath needs to know whether the
    // walker was already under way.
    const std::size_t earlierLength = _path.size();
    StopPath(false);

    const Shared<Character> character = GetCharacter();
    const Ref<Game>& game = Game::World();
    if (Walking::WeightLevel(character.Get()) == ConditionLevel::Critical) {
        if (game)
            game->Msg(true, "condition.weightpenalty_msg");
        return;
    }

    const bool inBattle = Walking::InBattle(character.Get());
    // Map costs count outside battle, except on foot in the world view. Running is never allowed
    // in the world view, as runAllowed stays false there.
    bool useMapCostIfExist = !inBattle;
    bool runAllowed = false;
    if (Surroundings::InWorldView()) {
        if (Surroundings::DrivingVehicle()) {
            if (!game->VehicleHasFuel()) {
                Stop(true);
                return;
            }
        } else {
            useMapCostIfExist = false;
        }
    } else {
        runAllowed = allowRun && Walking::WeightLevel(character.Get()) != ConditionLevel::Warning;
    }

    // A diagonal step costs 2 AP, so a fighter with 1 AP left searches for straight steps only.
    const bool diagonal = !inBattle || character->AP() > 1;
    const int pathId = GetPathId();
    const Vector3 position = GetTransform().Position();
    const Pathfinder::PathHandler found(this, &CharacterComponent::OnPathFounded);

    if (inBattle) {
        // In battle StopPath may have kept the step under way. The search starts where that step
        // ends, and OnPathFounded appends the new nodes behind it.
        const Vector3 start = _path.empty() ? position : _path.front().GetPosition();
        grid->FindPath(pathId, start, point, found, diagonal, true, useMapCostIfExist);
    } else {
        const Node* here = grid->FindNode(position);
        if (here && here == grid->FindNode(point))
            SettleInCell(*grid, *here, pathId, _path);
        else
            MakeTeamMatesGiveWay(point, diagonal, useMapCostIfExist);
    }

    // The lines from here on read _path, so they count on the handler having filled it before
    // FindPath returns.
    if (discardRadius > 0)
        DiscardPathNear(*grid, point, discardRadius, _path);

    const std::size_t runLength = BattleIsOn() ? RunPathLengthInBattle : RunPathLength;
    if (runAllowed && (_path.size() >= runLength || _forceRun))
        _running = true;

    // In battle the path keeps its nodes, because ReachStep charges AP per node and merged steps
    // would come too cheap.
    if (_path.size() >= 2 && !inBattle && !Surroundings::InMainMenuView())
        StraightenPath(earlierLength);
}

// Searches as if the team mates were not there, then sends those standing on the path to a free
// cell. If a mate has nowhere to go, the search is repeated with the cells taken again, which
// leads round them.
void CharacterComponent::MakeTeamMatesGiveWay(const Vector3& point, bool diagonal, bool useMapCostIfExist)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<Game>& game = Game::World();
    const int pathId = GetPathId();
    const Vector3 position = GetTransform().Position();
    const Pathfinder::PathHandler found(this, &CharacterComponent::OnPathFounded);

    // Mates do not make way for another mate, nor for the player during a special order; for other
    // walkers they do.
    bool giveWay = true;
    if (IsTeamMate())
        giveWay = false;
    else if (IsPlayer())
        giveWay = !IsSpecialOrderActive();

    std::vector<Ref<CharacterComponent>> mates;
    if (giveWay && game)
        mates = game->GetAllTeamMates();

    // The search may pass through team mates, who are asked to step aside afterwards.
    const std::vector<HeldCell> held = FreeCellsOf(*grid, mates);

    grid->FindPath(pathId, position, point, found, diagonal, true, useMapCostIfExist);

    if (held.empty())
        return;
    // The claims must be back before anyone is sent aside, or the searches below would take the
    // mates' cells for free ones.
    for (const HeldCell& cell : held)
        cell.node->busyId = cell.busyId;

    for (const Ref<CharacterComponent>& mate : mates) {
        // The repeated search below can end in Stop and empty the path, so this is tested again
        // for each mate.
        if (!mate || _path.empty())
            continue;
        const PathCell mateCell = mate->_cell;
        const bool inTheWay =
            std::ranges::any_of(_path, [&](const Node& step) { return step.x == mateCell.X && step.y == mateCell.Y; });
        const Node* mateNode = grid->FindNodeByCell(mateCell.X, mateCell.Y);
        if (!inTheWay || !mateNode)
            continue;
        // Built anew for each mate, since the path may have changed in the meantime. It keeps the
        // mate from stepping aside onto another cell of the same path.
        const std::vector<Node*> avoid = CellsAlong(*grid, _path);
        const Node* free =
            grid->FindFirstFree(mate->GetPathId(), mateNode->GetPosition(), avoid, true, true, useMapCostIfExist);
        if (free) {
            const Vector3 aside = free->GetPosition();
            if (Random::Range(0, 100) < GiveWayRemarkChanceOnPath)
                WhoopGiveway(*mate);
            // For a mate, giving way is off in its own MoveTo, so the request does not spread from
            // one mate to the next.
            mate->MoveTo(aside, 0, true);
        } else {
            grid->FindPath(pathId, position, point, found, diagonal, true, useMapCostIfExist);
        }
    }
}

// In battle the nodes go behind the step under way; otherwise they replace the path. An empty
// result outside battle leaves the settling step from StopPath in place, so the walker still ends
// on a cell.
void CharacterComponent::OnPathFounded(const std::vector<Node>& path)
{
    const Shared<Character> character = GetCharacter();
    if (Walking::InBattle(character.Get()))
        _path.insert(_path.end(), path.begin(), path.end());
    else if (!path.empty())
        _path = path;
    // The nodes are new: a vehicle builds its curve again.
    _vPath.curNode = -1;

    if (_path.empty()) {
        ToIdle(true);
        return;
    }
    // A shut first step is either a door that now gets opened or the end of the walk. The pending
    // action goes ahead only if that step was also the last.
    if (_path.front().isLockable(GetPathId()) && !ProcessDoorStop())
        Stop(_path.size() == 1);
}

// Keeps only the corners. From a reference cell it looks as far along the path as the line stays
// clear, then keeps the node before the first blocked one and goes on from there. With A, B, C, D,
// where D is the first out of reach, C and D remain. Needs a path that is not empty.
void CharacterComponent::StraightenPath(std::size_t earlierLength)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Node* under = grid ? grid->FindNode(GetTransform().Position()) : nullptr;
    if (!under)
        return;
    const int pathId = GetPathId();
    PathCell reference{under->x, under->y};
    // Tested both ways because the line can cross other cells on the way back: from (0,0) to (2,1)
    // it passes (1,0), in reverse (1,1). Only the outward line checks heights.
    const auto lineIsClear = [&](int x, int y) {
        return CheckApproxMovmentLine(pathId, reference.X, reference.Y, x, y, true) &&
               CheckApproxMovmentLine(pathId, x, y, reference.X, reference.Y, false);
    };

    std::vector<Node> straight;
    // A walker redirected on the move may not have a clear line to the first node, so that node is
    // then kept as a corner.
    if (earlierLength >= 1 && !lineIsClear(_path.front().x, _path.front().y)) {
        straight.push_back(_path.front());
        reference = {_path.front().x, _path.front().y};
    }
    for (std::size_t i = 1; i < _path.size(); ++i) {
        const Node* candidate = grid->FindNodeByCell(_path[i].x, _path[i].y);
        if (candidate && lineIsClear(candidate->x, candidate->y))
            continue;
        straight.push_back(_path[i - 1]);
        reference = {_path[i - 1].x, _path[i - 1].y};
    }
    straight.push_back(_path.back());
    _path = std::move(straight);
}

// Follows a Bresenham line from cell to cell, both ends included. Cells missing from the grid do
// not block it. With `check`, each cell's height is compared with the start, not with the cell
// before it.
bool CharacterComponent::CheckApproxMovmentLine(int busyId, int x0, int y0, int x1, int y1, bool check) const
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return false;
    const Node* start = grid->FindNodeByCell(x0, y0);
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    // Equal coordinates give -1, but that axis never steps: its difference is 0 and the tests on
    // err below then fail.
    const int sx = x1 > x0 ? 1 : -1;
    const int sy = y1 > y0 ? 1 : -1;
    int err = (dx > dy ? dx : -dy) / 2;
    int x = x0;
    int y = y0;
    while (true) {
        if (const Node* cell = grid->FindNodeByCell(x, y)) {
            if (!cell->walkable || cell->lockable || (cell->busyId != 0 && cell->busyId != busyId))
                return false;
            if (check && start && !grid->CheckClimbFalldownLimits(*start, *cell))
                return false;
        }
        if (x == x1 && y == y1)
            return true;
        const int e = err;
        if (e > -dx) {
            err -= dy;
            x += sx;
        }
        if (e < dy) {
            err += dx;
            y += sy;
        }
    }
}

void CharacterComponent::UpdateMovement()
{
    if (IsDead())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // While the game is paused nobody walks on: a walk that ended there would begin its action, a talk or a door,
    // behind the game's menu, and a talk would wait on the paused clock for ever. The pause counts from the moment it
    // is made, also in the frame whose time was taken before it.
    if (deltaTime <= 0 || engine::Time::Scale() <= 0)
        return;
    // While a path is left it has precedence; StepByStick gets its turn only once the path is
    // empty.
    if (_path.empty())
        StepByStick(deltaTime);
    else
        StepAlongPath(deltaTime);
}

// True while the body is busy with something other than idling or moving, or while the second
// layer is blending. Without an animator nothing holds the walker back.
bool CharacterComponent::AnimationHoldsMovement() const
{
    if (InWaiting || _waitAnimation)
        return true;
    const Ref<engine::Animator> animator = GetAnimator();
    if (!animator)
        return false;
    const engine::AnimatorStateInfo state = animator->CurrentState(0);
    if (!state.IsName("Idle") && !state.IsTag("Idle") && !state.IsTag("Movement"))
        return true;
    return animator->LayerCount() >= 2 && animator->IsInTransition(1);
}

// On the world map the body's own speeds are not used: a vehicle with speed 3 gives 3 * 1.7 = 5.1,
// before the skill modifier.
float CharacterComponent::DesiredWalkSpeed() const
{
    const Shared<Character> character = GetCharacter();
    const Walking::BodySpeeds body = Walking::SpeedsOf(character.Get());

    float speed = body.walk;
    if (Surroundings::InWorldView()) {
        const VehicleData* vehicle = Game::World()->Vehicle();
        speed = WorldMapWalkSpeed;
        if (Surroundings::DrivingVehicle() && vehicle)
            speed = vehicle->speed * WorldMapWalkSpeed;
        speed *= GetWorldMapSpeedModifier();
    } else if (_running) {
        // Measured in a straight line to the last node, not along the path, so a winding path can
        // slow the runner early.
        const float toEnd =
            _path.empty() ? 0.0f : engine::Distance(GetTransform().Position(), _path.back().GetPosition());
        speed = toEnd > RunSlowDownDistance ? body.run : body.run * RunSlowDownFactor;
    }
    if (Walking::InBattle(character.Get()) && IsHuman())
        speed /= BattleHumanSpeedDivisor;
    return speed;
}

// One frame of the walk. The checks come first, and none of them removes a step here, so a walker
// who has to wait can carry on later. A frame that reaches a node does not move the body.
void CharacterComponent::StepAlongPath(float deltaTime)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    // AI characters who are not part of the dialog keep walking.
    if (Surroundings::DialogOpen() && (!character->IsAI() || InDialog)) {
        ToIdle(false);
        return;
    }
    // StopPath leaves this mark when a walk is cut during a door animation; it frees the new walk
    // from the old one's wait.
    if (discardMovementWaitUse) {
        discardMovementWaitUse = false;
        movementWaitUse = false;
    } else if (movementWaitUse) {
        _moveSpeed = 0;
        _moveSpeedDesired = 0;
        return;
    }
    if (AnimationHoldsMovement()) {
        ToIdle(false);
        return;
    }

    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const int pathId = GetPathId();
    if (LastStepShut(grid.Get(), _path, pathId)) {
        ToIdle(false);
        return;
    }

    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    // A straightened step can span many cells, so outside battle the cell follows the body between
    // nodes.
    if (!character->InBattle() && grid)
        TrackCell(*grid, *this, position);

    const int cost = _path.front().diagonal ? 2 : 1;
    if (character->AP() < cost && !ToBattle) {
        ToIdle(false);
        DecayVehicleSpeed();
        return;
    }

    mMoving = true;
    Walking::RevealAround(*character, position);
    _destinationPosition = _path.front().GetPosition();
    _moveSpeedDesired = DesiredWalkSpeed();

    if (engine::Distance(position, _destinationPosition) < ArrivalDistance) {
        ReachStep(*this, *character, _path, cost, pathId);
    } else {
        // With no horizontal distance left there is no direction to turn to, so the old
        // orientation stays.
        if (const Vector3 heading = engine::Flat(_destinationPosition - position); engine::SqrMagnitude(heading) > 0)
            _destinationOrientation = engine::LookRotation(engine::Normalized(heading));
        Vector3 newPosition = engine::MoveTowards(position, _destinationPosition,
                                                  _moveSpeed * GetSpeedMultiplier() * _moveMultiplier * deltaTime);
        const bool onWorldMap = Surroundings::InWorldView();
        if (onWorldMap && Surroundings::DrivingVehicle())
            ProcessVehicleMovement(newPosition);
        if (!Surroundings::InMainMenuView() && !onWorldMap && grid)
            newPosition.y = EaseToGround(*grid, newPosition, deltaTime);
        transform.SetPosition(newPosition);
    }
    DecayVehicleSpeed();
}

void CharacterComponent::DecayVehicleSpeed()
{
    // Takes 0.1 off per call, whatever the frame time, so full speed is gone after about ten
    // calls.
    if (const Ref<Game>& game = Game::World())
        game->VehicleCurrentSpeed = engine::Clamp(game->VehicleCurrentSpeed - 0.1f, 0.0f, 1.0f);
}

// True means a door is being opened and the walk is on hold with its path kept. False leaves it to
// the caller to stop.
bool CharacterComponent::ProcessDoorStop()
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    const bool opensDoors =
        IsHuman() || (creature && creature->HasAbility(CreatureProto::CreatureAbility::KnockingDoor));
    if (!opensDoors || movementWaitUse || _path.empty())
        return false;

    const Ref<DoorComponent> door = FindDoorByLockable(_path.front());
    const Shared<Door> state = door ? door->door() : nullptr;
    if (!state)
        return false;
    // A locked door gives way only to its own side, and only in a fight.
    if (state->lockLevel != 0 && !(character->GetFraction() == state->fraction && character->InBattle()))
        return false;
    if (door->IsOpen() || _waitAnimation)
        return false;

    // Set before the animation starts, so that the callback's reset comes after it.
    movementWaitUse = true;
    discardMovementWaitUse = false;
    UseAnim(UseCallabck(this, [this, door] { OpenDoorOnTheWay(door); }), "Use");
    return true;
}

void CharacterComponent::OpenDoorOnTheWay(const Ref<DoorComponent>& door)
{
    // The door may have been opened during the animation, and OpenOrClose would then shut it.
    if (door && !door->IsOpen()) {
        door->OpenOrClose();
        if (const Ref<Game>& game = Game::World())
            game->gameEvents().OnLockInteract(door, GameEvents::LockInteractEventType::LockOpen);
        if (const Shared<Door> state = door->door())
            state->lockLevel = 0;
    }
    // Cleared even if the door is gone or already open, or the walker would wait for ever.
    movementWaitUse = false;
}

// Standing or forced, the path simply goes. A walker on the move in battle keeps the current step;
// elsewhere it gets a short one to a free cell nearby.
void CharacterComponent::StopPath(bool force)
{
    if (!mMoving || force) {
        mMoving = false;
        _path.clear();
    } else if (!_path.empty()) {
        if (Walking::InBattle(GetCharacter().Get())) {
            // The step under way finishes on its cell.
            _path.resize(1);
        } else if (const Ref<Pathfinder> grid = Pathfinder::Instance()) {
            if (Node* node = grid->FindNode(GetTransform().Position())) {
                // The next node can be far off after straightening, so only its direction counts:
                // from cell (3,3) towards (7,3) the walker aims for (4,3).
                const int dx = StepSign(_path.front().x - node->x);
                const int dy = StepSign(_path.front().y - node->y);
                _path.clear();
                if (Node* ahead = grid->FindNodeByCell(node->x + dx, node->y + dy)) {
                    const int pathId = GetPathId();
                    if (ahead->CanWalkable(pathId, true) && !ahead->lockable)
                        node = ahead;
                    if (const Node* free = grid->FindClosestNode(node->GetPosition(), pathId, true, 1, false)) {
                        const Node settle(*free, false);
                        // Claimed at once, so that no one else picks the cell while the walker is
                        // still on the way.
                        SetCell(settle.x, settle.y, false);
                        _path.push_back(settle);
                    }
                }
            }
        }
    }
    if (movementWaitUse)
        discardMovementWaitUse = true;
}

void CharacterComponent::Stop(bool doAction)
{
    const Shared<Character> character = GetCharacter();
    const Ref<Game>& game = Game::World();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (character && character->IsPlayer() && character->InBattle() && _path.empty() && grid &&
        !(game && game->IsLevelLoading())) {
        const Vector3 position = GetTransform().Position();
        if (const Node* under = grid->FindNode(position)) {
            const Vector3 offset = engine::Flat(under->GetPosition() - position);
            if (engine::SqrMagnitude(offset) > RecentreDistanceSquared) {
                // A free step back to the centre of the cell.
                ToBattle = true;
                // Without this, StopPath below would take the walker for standing and clear the
                // step just added.
                mMoving = true;
                _path.assign(1, Node(*under, false));
            }
        }
    }
    StopPath(false);
    movementWaitUse = false;
    discardMovementWaitUse = false;
    // If a step is left, ReachStep brings the walker to idle when it ends.
    if (_path.empty())
        ToIdle(doAction);
}

// Records the cell and claims its node if that is free or already the walker's own. While moving,
// a walker passing through another's cell leaves the claim as it is.
void CharacterComponent::SetCell(int x, int y, bool moving)
{
    if (!IsActiveAndEnabled())
        return;
    // Taking the same cell again keeps it, and hands it to nobody in between.
    if (_cell.X != x || _cell.Y != y)
        UnCell();
    _cell = {x, y};
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Node* node = grid ? grid->FindNodeByCell(x, y) : nullptr;
    if (!node)
        return;
    const int pathId = GetPathId();
    if (node->busyId == 0 || node->busyId == pathId)
        node->busyId = pathId;
    else if (!moving)
        node->busyId = 0;
}

} // namespace Zelk
