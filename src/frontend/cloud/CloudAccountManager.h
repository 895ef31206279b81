#pragma once

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Component.h"
#include "frontend/cloud/API.h"
#include "frontend/cloud/CloudAccountConfig.h"
#include "frontend/cloud/CloudStatusCode.h"
#include "frontend/cloud/CloudWire.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zelk {

/// The player's account on the save server, and the slots it keeps there.
class CloudAccountManager final : public engine::Component {
public:
    /// A command's own parameters, sent after the base ones in this order; empty values are not sent.
    using HeaderData = engine::HttpHeaders;
    /// What a command does with its answer: the results (by lower-case name, "status" always among them), the
    /// response body or none, and the caller's completion callback, which it must reach through `CallCallback`.
    using RequestCallback =
        engine::Action<CloudResults&, const std::optional<std::string>&, const engine::Action<CloudStatusCode>&>;

    /// Whether the slot number is one of the account's.
    static bool IsSlotValid(int slot);
    /// The file name of such a slot in the persistent data directory, without its extension.
    static std::string GetSlotData(int slot);
    /// Talks to the production server, or to the one for testing.
    static void SwitchServerMode(bool prod);
    static bool IsProdServerMode();

    /// Whether the player is signed in to the account in this run.
    static bool IsLogged();
    /// The first of the account's slots that holds no save, here or on the server, or false and slot 0.
    static bool GetEmptySlot(int& slotId);
    /// Sends the slot's file to the server; `callback` (which may be empty) hears how it went.
    static void SetSaveData(int slot, engine::Action<CloudStatusCode> callback);
    /// Removes the slot's save from the server.
    static void DeleteSaveData(int slot, engine::Action<CloudStatusCode> callback);

    /// The client on the services object, or null before it is made.
    static engine::Ref<CloudAccountManager> Instance();

    // The account (CloudAccount.cpp). Every operation ends in its callback, which may be empty; those that answer
    // without asking the server answer at once, the others on a later frame.

    /// Signs in again with what was stored: `WrongCredentials` when no token is.
    void AutoLogin(engine::Action<CloudStatusCode> callback);
    /// With an e-mail and a password, or without them on the stored token. A success is followed by a
    /// synchronisation of the saves, whose outcome the callback hears. The stored account changes only when the
    /// server answers, so a start without network keeps it for the next.
    void Login(const std::string& email, std::string password, engine::Action<CloudStatusCode> callback);
    /// Forgets the account and the local copies of its slots, whatever the server answers; a copy that never reached
    /// the server stays as a save of this computer.
    void Logout(engine::Action<CloudStatusCode> callback);
    void GetEula(engine::Action<CloudStatusCode> callback);
    void AcceptEula(engine::Action<CloudStatusCode> callback);
    void CreateAccount(const std::string& email, std::string password, engine::Action<CloudStatusCode> callback);
    void DeleteAccount(engine::Action<CloudStatusCode> callback);
    /// Asks the server to send the account a new password.
    void ResetAccount(const std::string& email, engine::Action<CloudStatusCode> callback);
    /// Forgets the stored account and sends the e-mail; the server decides what to make of it.
    void ChangePassword(const std::string& email, const std::string& tempPassword, const std::string& newPassword,
                        engine::Action<CloudStatusCode> callback);

    bool IsDevAccount() const { return _isDevAccount; }
    /// Whether a token is stored.
    bool LoggedToCloud() const;
    bool IsCloudAvailableAndConnected() const;
    /// The stored licence text, "" when there is none.
    std::string GetEulaText() const;
    bool EulaNeedAccept() const;
    /// One address and nothing around it: no display name, brackets or second address.
    static bool ValidateEmail(std::string_view email);
    bool ValidatePassword(std::string_view password) const;
    /// The stored e-mail up to its at sign.
    std::string GetNickname() const;
    std::string GetLocalizationKey(CloudStatusCode code) const;

    bool Synced() const { return _synced; }
    void SetSynced(bool synced) { _synced = synced; }
    /// Synchronises the three cloud slots with the server.
    void SyncAllSaves(engine::Action<CloudStatusCode> callback);

    // The saves (CloudSaves.cpp).

    /// Deletes the local copies of the three cloud slots that the server holds, and sets aside those it does not.
    void CleanCachedSaves();

    /// A synchronisation when one may run (network seen, signed in, server not busy, no other check pending);
    /// `callback` is called only if it ends with `Ok`, and otherwise never.
    void CheckUpdates(engine::Action<> callback);
    /// Brings the slot's copy from the server, unless the local file is as new, which is sent instead. A local file
    /// that never reached the server is set aside as a manual save before the server's takes its place.
    void GetSaveData(int slot, const engine::Action<CloudStatusCode>& callback);
    void UploadSave(int slot, engine::Action<CloudStatusCode> callback);
    void RemoveSave(int slot, engine::Action<CloudStatusCode> callback);
    /// Deletes the local file of one cloud slot.
    static void DeleteSaveFile(int slot);
    /// Positive when the server's copy is newer than the local file, negative when older, 0 when the same.
    static int CompareSaveTimestamp(int slot, std::string_view cloudTimestamp);
    /// Whether the server has confirmed holding the cloud slot's local file as it is now (true when there is no file).
    /// A file that it has not is on this device alone: the next synchronisation sends it, and clearing the cloud
    /// slots moves it into a free manual slot.
    static bool IsSaveInCloud(int slot);
    /// Whether no download started by a synchronisation is still unsettled.
    bool IsAllSavesSync() const;

