/*
 * Passes both calls to NotBuiltYet; InContextMenu then answers that no menu is shown.
 */
#include "hud/contextmenu/ContextMenuHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool ContextMenuHUD::InContextMenu() const
{
    NotBuiltYet("ContextMenuHUD::InContextMenu");
    return false;
}

void ContextMenuHUD::Cancel()
{
    NotBuiltYet("ContextMenuHUD::Cancel");
}

} // namespace Zelk
