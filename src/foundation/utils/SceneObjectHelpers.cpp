/*
 * Switches scene objects on or off through their components, calling `SetActive` only on a change.
 */
#include "foundation/utils/SceneObjectHelpers.h"

#include "engine/scene/Component.h"

namespace Zelk::Utils {

void SceneObjectHelpers::ChangeActivationState(const engine::Component* component, bool shouldActivate)
{
    if (component && component->GetSceneObject().ActiveSelf() != shouldActivate)
        component->GetSceneObject().SetActive(shouldActivate);
}

void SceneObjectHelpers::ChangeActivationState(std::span<const Ref<engine::Component>> components, bool shouldActivate)
{
    // Passes the plain pointer on, so an empty reference meets the null test of the single form.
    for (const Ref<engine::Component>& component : components)
        ChangeActivationState(component.Get(), shouldActivate);
}

} // namespace Zelk::Utils
