#include "hud/overlays/ContextMenuHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool ContextMenuHUD::InContextMenu() const
{
    NotBuiltYet("ContextMenuHUD::InContextMenu");
    return false;
}

void ContextMenuHUD::Show(const Vector3&, const ChoiceHandler&, MenuType, MenuType, bool)
{
    NotBuiltYet("ContextMenuHUD::Show");
}

void ContextMenuHUD::Cancel()
{
    NotBuiltYet("ContextMenuHUD::Cancel");
}

} // namespace Zelk
