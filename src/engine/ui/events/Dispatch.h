#pragma once

#include "engine/ui/EventHandlers.h"

namespace engine {

/// The nearest object at or above `from` with a running handler of this kind.
Ref<SceneObject> FindHandler(const Ref<SceneObject>& from, EventKind kind);

/// Calls each running handler on the object, if there is one. A handler's failure costs only that call.
void Send(const Ref<SceneObject>& target, EventKind kind, EventData& event);
void SendUpwards(const Ref<SceneObject>& from, EventKind kind, EventData& event);

} // namespace engine
