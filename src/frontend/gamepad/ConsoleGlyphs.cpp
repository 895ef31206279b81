#include "frontend/gamepad/ConsoleGlyphs.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frontend/gamepad/GamepadHelp.h"
#include "game/Game.h"

namespace Zelk {

namespace {

bool HelpVisible()
{
    const Ref<Game>& game = Game::World();
    return game && game->ConsoleHelpVisible();
}

/// B also answers the keys bound to closing, so that Escape leaves a screen as B does.
bool WentDown(InputManager::GamepadAction action)
{
    if (action == InputManager::GamepadAction::B)
        return InputManager::GetKeyDown(InputManager::Action::Close);
    return InputManager::GetKeyDown(action);
}

void ActivateAll(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(active);
    }
}

} // namespace

void ConsoleButtonSprite::Describe(engine::Type<ConsoleButtonSprite>& type)
{
    type.Field("currentButton", &ConsoleButtonSprite::currentButton)
        .Field("_permanent", &ConsoleButtonSprite::_permanent)
        .Operation("SetSprite", &ConsoleButtonSprite::SetSprite);
}

void ConsoleButtonSprite::Start()
{
    _image = GetSceneObject().GetComponent<engine::Image>();
    SetSprite();
}

void ConsoleButtonSprite::SetSprite()
{
    const Shared<GamepadLayout>& layout = InputManager::GetGamepadLayout();
    if (!_image || !layout)
        return;
    _image->SetSprite(layout->GetSprite(currentButton));
    _image->SetNativeSize();
}

void ConsoleButtonSprite::Update()
{
    if (_image)
        _image->SetColor(Color::White.WithAlpha(_permanent || HelpVisible() ? 1.0f : 0.0f));
}

void ConsoleSceneObjectSelector::Describe(engine::Type<ConsoleSceneObjectSelector>& type)
{
    type.Field("consoleObjects", &ConsoleSceneObjectSelector::consoleObjects)
        .Field("keymouseObjects", &ConsoleSceneObjectSelector::keymouseObjects);
}

void ConsoleSceneObjectSelector::Start()
{
    const bool gamepad = InputManager::inputType != InputType::KeyMouse;
    ActivateAll(consoleObjects, gamepad);
    ActivateAll(keymouseObjects, !gamepad);
}

void ConsoleAction::Describe(engine::Type<ConsoleAction>& type)
{
    type.Field("actionDown", &ConsoleAction::actionDown)
        .Field("actionUp", &ConsoleAction::actionUp)
        .Field("onEventDown", &ConsoleAction::onEventDown)
        .Field("onEventUp", &ConsoleAction::onEventUp);
}

void ConsoleAction::Update()
{
    // A screen that another covers, or a small dialog over it, leaves the button to the one on top; so does one that
    // has only just come back, as the press that closed the other is the other's.
    const bool free = engine::Canvas::Shows(GetSceneObject()) && !GamepadHelpController::UIMenuCovers(GetSceneObject());
    if (!std::exchange(_free, free) || !free)
        return;
    if (actionDown != InputManager::GamepadAction::None && WentDown(actionDown) && !InnerActionTakes(actionDown))
        onEventDown.Raise();
    if (actionUp != InputManager::GamepadAction::None && InputManager::GetKeyUp(actionUp))
        onEventUp.Raise();
}

bool ConsoleAction::InnerActionTakes(InputManager::GamepadAction action) const
{
    for (const Ref<ConsoleAction>& inner : GetSceneObject().GetComponentsInChildren<ConsoleAction>()) {
        if (inner.Get() != this && inner->actionDown == action && engine::Canvas::Shows(inner->GetSceneObject()))
            return true;
    }
    return false;
}

void ConsoleAction::OnDisable()
{
    // A page that was hidden and comes back in the frame of a press did not show when the press was made.
    _free = false;
}

} // namespace Zelk
