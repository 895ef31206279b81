#include "rules/results/ExperienceDataHolder.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

int ExperienceDataHolder::AddExp(int, bool)
{
    NotBuiltYet("ExperienceDataHolder::AddExp");
    return 0;
}

} // namespace Zelk
