/*
 * Runs the two orders that a player gives a team mate: fight this enemy, or hold this cell. Each
 * is a wait state that changes the cursor and adds a tap listener in `Begin`, follows the game in
 * `Update`, and undoes both in `End`. A tap that completes an order moves the mate into battle,
 * sets his AI goal and calls `Finish`, which leads to `End` through the HUD. The enemy order takes
 * one tap on the current candidate, while the cell order uses the HUD's shared cell marker to
 * remember the first of two taps.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/GesturesHelper.h"
#include "combat/input/InputManager.h"
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/CellRenderer.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Geometry.h"
#include "engine/input/Input.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "hud/hub/WaitState.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

using Tapping = UI::Utils::GesturesHelper;
using CursorMode = PlayerHUD::ActionCursorMode;

constexpr float OrderRayLength = 999.0f;
/// Above the ground of its cell, so that the ground does not hide the marker.
constexpr float MarkerLift = 0.05f;

Shared<PlayerSelection> PlayersSelection()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    return player ? player->Selection() : nullptr;
}

Ref<PlayerControl> OrderingPlayer()
{
    const Ref<Game>& game = Game::World();
    return game ? game->Player() : nullptr;
}

/// The ray from the main camera through the pointer; none without a camera.
std::optional<engine::Ray> PointerRay()
{
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    return camera->ScreenPointToRay(engine::Input::MousePosition());
}

bool IsTapEnd(const engine::Gesture& gesture)
{
    // Taps in other phases are answered with false and change nothing, so one tap acts once, at
    // its end.
    return gesture.State() == engine::GestureState::Ended;
}

void ClearCellMarker(const PlayerHUD& hud)
{
    if (hud.cellMarker)
        hud.cellMarker->Clear();
}

} // namespace

// The order to fight a chosen enemy.

TeamMateBestTarget::TeamMateBestTarget(Ref<CharacterComponent> teamMate) : _teammate(std::move(teamMate)) {}

void TeamMateBestTarget::Begin()
{
    _owner->SetActionCursor(CursorMode::BestTarget);
    // The cursor point starts at the mate; `PlayerHUD::GetWaitStateCursorPosition` reads it from
    // here.
    if (_teammate)
        consolePoint = _teammate->GetSceneObject().GetTransform().Position();
    Tapping::AddTapListener({this, &TeamMateBestTarget::OnTap}, true);
}

void TeamMateBestTarget::Update()
{
    // With other kinds of input the candidate is not touched here and stays as `SetCandidate` last
    // left it.
    if (InputManager::inputType != InputType::KeyMouse)
        return;
    const Ref<PlayerControl> player = OrderingPlayer();
    const Ref<CharacterComponent> playerCharacter = Game::PlayerCharacter();
    const std::optional<engine::Ray> ray = PointerRay();
    Ref<CharacterComponent> candidate;
    if (player && playerCharacter && ray) {
        float distance = OrderRayLength;
        const Ref<CharacterComponent> picked = player->RayCast(*ray, distance, true).As<CharacterComponent>();
        // Friends and neutral picks count as no candidate, so moving the pointer off an enemy also
        // clears the choice.
        if (picked && picked->IsEnemy(*playerCharacter))
            candidate = picked;
    }
    // The highlight is changed when the pick changes, not in every frame. A dead pick is stored as
    // null, so it keeps differing from `_candidate` and the call repeats, with nothing to
    // highlight.
    if (candidate != _candidate)
        SetCandidate(candidate);
}

void TeamMateBestTarget::SetCandidate(const Ref<CharacterComponent>& candidate)
{
    const Shared<PlayerSelection> selection = PlayersSelection();
    // The old highlight goes before the new candidate is stored, as afterwards nothing would
    // remember whom to clear.
    if (_candidate && selection)
        selection->StopHighlight(*_candidate);
    _candidate = candidate && !candidate->IsDead() ? candidate : nullptr;
    if (_candidate && selection)
        selection->ShowTargetHighlight(*_candidate);
}

bool TeamMateBestTarget::OnTap(engine::Gesture& gesture)
{
    if (!IsTapEnd(gesture))
        return false;
    // The order states hold shares of themselves for the call, as clearing the slot drops the HUD's.
    const Shared<WaitState> keep = SharedFrom(this);
    // The candidate was alive when it was chosen but may have died since, so this is checked
    // again. If the check fails, the tap just ends the order.
    if (_candidate && !_candidate->IsDead() && _teammate) {
        Game::World()->battle().ToBattle(*_teammate, false);
        // The target is handed over by the name of its object, not by reference.
        _teammate->SetAIBestTarget(_candidate->GetSceneObject().Name());
    }
    Finish();
    return true;
}

void TeamMateBestTarget::End()
{
    // This takes the highlight off the last candidate, however the order ended.
    SetCandidate(nullptr);
    _owner->SetActionCursor(CursorMode::Normal);
    Tapping::RemoveTapListener({this, &TeamMateBestTarget::OnTap});
}

// The order to hold a chosen cell.

TeamMateCaputurePoint::TeamMateCaputurePoint(Ref<CharacterComponent> teamMate) : _teammate(std::move(teamMate)) {}

void TeamMateCaputurePoint::Begin()
{
    // Without the template the order still works; it just has no marker of its own on the cell.
    if (const Shared<engine::Template> marker =
            ResourceManager::Load<engine::Template>(MarkerTemplate, ResourceManager::EXT_TEMPLATE))
        _visualPoint = engine::Instantiate(*marker);
    _owner->SetActionCursor(CursorMode::CapturePoint);
    if (_teammate) {
        consolePoint = _teammate->GetSceneObject().GetTransform().Position();
        const Shared<Character> character = _teammate->GetCharacter();
        if (_owner->MovesCells && character)
            _owner->MovesCells->ShowMovesCells(*_teammate, character->Stats().ActionPoints());
    }
    Tapping::AddTapListener({this, &TeamMateCaputurePoint::OnTap}, true);
    // A mark left on a cell from earlier would turn the first tap there into the second and give
    // the order at once.
    ClearCellMarker(*_owner);
}

void TeamMateCaputurePoint::Update()
{
    const Shared<PlayerSelection> selection = PlayersSelection();
    // Selecting again in each frame keeps the mate selected for as long as the order is open.
    if (selection && _teammate)
        selection->Select(*_teammate);
}

bool TeamMateCaputurePoint::OnTap(engine::Gesture& gesture)
{
    if (!IsTapEnd(gesture))
        return false;
    const Ref<PlayerControl> player = OrderingPlayer();
    const std::optional<engine::Ray> ray = PointerRay();
    if (!player || !ray)
        return true;
    float distance = OrderRayLength;
    // The cast is made for its distance, not for the object hit: the point that far along the ray
    // is what gets matched to a cell.
    player->RayCast(*ray, distance, true);
    TapAt(ray->GetPoint(distance));
    return true;
}

void TeamMateCaputurePoint::TapAt(const Vector3& point)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Node* cell = grid ? grid->FindNode(point) : nullptr;
    // A tap beside the grid or on a cell that cannot be walked leaves the order open, so the
    // player can try again.
    if (!cell || !cell->walkable || !_teammate)
        return;
    const Ref<UI::CellMarker>& marker = _owner->cellMarker;
    const std::optional<Node>* const markedNode = marker ? &marker->TargetNode() : nullptr;
    const bool marked = markedNode && *markedNode && (*markedNode)->ID == cell->ID;
    // With the marker on cell 41, a tap on 57 moves it there and returns; another tap on 57 passes
    // and gives the order. If the HUD has no cell marker, nothing can remember a first tap, so the
    // first valid one gives the order.
    if (marker && !marked) {
        marker->HighlightNode(*cell);
        // The order's own marker stands on the cell that a second tap would give.
        if (_visualPoint)
            _visualPoint->GetTransform().SetPosition(cell->GetPosition() + Vector3(0, MarkerLift, 0));
        return;
    }
    const Shared<WaitState> keep = SharedFrom(this);
    Game::World()->battle().ToBattle(*_teammate, false);
    // The reset stands before the new capture point, so that it cannot touch the point just given.
    _teammate->ResetAIBattleData();
    _teammate->SetAICapturePoint(cell->ID);
    Finish();
}

void TeamMateCaputurePoint::End()
{
    // The exchange empties the member before the object is destroyed, so the state keeps no
    // reference to it.
    if (_visualPoint)
        engine::Destroy(std::exchange(_visualPoint, nullptr));
    _owner->SetActionCursor(CursorMode::Normal);
    // The listener is named by the same object and method as in `Begin`; left in place, it would
    // go on receiving taps after the order.
    Tapping::RemoveTapListener({this, &TeamMateCaputurePoint::OnTap});
    ClearCellMarker(*_owner);
}

} // namespace Zelk
