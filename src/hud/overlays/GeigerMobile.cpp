#include "hud/overlays/GeigerMobile.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void GeigerMobile::Describe(engine::Type<GeigerMobile>&) {}

void GeigerMobile::Invalidate()
{
    NotBuiltYet("GeigerMobile::Invalidate");
}

} // namespace Zelk
