#pragma once

#include "foundation/Prelude.h"

#include <span>

namespace Zelk::Utils {

class SceneObjectHelpers {
public:
    /// Sets the object's own active flag where it differs. Absent components are passed over.
    static void ChangeActivationState(const engine::Component* component, bool shouldActivate);
    static void ChangeActivationState(std::span<const Ref<engine::Component>> components, bool shouldActivate);
};

} // namespace Zelk::Utils
