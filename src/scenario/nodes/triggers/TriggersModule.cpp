/*
 * Registers all trigger nodes by running the event and the world registration.
 */
#include "scenario/nodes/triggers/TriggerNodes.h"

namespace Zelk {

void RegisterTriggerNodes()
{
    RegisterEventTriggerNodes();
    RegisterWorldTriggerNodes();
}

} // namespace Zelk
