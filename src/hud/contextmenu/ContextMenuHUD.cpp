#include "hud/contextmenu/ContextMenuHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool ContextMenuHUD::InContextMenu() const
{
    NotBuiltYet("ContextMenuHUD::InContextMenu");
    return false;
}

} // namespace Zelk
