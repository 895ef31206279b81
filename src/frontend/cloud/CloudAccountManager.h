#pragma once

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Component.h"
#include "frontend/cloud/API.h"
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

    /// Whether the player is signed in to the account.
    static bool IsLogged();
    /// The first of the account's slots that holds no save, or false and slot 0.
    static bool GetEmptySlot(int& slotId);
    /// Sends the slot's file to the server; `callback` (which may be empty) hears how it went.
    static void SetSaveData(int slot, engine::Action<CloudStatusCode> callback);
    /// Removes the slot's save from the server.
    static void DeleteSaveData(int slot, engine::Action<CloudStatusCode> callback);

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
    engine::Routine SendRequest(engine::HttpRequest request, RequestCallback requestCallback,
                                engine::Action<CloudStatusCode> callback);
    void AddHeaders(engine::HttpRequest& request, const HeaderData& headerData) const;

    API _api;
    engine::OrderedMap<std::string, std::string> _baseHeaderData;
    bool _cloudAvailable = false;
    bool _networkServicesAvailable = false;
};

} // namespace Zelk
