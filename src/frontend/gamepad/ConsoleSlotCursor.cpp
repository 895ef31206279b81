/*
 * Drives the game's shared slot cursor and acts on the cell under it. Once the gates are passed,
 * Update drops any focus outside the screen, then looks for a step, and reads A and X only when
 * there was none, so one frame does one thing. The last stick position and the covered flag are
 * carried from frame to frame, to tell a fresh press from one already counted or meant for a
 * dialog.
 */
#include "frontend/gamepad/ConsoleSlotCursor.h"

#include "combat/input/InputManager.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "frontend/gamepad/GamepadHelp.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/SlotSelectionManager.h"

#include <cmath>

namespace Zelk {

namespace {

using engine::Input;
using engine::KeyCode;
using Axis = InputManager::GamepadAxis;

// Unscoped, so that a value converts straight to the int that Step returns; the order must match
// the numbers given there.
enum Way { Left, Up, Right, Down };

/// Crossing the step outward counts once, as a press of the pad does.
bool Pushed(float now, float before, float sign)
{
    // The sign folds both directions into one test. For left, with sign -1, a stick going from 0.2
    // to -0.7 becomes -0.2 and then 0.7, which crosses 0.5 and counts.
    return now * sign > ConsoleSlotCursor::StickStep && before * sign <= ConsoleSlotCursor::StickStep;
}

/// On the workbench X makes the recipe, so nothing goes to the ground by it there.
bool WorkbenchShows(const PlayerHUD& hud)
{
    // An inventory that is hidden while in craft mode does not hold X back on other screens.
    const Ref<InventoryHUD>& inventory = hud.Inventory();
    return inventory && engine::Canvas::Shows(inventory->GetSceneObject()) && inventory->InCraftMode();
}

} // namespace

void ConsoleSlotCursor::Describe(engine::Type<ConsoleSlotCursor>&) {}

std::optional<int> ConsoleSlotCursor::Step()
{
    const Vector2 stick(InputManager::GetAxis(Axis::LeftStickX), InputManager::GetAxis(Axis::LeftStickY));
    // Both axes are stored before any test can return, so the next frame never compares with an
    // outdated position.
    const Vector2 before = std::exchange(_lastStick, stick);
    // Sideways is tested first: a diagonal push that crosses on both axes in one frame moves left
    // or right.
    if (Input::GetKeyDown(KeyCode::GamepadLeft) || Pushed(stick.x, before.x, -1))
        return Left;
    if (Input::GetKeyDown(KeyCode::GamepadRight) || Pushed(stick.x, before.x, 1))
        return Right;
    if (Input::GetKeyDown(KeyCode::GamepadUp) || Pushed(stick.y, before.y, 1))
        return Up;
    if (Input::GetKeyDown(KeyCode::GamepadDown) || Pushed(stick.y, before.y, -1))
        return Down;
    return std::nullopt;
}

void ConsoleSlotCursor::Update()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!game || !hud || InputManager::inputType == InputType::KeyMouse || !engine::Canvas::Shows(GetSceneObject()))
        return;
    // The count dialog, the memo reader and the fuse timer take the gamepad while they show, and the press that
    // closes one is theirs too.
    const bool covered = std::exchange(_covered, GamepadHelpController::UIMenuCovers(GetSceneObject()));
    // The local holds the last frame's answer and the member this frame's. When a dialog closes,
    // the local is still true for one frame, and input resumes in the frame after.
    if (covered || _covered)
        return;
    const Ref<SceneObject> focused = engine::EventSystem::Selected();
    if (focused && !focused->IsWithin(GetSceneObject()))
        engine::EventSystem::SetSelected(nullptr);

    SlotSelectionManager& cursor = game->slotSelector();
    const Ref<InventorySlot> cell = cursor.GetSelected();
    if (const std::optional<int> way = Step()) {
        // With no cell chosen, a step in any direction selects a first item and the direction
        // itself is ignored.
        if (!cell)
            cursor.SelectFirstItem(true);
        else if (*way == Left)
            cursor.SelectLeft(cell);
        else if (*way == Right)
            cursor.SelectRight(cell);
        else if (*way == Up)
            cursor.SelectUp(cell);
        else
            cursor.SelectDown(cell);
        return;
    }
    if (!cell)
        return;
    // When both buttons go down in one frame, A is taken and X is dropped.
    if (InputManager::GetKeyDown(InputManager::GamepadAction::A))
        hud->DoConsoleAction(cell);
    else if (InputManager::GetKeyDown(InputManager::GamepadAction::X) && !WorkbenchShows(*hud))
        hud->DoConsoleToGround(cell);
}

} // namespace Zelk
