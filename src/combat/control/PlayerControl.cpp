#include "combat/control/PlayerControl.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void PlayerControl::LevelOut()
{
    NotBuiltYet("PlayerControl::LevelOut");
}

void PlayerControl::Reset()
{
    NotBuiltYet("PlayerControl::Reset");
}

void PlayerControl::ResetManualTarget()
{
    NotBuiltYet("PlayerControl::ResetManualTarget");
}

} // namespace Zelk
