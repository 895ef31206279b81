/*
 * Lets layouts react to toggles without code of their own. ToggleDisabler brings its own
 * disabling, that of an observed object and a direct call together in OnDisableToggle, while
 * ToggleAdapter turns a toggle's change into an event with a bool.
 */
#include "game/switches/ToggleSwitches.h"

#include "engine/core/Type.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/utils/SceneObjectLifeCycleObservable.h"

namespace Zelk::Utils {

void ToggleDisabler::Describe(engine::Type<ToggleDisabler>& type)
{
    type.Field("_toggle", &ToggleDisabler::_toggle)
        .Field("_goToObserve", &ToggleDisabler::_goToObserve)
        .Operation("OnDisableToggle", &ToggleDisabler::OnDisableToggle);
}

// Needs a wired _toggle, whichever way the call comes.
void ToggleDisabler::OnDisableToggle()
{
    _toggle->SetIsOn(false);
}

// Subscribed from creation to destruction, not just while enabled, so the observed object still
// counts while this component is disabled.
void ToggleDisabler::OnCreate()
{
    if (_goToObserve)
        _goToObserve->onDisabled.Add(this, &ToggleDisabler::OnObservedDisabled);
}

void ToggleDisabler::OnDisable()
{
    OnDisableToggle();
}

void ToggleDisabler::OnDestroy()
{
    // Undoes the subscription of OnCreate, so that the observed object does not call a destroyed
    // component.
    if (_goToObserve)
        _goToObserve->onDisabled.Remove(this, &ToggleDisabler::OnObservedDisabled);
}

void ToggleDisabler::OnObservedDisabled(const Ref<SceneObject>& /*observed*/)
{
    OnDisableToggle();
}

void ToggleAdapter::Describe(engine::Type<ToggleAdapter>& type)
{
    type.Field("_onToggleValueChange", &ToggleAdapter::_onToggleValueChange)
        .Operation("OnToggleChanged", &ToggleAdapter::OnToggleChanged);
}

void ToggleAdapter::OnToggleChanged(const Ref<engine::Toggle>& toggle)
{
    // The state is read from the toggle passed in, which must not be null.
    _onToggleValueChange.Raise(toggle->IsOn());
}

} // namespace Zelk::Utils
