#include "screens/dialog/MemoHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool MemoHUD::IsShown() const
{
    NotBuiltYet("MemoHUD::IsShown");
    return false;
}
} // namespace Zelk
