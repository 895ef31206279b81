#include "game/world/AutoOverlap.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool AutoOverlap::OverlapInsideObjects() const
{
    NotBuiltYet("AutoOverlap::OverlapInsideObjects");
    return false;
}

} // namespace Zelk
