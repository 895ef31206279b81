#include "screens/dialog/DialogHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void DialogHUD::End()
{
    NotBuiltYet("DialogHUD::End");
}

} // namespace Zelk
