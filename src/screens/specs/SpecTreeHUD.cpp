#include "screens/specs/SpecTreeHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool SpecTreeHUD::IsOpen() const
{
    NotBuiltYet("SpecTreeHUD::IsOpen");
    return false;
}

void SpecTreeHUD::Close()
{
    NotBuiltYet("SpecTreeHUD::Close");
}

} // namespace Zelk
