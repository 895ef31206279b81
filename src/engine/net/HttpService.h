#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Future.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

NAMED_ENUM(HttpMethod, Get, Post, Put);

/// How a request ended. Only `Answered` and `HttpError` carry the server's headers.
NAMED_ENUM(HttpOutcome, Answered, HttpError, NetworkError, TimedOut, Refused);

/// Headers in the order they were written or received. Names of received ones are as the server wrote them.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    /// Sent as it is; a POST with none sends an empty body.
    std::string body;
    float timeoutSeconds = 30.0f;
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    /// The HTTP status, or 0 when no answer came.
    long statusCode = 0;
    HttpHeaders headers;
    /// None after a network error, a time-out, a refusal or an HTTP error status.
    std::optional<std::string> body;
    /// What went wrong, for the log. It never holds a header value.
    std::string error;
};

/// HTTPS requests that run beside the frames: `Send` returns at once and `Poll`, called once a frame, moves every
/// transfer on as far as it can without waiting and completes the futures of those that ended.
///
/// Certificates and host names are always verified. No redirect is followed, so credentials never travel to another
/// address: a redirect is an answer like any other. A header whose name or value holds a line break or a zero, or whose
/// name is empty or holds a colon or a space, is refused before anything is sent, as it would add headers of its own. A
/// body larger than `MaxBodyBytes` ends the request as a network error.
class HttpService {
public:
    /// Hundreds of times the largest save, and still little to hold for a server that never stops sending.
    static constexpr std::size_t MaxBodyBytes = std::size_t{32} << 20;

    static Future<HttpResponse> Send(HttpRequest request);
    static void Poll();

    /// Whether this device can reach the internet at all. A desktop that has the network library says yes; the
    /// answer of a server is the only real test.
    static bool IsInternetReachable();

    /// Requests in flight.
    static int Pending();

    /// Trusts the authorities in this file (PEM) instead of the system's; an empty path brings the system's back.
    static void SetTrustedAuthorities(std::filesystem::path file);
    /// Cuts every later request's time-out to at most this; 0 lifts the cap.
    static void CapTimeouts(float seconds);

    /// Abandons every transfer, completing each as a network error, and forgets the settings above.
    static void Reset();
};

} // namespace engine
