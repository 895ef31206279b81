#include "hud/uikit/UIHelper.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::UI::Utils {

bool UIHelper::IsPointerOverUI()
{
    NotBuiltYet("UIHelper::IsPointerOverUI");
    return false;
}

} // namespace Zelk::UI::Utils
