#include "screens/levelup/PdaUpgradeChanges.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void PdaUpgradeChanges::ModifyValue(const Ref<CharacterComponent>&, Stat, int)
{
    NotBuiltYet("PdaUpgradeChanges::ModifyValue");
}

} // namespace Zelk
