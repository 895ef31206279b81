/*
 * Small components that pass their own enabling and disabling, or a call from a layout, on to
 * other things. Most act in OnEnable and OnDisable: the object and component switches raise an
 * event and then walk their list, and the canvas switch goes through the HUD. The button switch
 * differs, as it polls for the player's character in a routine.
 */
#include "game/switches/DisablerEnablers.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Button.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk::Utils {

namespace {

// Follows the chain from world to player to character, where any link may still be missing while a
// level loads; a missing link counts as not ready.
bool IsPlayerReady()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    return character && character->IsInited();
}

} // namespace

void BehaviourDisablerEnabler::Describe(engine::Type<BehaviourDisablerEnabler>& type)
{
    type.Field("_behaviour", &BehaviourDisablerEnabler::_behaviour)
        .Operation("Enable", &BehaviourDisablerEnabler::Enable)
        .Operation("Disable", &BehaviourDisablerEnabler::Disable);
}

// Acts only on a real change, so calling it twice sets the component once.
void BehaviourDisablerEnabler::Enable()
{
    if (_behaviour && !_behaviour->Enabled())
        _behaviour->SetEnabled(true);
}

void BehaviourDisablerEnabler::Disable()
{
    if (_behaviour && _behaviour->Enabled())
        _behaviour->SetEnabled(false);
}

void ButtonOnPlayerInitedDisablerEnabler::Describe(engine::Type<ButtonOnPlayerInitedDisablerEnabler>& type)
{
    type.Field("_button", &ButtonOnPlayerInitedDisablerEnabler::_button);
}

// Needs a wired _button. When the character is already inited, the button is usable at once and no
// routine starts.
void ButtonOnPlayerInitedDisablerEnabler::OnCreate()
{
    const bool ready = IsPlayerReady();
    _button->SetEnabled(ready);
    if (!ready)
        StartRoutine(WaitForPlayer());
}

Routine ButtonOnPlayerInitedDisablerEnabler::WaitForPlayer()
{
    _button->SetEnabled(false);
    // Looks once per frame. After the button is switched on the routine ends, so a later change of
    // character does not switch it off again.
    while (!IsPlayerReady())
        co_await engine::NextFrame();
    _button->SetEnabled(true);
}

void CanvasDisablerEnabler::Describe(engine::Type<CanvasDisablerEnabler>& type)
{
    type.Field("_kind", &CanvasDisablerEnabler::_kind).Field("_enableAction", &CanvasDisablerEnabler::_enableAction);
}

void CanvasDisablerEnabler::OnEnable()
{
    SetCanvasesEnabled(_enableAction);
}

void CanvasDisablerEnabler::OnDisable()
{
    // The opposite of OnEnable, not the state from before: with _enableAction false the canvases
    // go off while this component is enabled and on when it is disabled.
    SetCanvasesEnabled(!_enableAction);
}

void CanvasDisablerEnabler::SetCanvasesEnabled(bool enabled) const
{
    const Ref<Game>& game = Game::World();
    // Without a kind, a world or a HUD the request is dropped and not repeated later, so the HUD
    // has to exist when this component is enabled.
    if (_kind == CanvasKind::None || !game || !game->HUD())
        return;
    if (const Ref<UI::Utils::CanvasesSwitcher>& switcher = game->HUD()->GetCanvasesSwitcher())
        switcher->SetCanvasesEnabled(_kind, enabled);
}

void SceneObjectsDisablerEnabler::Describe(engine::Type<SceneObjectsDisablerEnabler>& type)
{
    type.Field("_disabbleObjectsOnDisable", &SceneObjectsDisablerEnabler::_disabbleObjectsOnDisable)
        .Field("_onDisableEvent", &SceneObjectsDisablerEnabler::_onDisableEvent)
        .Field("_enableObjectsOnEnable", &SceneObjectsDisablerEnabler::_enableObjectsOnEnable)
        .Field("_onEnableEvent", &SceneObjectsDisablerEnabler::_onEnableEvent)
        .Field("_objects", &SceneObjectsDisablerEnabler::_objects);
}

void SceneObjectsDisablerEnabler::OnEnable()
{
    // The flag governs the event as well as the objects: when it is off, neither happens.
    if (!_enableObjectsOnEnable)
        return;
    // Raised before the loop, so listeners run while the objects still have their old state.
    _onEnableEvent.Raise();
    for (const Ref<SceneObject>& object : _objects) {
        // Empty entries are skipped, and objects that are already active are left alone.
        if (object && !object->ActiveSelf())
            object->SetActive(true);
    }
}

void SceneObjectsDisablerEnabler::OnDisable()
{
    // Independent of the enabling flag, so a layout can ask for one direction only.
    if (!_disabbleObjectsOnDisable)
        return;
    _onDisableEvent.Raise();
    for (const Ref<SceneObject>& object : _objects) {
        if (object && object->ActiveSelf())
            object->SetActive(false);
    }
}

void ComponentsDisablerEnabler::Describe(engine::Type<ComponentsDisablerEnabler>& type)
{
    type.Field("_disableOnDisable", &ComponentsDisablerEnabler::_disableOnDisable)
        .Field("_onDisableEvent", &ComponentsDisablerEnabler::_onDisableEvent)
        .Field("_enableOnEnable", &ComponentsDisablerEnabler::_enableOnEnable)
        .Field("_onEnableEvent", &ComponentsDisablerEnabler::_onEnableEvent)
        .Field("_components", &ComponentsDisablerEnabler::_components);
}

void ComponentsDisablerEnabler::OnEnable()
{
    // Works as in SceneObjectsDisablerEnabler: the flag covers both event and list, and the event
    // comes first.
    if (!_enableOnEnable)
        return;
    _onEnableEvent.Raise();
    for (const Ref<engine::Component>& component : _components) {
        if (component && !component->Enabled())
            component->SetEnabled(true);
    }
}

void ComponentsDisablerEnabler::OnDisable()
{
    if (!_disableOnDisable)
        return;
    _onDisableEvent.Raise();
    for (const Ref<engine::Component>& component : _components) {
        // Switches off the component alone; the object that carries it stays active.
        if (component && component->Enabled())
            component->SetEnabled(false);
    }
}

} // namespace Zelk::Utils
