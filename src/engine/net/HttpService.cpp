/*
 * Runs HTTPS requests through libcurl's multi interface without making the caller wait. `Send`
 * checks the headers, builds a `Transfer` and adds it to the multi handle; `Poll` drives the
 * handles, turns the finished ones into responses and completes their futures. What cannot be sent
 * is queued in `refused` for the next `Poll`, so `Send` itself completes no future. All state sits
 * in one static `Service` that has no lock, so calls must not overlap between threads.
 */
#include "engine/net/HttpService.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr std::string_view HttpsOnly = "https";
/// This machine is reached directly, whatever proxy the environment names.
constexpr std::string_view LoopbackHosts = "localhost,127.0.0.1,::1";
// Statuses below this count as answered, redirects such as 302 included.
constexpr long FirstErrorStatus = 400;
constexpr float MillisecondsPerSecond = 1000.0f;

// One request under way, with all that libcurl points into while it runs. It is held by
// `unique_ptr` so that its address stays the same when the vector of transfers grows or shrinks.
struct Transfer {
    ~Transfer()
    {
        // The handle goes before the list it refers to. The error buffer is a member, so it
        // outlives this body.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // libcurl reads the body from here without copying it, so it must not change until the
    // transfer ends.
    std::string requestBody;
    std::string receivedBody;
    // Set by `ReceiveBody`, because libcurl reports a callback that stops the transfer as a mere
    // write error.
    bool bodyTooLarge = false;
    HttpResponse response;
    Future<HttpResponse> future;
    std::array<char, CURL_ERROR_SIZE> errorText{};
};

struct Service {
    ~Service()
    {
        // An easy handle has to leave the multi handle before it is cleaned up, and the multi
        // handle itself goes last.
        for (const std::unique_ptr<Transfer>& transfer : transfers)
            curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        if (multi)
            curl_multi_cleanup(multi);
    }

    // Starts the library on the first call and remembers how that went: after a failure `multi`
    // stays null, and later calls return false without another attempt.
    bool Start()
    {
        if (started)
            return multi != nullptr;
        started = true;
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Error("The network library could not start");
            return false;
        }
        multi = curl_multi_init();
        if (!multi)
            Log::Error("The network library could not start");
        return multi != nullptr;
    }

    bool started = false;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    /// Requests refused before they were sent; they end in the next poll, like any other.
    std::vector<std::pair<Future<HttpResponse>, HttpResponse>> refused;
    std::filesystem::path authorities;
    // In seconds; 0 means no cap.
    float timeoutCap = 0.0f;
};

Service& TheService()
{
    static Service service;
    return service;
}

/// A line break would start a header of its own, and a zero would end the line early.
bool BreaksTheLine(std::string_view text)
{
    // The length is given because a view made from the bare literal would end at the zero and miss
    // it.
    constexpr std::string_view breaking("\r\n\0", 3);
    return text.find_first_of(breaking) != std::string_view::npos;
}

// A tab in the name is refused as well. The value is checked for breaks alone, so it may be empty
// or hold colons.
bool IsSoundHeader(const std::pair<std::string, std::string>& header)
{
    const std::string_view name = header.first;
    return !name.empty() && name.find_first_of(": \t") == std::string_view::npos && !BreaksTheLine(name) &&
           !BreaksTheLine(header.second);
}

// Cuts white space and line ends from both sides: " text/html\r\n" has its first kept letter at 1
// and its last at 9, which gives 9 letters. Text of nothing but white space gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// A name fit for the log, its breaks shown as spaces.
std::string Printable(std::string_view name)
{
    std::string text(name);
    std::ranges::replace_if(
        text, [](char letter) { return letter == '\r' || letter == '\n' || letter == '\0'; }, ' ');
    return text;
}

// Called by libcurl for each piece of the body. Returning fewer bytes than were offered makes it
// abort the transfer; a body of exactly `MaxBodyBytes` still passes.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.receivedBody.size() + bytes > HttpService::MaxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    transfer.receivedBody.append(data, bytes);
    return bytes;
}

