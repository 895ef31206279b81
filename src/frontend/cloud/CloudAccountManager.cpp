#include "frontend/cloud/CloudAccountManager.h"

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

} // namespace Zelk
