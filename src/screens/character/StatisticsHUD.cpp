#include "screens/character/StatisticsHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void StatisticsHUD::Close()
{
    NotBuiltYet("StatisticsHUD::Close");
}

} // namespace Zelk
