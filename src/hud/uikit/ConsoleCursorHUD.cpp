#include "hud/uikit/ConsoleCursorHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void ConsoleCursorHUD::Describe(engine::Type<ConsoleCursorHUD>&) {}

void ConsoleCursorHUD::SetMode(int)
{
    NotBuiltYet("ConsoleCursorHUD::SetMode");
}

} // namespace Zelk
