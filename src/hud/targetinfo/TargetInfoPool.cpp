/*
 * Request and release each pass their name to `NotBuiltYet`; a request that gets past it yields
 * null.
 */
#include "hud/targetinfo/TargetInfoPool.h"

#include "foundation/NotBuiltYet.h"
#include "hud/targetinfo/TargetInfoHUD.h"

namespace Zelk {

Ref<TargetInfoHUD> TargetInfoPool::GetFreeTargetInfo()
{
    NotBuiltYet("TargetInfoPool::GetFreeTargetInfo");
    return nullptr;
}

void TargetInfoPool::Release(const Ref<TargetInfoHUD>&)
{
    NotBuiltYet("TargetInfoPool::Release");
}

} // namespace Zelk