// Called by libcurl once for each header line. The blank line that ends the headers has no colon
// and is passed over, yet its bytes are reported as taken, since a smaller count would abort the
// transfer.
std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    // A status line starts the headers of a new answer, as after "100 Continue".
    if (line.starts_with("HTTP/")) {
        transfer.response.headers.clear();
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        transfer.response.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    return bytes;
}

/// The headers to send, with those the library would add of itself switched off: an upload must not wait for
/// "100 Continue", and a body goes without a type unless the caller names one.
curl_slist* HeaderList(const HttpHeaders& headers)
{
    // A name with a colon and nothing after it tells libcurl to leave that header out.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // Only the caller's letters are lowered, so the literal must stay in lower case.
    const bool typed = std::ranges::any_of(headers, [](const auto& header) {
        return std::ranges::equal(header.first, std::string_view("content-type"),
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
    if (!typed)
        list = curl_slist_append(list, "Content-Type:");
    for (const auto& [name, value] : headers) {
        // "Name;" is how the library sends a header with an empty value.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        // libcurl copies the text, so the temporary line may go at the end of each round.
        list = curl_slist_append(list, line.c_str());
    }
    return list;
}

// Applies the cap, then turns seconds into whole milliseconds: 30 s under a cap of 5 s gives 5000.
// The result is at least 1, because libcurl takes 0 as no time limit at all, and 0.0004 s would
// round down to that.
long TimeoutMilliseconds(float seconds)
{
    const float cap = TheService().timeoutCap;
    if (cap > 0.0f)
        seconds = std::min(seconds, cap);
    return std::max(1L, static_cast<long>(seconds * MillisecondsPerSecond));
}

// Builds a transfer that is ready for the multi handle, or returns null if libcurl gives no easy
// handle. It moves the body out of the request.
std::unique_ptr<Transfer> Prepare(HttpRequest& request)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy)
        return nullptr;
    CURL* easy = transfer->easy;
    // Moved before its address is taken below: a short string keeps its letters inside the object,
    // so a later move would leave libcurl with a stale pointer.
    transfer->requestBody = std::move(request.body);
    transfer->headerList = HeaderList(request.headers);

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // A URL with another scheme is not turned down here; its transfer fails and ends as a network
    // error.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, HttpsOnly.data());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, LoopbackHosts.data());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!TheService().authorities.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, TheService().authorities.c_str());
    // The limit spans the whole transfer, from the connection to the last byte.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds));
    // Keeps libcurl from using signals for its time-outs, which is unsound in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Ends an answer whose announced length is too large; `ReceiveBody` catches one that announces
    // no length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpService::MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText.data());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // Lets `Poll` find the transfer again from the bare handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    if (request.method == HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.data());
        // With the size given, libcurl does not look for a closing zero, so a body may hold zeros
        // or be empty.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->requestBody.size()));
        // The fields above already make this a POST; for a PUT only the method's name changes, and
        // the body goes out the same way.
        if (request.method == HttpMethod::Put)
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
    }
    return transfer;
}

/// Anything but a whole answer leaves no headers: half an answer must not pass for one.
void Finish(Transfer& transfer, CURLcode result)
{
    HttpResponse& response = transfer.response;
    if (result == CURLE_OK) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
        // A 404 keeps its headers and status but its body is dropped; a 304 falls to the other
        // branch and hands its body over, even if empty.
        if (response.statusCode >= FirstErrorStatus) {
            response.outcome = HttpOutcome::HttpError;
            response.error = fmt::format("HTTP status {}", response.statusCode);
        } else {
            response.outcome = HttpOutcome::Answered;
            response.body = std::move(transfer.receivedBody);
        }
        return;
    }
    // Headers may have arrived before the transfer failed.
    response.headers.clear();
    response.statusCode = 0;
    if (result == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpOutcome::TimedOut;
        response.error = "timed out";
    } else if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.outcome = HttpOutcome::NetworkError;
        response.error = fmt::format("the answer is larger than {} bytes", HttpService::MaxBodyBytes);
    } else {
        response.outcome = HttpOutcome::NetworkError;
        // The buffer holds the more exact message, but libcurl does not fill it for every failure.
        response.error = transfer.errorText[0] ? transfer.errorText.data() : curl_easy_strerror(result);
    }
}

} // namespace

