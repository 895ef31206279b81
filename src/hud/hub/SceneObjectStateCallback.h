#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Tells others when its object is enabled or disabled. Code adds it to an object that it wants to watch.
class SceneObjectStateCallback : public engine::Component {
public:
    using OnStateEvent = Event<>;

    OnStateEvent onEnabled;
    OnStateEvent onDisabled;

    static void TryInvoke(const OnStateEvent& action) { action.Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk
