/*
 * Carries a cloud command from SendCommand to its completion callback. A routine checks the
 * network, builds a POST or PUT request, awaits the answer and turns its headers into results,
 * which the command's own handler reads before it reports a status through the callback. On the
 * way it updates _networkServicesAvailable and _cloudAvailable, which decide whether later checks
 * and transfers are sent at all.
 */
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "frontend/cloud/CloudAccountManager.h"

#include <charconv>
#include <exception>

namespace Zelk {

namespace {

// Accepts only a whole decimal number that fits 16 bits: "200" gives 200, while "", "-1", "70000"
// and "12a" give nothing.
std::optional<std::uint16_t> ParseStatus(std::string_view text)
{
    std::uint16_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // For "12a" from_chars reports no error and stops at the letter, so only the comparison with
    // the end rejects it.
    if (text.empty() || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// HTTP header names ignore case, so one spelling is needed for the lookup: "Slot" becomes "slot".
// Only A to Z change, whatever the locale.
std::string LowerCaseName(std::string_view name)
{
    std::string lower(name);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

/// Headers of an answer by lower-case name; of repeated ones the last counts.
CloudResults ReadResults(const engine::HttpResponse& response)
{
    CloudResults results;
    for (const auto& [name, value] : response.headers)
        results.Set(LowerCaseName(name), value);
    return results;
}

} // namespace

void CloudAccountManager::SendCommand(CloudCommand command, RequestCallback requestCallback,
                                      engine::Action<CloudStatusCode> callback, HeaderData headerData,
                                      std::string putData)
{
    StartRoutine(CheckNetworkAndSend(CommandMethod(command), _api.Url(command), std::move(requestCallback),
                                     std::move(callback), std::move(headerData), std::move(putData)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine CloudAccountManager::CheckNetworkAndSend(RequestType requestType, std::string cmdUrl,
                                                         RequestCallback requestCallback,
                                                         engine::Action<CloudStatusCode> callback,
                                                         HeaderData headerData, std::string putData)
{
    // Thanks to this wait the callback cannot run before SendCommand has returned, even when the
    // network is down.
    co_await engine::NextFrame();
    // Without a server address there is no one to ask, which the player sees as a service out of reach.
    _networkServicesAvailable = engine::HttpService::IsInternetReachable() && !cmdUrl.empty();
    if (!_networkServicesAvailable) {
        // The command's handler is skipped here, so work that must follow every outcome belongs in
        // the callback, as GetSaveData does to settle its slot.
        CallCallback(callback, CloudStatusCode::NetworkServicesError);
        co_return;
    }
    // Only a PUT carries putData; for a POST it is dropped.
    if (requestType == RequestType::Put)
        co_await SendPutRequest(std::move(cmdUrl), std::move(putData), std::move(requestCallback), std::move(callback),
                                std::move(headerData));
    else
        co_await SendPostRequest(std::move(cmdUrl), std::move(requestCallback), std::move(callback),
                                 std::move(headerData));
}

engine::Routine CloudAccountManager::SendPostRequest(std::string cmdUrl, RequestCallback requestCallback,
                                                     engine::Action<CloudStatusCode> callback, HeaderData headerData)
{
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = std::move(cmdUrl);
    AddHeaders(request, headerData);
    co_await SendRequest(std::move(request), std::move(requestCallback), std::move(callback));
}

engine::Routine CloudAccountManager::SendPutRequest(std::string cmdUrl, std::string putData,
                                                    RequestCallback requestCallback,
                                                    engine::Action<CloudStatusCode> callback, HeaderData headerData)
{
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Put;
    request.url = std::move(cmdUrl);
    request.headers.emplace_back(CloudWire::ContentType, CloudWire::UploadContentType);
    AddHeaders(request, headerData);
    request.body = std::move(putData);
    co_await SendRequest(std::move(request), std::move(requestCallback), std::move(callback));
}

// Adds the shared headers first, then the command's, leaving out those with an empty value. Names
// are appended, not replaced, so one present in both lists goes in twice.
void CloudAccountManager::AddHeaders(engine::HttpRequest& request, const HeaderData& headerData) const
{
    for (const auto& [name, value] : _baseHeaderData)
        if (!value.empty())
            request.headers.emplace_back(name, value);
    for (const auto& [name, value] : headerData)
        if (!value.empty())
            request.headers.emplace_back(name, value);
    request.timeoutSeconds = RequestTimeoutSeconds;
}

engine::Routine CloudAccountManager::SendRequest(engine::HttpRequest request, RequestCallback requestCallback,
                                                 engine::Action<CloudStatusCode> callback)
{
    // Copied for the log line, since the request is moved away by the send.
    const std::string url = request.url;
    const engine::HttpResponse response = co_await engine::HttpService::Send(std::move(request));
    if (response.outcome != engine::HttpOutcome::Answered && response.outcome != engine::HttpOutcome::HttpError)
        Log::Info("[CloudSave] No answer from {}: {}", url, response.error);

    // Headers are read for an HTTP error too, so a status sent with one still reaches the handler.
    CloudResults results = ReadResults(response);
    // The body of an HTTP error is the server's page, not the command's data.
    const std::optional<std::string> body =
        response.outcome == engine::HttpOutcome::Answered ? response.body : std::nullopt;
    // Must come before the handler, which reads the status and may start an upload that depends on
    // _cloudAvailable.
    CheckResponseStatusCode(results);
    // The handler gets the callback by reference to this routine's copy, so one that finishes
    // later has to keep its own, as WaitSavesSync does.
    engine::Guarded(this, "The handler of a cloud answer", [&] { requestCallback(results, body, callback); });
}

void CloudAccountManager::CheckResponseStatusCode(CloudResults& results)
{
    // An answer without a status, or no answer at all, counts as a timeout, so handlers always
    // find a status to convert.
    if (!results.Find(CloudWire::Status))
        results.Set(CloudWire::Status, std::to_string(engine::ToInt(CloudStatusCode::ConnectionTimeoutError)));
    const std::optional<std::uint16_t> status = ParseStatus(results.Get(CloudWire::Status));
    // Only ServerIsBusy clears the flag; any other status, even an unreadable one, sets it. While
    // it is down, saves are neither fetched, uploaded nor removed.
    _cloudAvailable = status != static_cast<std::uint16_t>(CloudStatusCode::ServerIsBusy);
}

CloudStatusCode CloudAccountManager::ConvertResponseStatusCode(std::string_view text)
{
    if (const std::optional<std::uint16_t> status = ParseStatus(text))
        return static_cast<CloudStatusCode>(*status);
    Log::Warning("[CloudSave] The status \"{}\" is not a number from 0 to 65535", text);
    return CloudStatusCode::Error;
}

void CloudAccountManager::CallCallback(const engine::Action<CloudStatusCode>& callback, CloudStatusCode statusCode)
{
    // An empty callback is allowed: uploads started by a synchronisation pass nullptr.
    if (!callback)
        return;
    // Exceptions end here, so the caller's remaining steps still run after a failing callback.
    try {
        callback(statusCode);
    } catch (const std::exception& error) {
        Log::Error("[CloudSave] A completion callback failed on {}: {}", engine::EnumName(statusCode), error.what());
    } catch (...) {
        Log::Error("[CloudSave] A completion callback failed on {}", engine::EnumName(statusCode));
    }
}

} // namespace Zelk
