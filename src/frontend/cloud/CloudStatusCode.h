#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

namespace Zelk {

/// The result of every operation of the save server and of its client: 0 to 15 are the server's answers, 100 and on
/// the client's own.
NAMED_ENUM(CloudStatusCode, Ok, Error, ServerIsBusy, CannotEulaAccept, WrongCredentials, InvalidAuthToken,
           AccountAlreadyExist, AccountAlreadyLogged, AccountNotFound, AccountNotCreated, AccountNotDeleted,
           CannotResetPassword, SaveIsEmpty, SaveNotFound, SaveNotSavedToCloud, SaveNotDeletedFromCloud,
           NeedReSyncSave = 100, LocalCredentialsError, NetworkServicesError, ConnectionTimeoutError);

} // namespace Zelk
