/*
 * Raises the component's two events when the engine enables or disables it.
 */
#include "hud/hub/SceneObjectStateCallback.h"

namespace Zelk {

void SceneObjectStateCallback::OnEnable()
{
    TryInvoke(onEnabled);
}

void SceneObjectStateCallback::OnDisable()
{
    TryInvoke(onDisabled);
}

} // namespace Zelk
