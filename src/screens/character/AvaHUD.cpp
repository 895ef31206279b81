#include "screens/character/AvaHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void AvaHUD::Invalidate()
{
    NotBuiltYet("AvaHUD::Invalidate");
}

} // namespace Zelk
