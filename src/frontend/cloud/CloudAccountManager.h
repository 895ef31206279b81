#pragma once

#include "engine/core/Callback.h"
#include "frontend/cloud/CloudStatusCode.h"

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

    /// Whether the player is signed in to the account.
    static bool IsLogged();
    /// The first of the account's slots that holds no save, or false and slot 0.
    static bool GetEmptySlot(int& slotId);
    /// Sends the slot's file to the server; `callback` (which may be empty) hears how it went.
    static void SetSaveData(int slot, engine::Action<CloudStatusCode> callback);
    /// Removes the slot's save from the server.
    static void DeleteSaveData(int slot, engine::Action<CloudStatusCode> callback);
};

} // namespace Zelk
