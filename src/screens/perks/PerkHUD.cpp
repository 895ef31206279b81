#include "screens/perks/PerkHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void PerkHUD::ShowInfo()
{
    NotBuiltYet("PerkHUD::ShowInfo");
}

} // namespace Zelk
