/*
 * Raises one bound event for each lifecycle call, passing the scene object that `OnCreate` stored
 * in `_go`. The later handlers don't look it up again, so they depend on `OnCreate` having run
 * first.
 */
#include "foundation/utils/SceneObjectLifeCycleObservable.h"

#include "engine/core/Type.h"

namespace Zelk::Utils {

void SceneObjectLifeCycleObservable::Describe(engine::Type<SceneObjectLifeCycleObservable>& type)
{
    type.Field("onCreated", &SceneObjectLifeCycleObservable::onCreated)
        .Field("onStarted", &SceneObjectLifeCycleObservable::onStarted)
        .Field("onDestroyed", &SceneObjectLifeCycleObservable::onDestroyed)
        .Field("onDisabled", &SceneObjectLifeCycleObservable::onDisabled)
        .Field("onEnabled", &SceneObjectLifeCycleObservable::onEnabled);
}

void SceneObjectLifeCycleObservable::OnCreate()
{
    // Set before the event is raised, so the listeners of `onCreated` already receive the object.
    _go = &GetSceneObject();
    onCreated.Raise(_go);
}

void SceneObjectLifeCycleObservable::Start()
{
    onStarted.Raise(_go);
}

void SceneObjectLifeCycleObservable::OnEnable()
{
    onEnabled.Raise(_go);
}

void SceneObjectLifeCycleObservable::OnDisable()
{
    onDisabled.Raise(_go);
}

void SceneObjectLifeCycleObservable::OnDestroy()
{
    onDestroyed.Raise(_go);
}

} // namespace Zelk::Utils
