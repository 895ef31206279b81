/*
 * Hands out the base module's record of a pointer through a public const method, with no state of
 * its own.
 */
#include "game/ui/StandaloneInputModuleEx.h"

#include "engine/core/Type.h"

namespace Zelk {

void StandaloneInputModuleEx::Describe(engine::Type<StandaloneInputModuleEx>& type)
{
    type.Extends<engine::UIInputModule>();
}

const engine::PointerEventData* StandaloneInputModuleEx::GetLastPointer(int pointerId) const
{
    return GetLastPointerEventData(pointerId);
}

} // namespace Zelk
