/*
 * Reports its own qualified name to NotBuiltYet in place of doing work, one call for each member
 * defined here. The three bool queries then give a fixed answer should that call return: false for
 * a manual target and for alertness, true for camera snapping.
 */
#include "combat/control/PlayerControl.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void PlayerControl::ProcessTarget(ITargetable&, bool)
{
    NotBuiltYet("PlayerControl::ProcessTarget");
}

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

void PlayerControl::OnEndBattle()
{
    NotBuiltYet("PlayerControl::OnEndBattle");
}

bool PlayerControl::HasManualTarget() const
{
    NotBuiltYet("PlayerControl::HasManualTarget");
    return false;
}

bool PlayerControl::HasAlertness() const
{
    NotBuiltYet("PlayerControl::HasAlertness");
    return false;
}

bool PlayerControl::CameraAlwaysSnap()
{
    NotBuiltYet("PlayerControl::CameraAlwaysSnap");
    return true;
}

} // namespace Zelk
