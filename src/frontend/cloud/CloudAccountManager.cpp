#include "frontend/cloud/CloudAccountManager.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

bool CloudAccountManager::IsSlotValid(int)
{
    NotBuiltYet("CloudAccountManager::IsSlotValid");
    return false;
}

std::string CloudAccountManager::GetSlotData(int)
{
    NotBuiltYet("CloudAccountManager::GetSlotData");
    return {};
}

void CloudAccountManager::SwitchServerMode(bool)
{
    NotBuiltYet("CloudAccountManager::SwitchServerMode");
}

bool CloudAccountManager::IsProdServerMode()
{
    NotBuiltYet("CloudAccountManager::IsProdServerMode");
    return false;
}

} // namespace Zelk