Future<HttpResponse> HttpService::Send(HttpRequest request)
{
    Service& service = TheService();
    Future<HttpResponse> future;
    HttpResponse refusal;
    refusal.outcome = HttpOutcome::Refused;

    const auto broken = std::ranges::find_if_not(request.headers, IsSoundHeader);
    if (broken != request.headers.end()) {
        // The value is not logged: it may be a credential.
        refusal.error = fmt::format("the header \"{}\" would break the request", Printable(broken->first));
        Log::Warning("A request to {} is refused: {}", request.url, refusal.error);
        service.refused.emplace_back(future, std::move(refusal));
        return future;
    }

    // The library starts with the first request whose headers are sound.
    std::unique_ptr<Transfer> transfer = service.Start() ? Prepare(request) : nullptr;
    // If the handle cannot be added, the transfer is still owned here and is freed on return.
    if (!transfer || curl_multi_add_handle(service.multi, transfer->easy) != CURLM_OK) {
        refusal.outcome = HttpOutcome::NetworkError;
        refusal.error = "the request could not be made";
        service.refused.emplace_back(future, std::move(refusal));
        return future;
    }
    // `Poll` or `Reset` completes the request through this copy.
    transfer->future = future;
    service.transfers.push_back(std::move(transfer));
    return future;
}

void HttpService::Poll()
{
    Service& service = TheService();
    // Taken out before any future completes, so a request refused during a completion waits for
    // the next poll.
    std::vector<std::pair<Future<HttpResponse>, HttpResponse>> ended = std::exchange(service.refused, {});
    if (service.multi && !service.transfers.empty()) {
        int running = 0;
        curl_multi_perform(service.multi, &running);
        int left = 0;
        // One call of `curl_multi_perform` can end several transfers, so the queue of messages is
        // read until it is empty.
        while (CURLMsg* message = curl_multi_info_read(service.multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // Copied first, because removing the handle makes the message invalid.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(service.multi, message->easy_handle);
            const auto owned = std::ranges::find_if(service.transfers,
                                                    [done](const auto& transfer) { return transfer.get() == done; });
            if (owned == service.transfers.end())
                continue;
            // The future and the response are taken out before `erase`, which destroys the
            // transfer and its handle.
            Finish(**owned, result);
            ended.emplace_back((*owned)->future, std::move((*owned)->response));
            service.transfers.erase(owned);
        }
    }
    // Completions may send again; the lists are left alone by then.
    for (auto& [future, response] : ended)
        future.Complete(std::move(response));
}

bool HttpService::IsInternetReachable()
{
    return TheService().Start();
}

// Counts refused requests too, until the next `Poll` completes them.
int HttpService::Pending()
{
    const Service& service = TheService();
    return static_cast<int>(service.transfers.size() + service.refused.size());
}

// Read when a request is prepared, so transfers already under way keep what they had.
void HttpService::SetTrustedAuthorities(std::filesystem::path file)
{
    TheService().authorities = std::move(file);
}

void HttpService::CapTimeouts(float seconds)
{
    TheService().timeoutCap = seconds;
}

// The library stays started, so requests may follow at once. Lists and settings are cleared before
// the futures complete: a request sent from a completion is kept, and runs with the default
// settings.
void HttpService::Reset()
{
    Service& service = TheService();
    std::vector<std::pair<Future<HttpResponse>, HttpResponse>> ended = std::exchange(service.refused, {});
    for (const std::unique_ptr<Transfer>& transfer : service.transfers) {
        curl_multi_remove_handle(service.multi, transfer->easy);
        HttpResponse abandoned;
        // The outcome is left at its default, `NetworkError`.
        abandoned.error = "abandoned";
        ended.emplace_back(transfer->future, std::move(abandoned));
    }
    service.transfers.clear();
    service.authorities.clear();
    service.timeoutCap = 0.0f;
    for (auto& [future, response] : ended)
        future.Complete(std::move(response));
}

} // namespace engine