    // The request layer that every command goes through (CloudRequests.cpp).

    /// Starts the command on this component with its method and URL. The caller's callback hears the outcome on a
    /// later frame, never before this returns.
    void SendCommand(CloudCommand command, RequestCallback requestCallback, engine::Action<CloudStatusCode> callback,
                     HeaderData headerData = {}, std::string putData = {});
    /// Waits a frame, then sends unless the internet or the server cannot be reached, in which case the callback
    /// hears `NetworkServicesError` and the handler is not called.
    engine::Routine CheckNetworkAndSend(RequestType requestType, std::string cmdUrl, RequestCallback requestCallback,
                                        engine::Action<CloudStatusCode> callback, HeaderData headerData,
                                        std::string putData);
    engine::Routine SendPostRequest(std::string cmdUrl, RequestCallback requestCallback,
                                    engine::Action<CloudStatusCode> callback, HeaderData headerData);
    engine::Routine SendPutRequest(std::string cmdUrl, std::string putData, RequestCallback requestCallback,
                                   engine::Action<CloudStatusCode> callback, HeaderData headerData);
    /// Gives results without a "status" the status `ConnectionTimeoutError`, and notes whether the server is busy.
    void CheckResponseStatusCode(CloudResults& results);
    /// An unsigned 16-bit decimal number; anything else is `Error`, and logged.
    static CloudStatusCode ConvertResponseStatusCode(std::string_view text);
    /// The one way a completion callback is called: an empty one is skipped and what it throws is logged.
    static void CallCallback(const engine::Action<CloudStatusCode>& callback, CloudStatusCode statusCode);

    /// The command URLs of the server in use.
    const API& Api() const { return _api; }
    void SetApi(API api) { _api = std::move(api); }
    /// The parameters every request carries, in order: "Authorization", "game-name", "api-version", "platform",
    /// "eula-version", "language".
    engine::OrderedMap<std::string, std::string>& BaseHeaderData() { return _baseHeaderData; }
    /// False until an answer arrives, then whether the last one was anything but `ServerIsBusy`.
    bool CloudAvailable() const { return _cloudAvailable; }
    /// The outcome of the last reachability check.
    bool NetworkServicesAvailable() const { return _networkServicesAvailable; }

    static constexpr float RequestTimeoutSeconds = 30.0f;

private:
    void OnCreate() override;

    // The account's steps (CloudAccount.cpp).
    struct SignIn;
    void StartLogin(const std::string& email, std::string password, engine::Action<CloudStatusCode> callback,
                    bool retried);
    void LoginCallback(CloudResults& results, const std::optional<std::string>& body,
                       const engine::Action<CloudStatusCode>& callback, const SignIn& signIn);
    void LogoutCallback(CloudResults& results, const std::optional<std::string>& body,
                        const engine::Action<CloudStatusCode>& callback);
    void GetEulaCallback(CloudResults& results, const std::optional<std::string>& body,
                         const engine::Action<CloudStatusCode>& callback);
    void AcceptEulaCallback(CloudResults& results, const std::optional<std::string>& body,
                            const engine::Action<CloudStatusCode>& callback);
    void CreateAccountCallback(CloudResults& results, const std::optional<std::string>& body,
                               const engine::Action<CloudStatusCode>& callback, const SignIn& signIn);
    void ResetAccountCallback(CloudResults& results, const std::optional<std::string>& body,
                              const engine::Action<CloudStatusCode>& callback);
    void ChangePasswordCallback(CloudResults& results, const std::optional<std::string>& body,
                                const engine::Action<CloudStatusCode>& callback);
    void DeleteAuthData(bool deleteSaves);
    void SaveAuthData(const std::string& email, const std::string& password);
    void AddAuthToBaseHeader(std::string_view email, std::string_view password);
    void SetAccountType(const CloudResults& results);
    void UpdateEulaFile(const std::optional<std::string>& body, int eulaVersion);
    /// Keeps a signed-in account: what was typed, when it was, and the token.
    void StoreSignIn(const SignIn& signIn, const CloudResults& results);

    // The saves' steps (CloudSaves.cpp).
    void SyncAllSavesCallback(CloudResults& results, const std::optional<std::string>& body,
                              const engine::Action<CloudStatusCode>& callback);
    engine::Routine WaitSavesSync(engine::Action<CloudStatusCode> callback);
    void SettleSlot(const std::string& slotName);
    void OnCheckUpdates(CloudStatusCode status);

    engine::Routine SendRequest(engine::HttpRequest request, RequestCallback requestCallback,
                                engine::Action<CloudStatusCode> callback);
    void AddHeaders(engine::HttpRequest& request, const HeaderData& headerData) const;
    CloudAccountConfig& Config();
    const CloudAccountConfig& Config() const;

    API _api;
    engine::OrderedMap<std::string, std::string> _baseHeaderData;
    bool _cloudAvailable = false;
    bool _networkServicesAvailable = false;

    // The account; made on creation, so that every operation finds it.
    std::optional<CloudAccountConfig> _cloudConfig;
    bool _isDevAccount = false;
    bool _isLogged = false;
    bool _synced = false;
    bool _prodServerMode = false;

    // The saves.
    engine::OrderedMap<std::string, bool> _slotsToUpdate;
    std::optional<engine::Action<>> _checkUpdatesCallback;
    /// The slots the server held at the last synchronisation, or has taken since.
    engine::OrderedMap<std::string, bool> _heldByServer;
};

} // namespace Zelk
