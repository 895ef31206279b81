#pragma once

#include "combat/input/InputManager.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "frontend/gamepad/GamepadLayout.h"

#include <vector>

namespace engine {
class Image;
}

namespace Zelk {

/// Shows one button's glyph of the current gamepad layout. It shows only while gamepad help does, unless it is
/// permanent; hidden, it keeps its place in the layout.
class ConsoleButtonSprite : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleButtonSprite>& type);

    /// Shows the glyph at its own size.
    void SetSprite();

protected:
    void Start() override;
    void Update() override;

private:
    ConsoleButton currentButton = ConsoleButton::A;
    bool _permanent = false;
    Ref<engine::Image> _image;
};

/// Shows one set of objects to gamepad players and another to those with keyboard and mouse, as it starts.
class ConsoleSceneObjectSelector : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleSceneObjectSelector>& type);

protected:
    void Start() override;

private:
    std::vector<Ref<SceneObject>> consoleObjects;
    std::vector<Ref<SceneObject>> keymouseObjects;
};

/// Raises its events when a gamepad button goes down or up while its screen shows, so that a layout can bind a
/// button to an operation: B to a screen's close, a shoulder to its next page. B going down also answers the keys
/// bound to closing (Escape). A panel inside its object that binds the same button and shows, such as a question
/// over a form, takes the press instead.
class ConsoleAction : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleAction>& type);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool InnerActionTakes(InputManager::GamepadAction action) const;

    InputManager::GamepadAction actionDown = InputManager::GamepadAction::None;
    InputManager::GamepadAction actionUp = InputManager::GamepadAction::None;
    engine::BoundEvent<> onEventDown;
    engine::BoundEvent<> onEventUp;
    /// Its screen showed, with nothing over it, in the last frame.
    bool _free = false;
};

} // namespace Zelk
