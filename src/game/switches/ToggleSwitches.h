#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Toggle;
}

namespace Zelk::Utils {

class SceneObjectLifeCycleObservable;

/// An authored event with a truth value.
using BoolEvent = engine::BoundEvent<bool>;

/// Switches a toggle off when another object is disabled, when it is disabled itself, or when a layout's event asks.
class ToggleDisabler final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleDisabler>& type);

    void OnDisableToggle();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnObservedDisabled(const Ref<SceneObject>& observed);

    Ref<engine::Toggle> _toggle;
    Ref<SceneObjectLifeCycleObservable> _goToObserve;
};

/// Passes a toggle's change on, with the toggle's state.
class ToggleAdapter final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleAdapter>& type);

    void OnToggleChanged(const Ref<engine::Toggle>& toggle);

private:
    BoolEvent _onToggleValueChange;
};

} // namespace Zelk::Utils
