#include "hud/overlays/BoardHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void BoardHUD::Describe(engine::Type<BoardHUD>&) {}

void BoardHUD::Invalidate()
{
    NotBuiltYet("BoardHUD::Invalidate");
}

} // namespace Zelk
