#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk::Utils {

/// An authored event that carries a scene object.
using SOEvent = engine::BoundEvent<Ref<SceneObject>>;

/// Passes its object's lifecycle on to a layout's calls, each with the object.
class SceneObjectLifeCycleObservable : public engine::Component {
public:
    static void Describe(engine::Type<SceneObjectLifeCycleObservable>& type);

    SOEvent onCreated;
    SOEvent onStarted;
    SOEvent onDestroyed;
    SOEvent onDisabled;
    SOEvent onEnabled;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<SceneObject> _go;
};

} // namespace Zelk::Utils
