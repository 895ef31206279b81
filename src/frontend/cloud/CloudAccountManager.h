#pragma once

#include <string>

namespace Zelk {

/// The player's account on the save server, and the slots it keeps there.
class CloudAccountManager {
public:
    /// Whether the slot number is one of the account's.
    static bool IsSlotValid(int slot);
    /// The file name of such a slot in the persistent data directory, without its extension.
    static std::string GetSlotData(int slot);
    /// Talks to the production server, or to the one for testing.
    static void SwitchServerMode(bool prod);
    static bool IsProdServerMode();
};

} // namespace Zelk
