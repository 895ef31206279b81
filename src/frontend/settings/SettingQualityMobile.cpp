#include "frontend/settings/SettingQualityMobile.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool SettingQualityMobile::SetSettings(int, bool, bool, InitKind)
{
    NotBuiltYet("SettingQualityMobile::SetSettings");
    return false;
}

} // namespace Zelk
