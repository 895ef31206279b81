#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/hub/CanvasesSwitcher.h"

namespace engine {
class Button;
}

// Components that layouts wire to what they switch on and off. They hold no state of the game.
namespace Zelk::Utils {

/// Switches one component on or off when a layout's event calls it.
class BehaviourDisablerEnabler final : public engine::Component {
public:
    static void Describe(engine::Type<BehaviourDisablerEnabler>& type);

    void Enable();
    void Disable();

private:
    Ref<engine::Component> _behaviour;
};

/// Keeps a button unusable until the player's character is ready.
class ButtonOnPlayerInitedDisablerEnabler final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonOnPlayerInitedDisablerEnabler>& type);

private:
    void OnCreate() override;
    Routine WaitForPlayer();

    Ref<engine::Button> _button;
};

/// Sets the HUD's canvases of one kind as it is enabled, and the other way as it is disabled.
class CanvasDisablerEnabler final : public engine::Component {
public:
    using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

    static void Describe(engine::Type<CanvasDisablerEnabler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCanvasesEnabled(bool enabled) const;

    CanvasKind _kind = CanvasKind::None;
    bool _enableAction = false;
};

/// Activates its objects as it is enabled, and deactivates them as it is disabled, each way when asked to.
class SceneObjectsDisablerEnabler final : public engine::Component {
public:
    static void Describe(engine::Type<SceneObjectsDisablerEnabler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _disabbleObjectsOnDisable = false;
    engine::BoundEvent<> _onDisableEvent;
    bool _enableObjectsOnEnable = false;
    engine::BoundEvent<> _onEnableEvent;
    std::vector<Ref<SceneObject>> _objects;
};

/// The same for components.
class ComponentsDisablerEnabler final : public engine::Component {
public:
    static void Describe(engine::Type<ComponentsDisablerEnabler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _disableOnDisable = false;
    engine::BoundEvent<> _onDisableEvent;
    bool _enableOnEnable = false;
    engine::BoundEvent<> _onEnableEvent;
    std::vector<Ref<engine::Component>> _components;
};

} // namespace Zelk::Utils
