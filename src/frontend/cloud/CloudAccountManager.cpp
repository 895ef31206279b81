#include "frontend/cloud/CloudAccountManager.h"

#include "foundation/NotBuiltYet.h"

#include <algorithm>
#include <array>

namespace Zelk {

namespace {

/// The account's three slots: their local numbers and their names, on the wire and as file names.
struct CloudSlot {
    int number;
    const char* name;
};
constexpr std::array<CloudSlot, 3> CloudSlots{{{-3, "cloud_slot_0"}, {-4, "cloud_slot_1"}, {-5, "cloud_slot_2"}}};

} // namespace

bool CloudAccountManager::IsSlotValid(int slot)
{
    return std::ranges::any_of(CloudSlots, [slot](const CloudSlot& cloud) { return cloud.number == slot; });
}

std::string CloudAccountManager::GetSlotData(int slot)
{
    for (const CloudSlot& cloud : CloudSlots)
        if (cloud.number == slot)
            return cloud.name;
    return {};
}

bool CloudAccountManager::GetEmptySlot(int& slotId)
{
    NotBuiltYet("CloudAccountManager::GetEmptySlot");
    slotId = 0;
    return false;
}

void CloudAccountManager::SetSaveData(int, engine::Action<CloudStatusCode>)
{
    NotBuiltYet("CloudAccountManager::SetSaveData");
}

void CloudAccountManager::DeleteSaveData(int, engine::Action<CloudStatusCode>)
{
    NotBuiltYet("CloudAccountManager::DeleteSaveData");
}

// Until the slots are synchronised, a sign-in finds nothing to download.
void CloudAccountManager::SyncAllSaves(engine::Action<CloudStatusCode> callback)
{
    NotBuiltYet("CloudAccountManager::SyncAllSaves");
    CallCallback(callback, CloudStatusCode::Ok);
}

} // namespace Zelk
