/*
 * Sends requests to a local HTTPS server with chosen faults and checks how each one ends. A
 * request returns a future at once and advances as frames run, so the tests turn frames until it
 * is done. The outcome tells a request refused before sending from one that failed on the network,
 * and the server's own list shows whether anything arrived.
 */
#include "engine/net/HttpService.h"
#include "support/CloudTestServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace engine::test {
namespace {

using Zelk::test::CloudTestServer;

class HttpServiceTest : public EngineTest {
protected:
    // Without the test server's authority its certificate would be rejected, and each request
    // would fail for that reason.
    HttpServiceTest() { HttpService::SetTrustedAuthorities(CloudTestServer::AuthorityFile()); }

    // Waits up to 15 seconds, longer than the 5 and 10 second time-outs given in these tests, so
    // that the service's own limit comes first.
    void RunUntilDone(const Future<HttpResponse>& future)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!future.IsDone() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(future.IsDone());
    }
};

// Credentials must never travel in the clear, whatever address a setting names.
TEST_F(HttpServiceTest, SpeaksNothingButHttps)
{
    CloudTestServer server;
    std::string plain = server.Address();
    // Replaces the five letters of "https" and keeps the host and port, so the server is there and
    // only the scheme is wrong.
    plain.replace(0, 5, "http");
    const Future<HttpResponse> answer =
        HttpService::Send({HttpMethod::Post, plain + "/api/v1/login", {{"Authorization", "Basic Og=="}}, "", 5.0f});
    RunUntilDone(answer);
    EXPECT_EQ(answer.Result().outcome, HttpOutcome::NetworkError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpServiceTest, AHeaderThatWouldBreakItsLineIsRefusedUnsent)
{
    // A line break or a zero in a value, and a space, a colon or nothing at all as a name. The
    // length 6 is given because a plain literal would end at the zero.
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"language", "en\nrole: dev"}, {"language", "en\r"}, {"language", std::string("en\0dev", 6)},
        {"lang uage", "en"},           {"language:", "en"},  {"", "en"},
    };
    CloudTestServer server;
    for (const auto& header : headers) {
        const Future<HttpResponse> answer =
            HttpService::Send({HttpMethod::Post, server.Address() + "/api/v1/get_eula", {header}});
        RunUntilDone(answer);
        EXPECT_EQ(answer.Result().outcome, HttpOutcome::Refused) << header.first;
        // Exactly one warning each, and it must not repeat the refused value.
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::Not(testing::HasSubstr("dev"))));
    }
    EXPECT_TRUE(server.Requests().empty());
}

// A server that never stops sending costs a bounded buffer, well before the time-out.
TEST_F(HttpServiceTest, AnEndlessBodyEndsAtItsBound)
{
    CloudTestServer server(CloudTestServer::Fault::EndlessBody);
    const Future<HttpResponse> answer =
        HttpService::Send({HttpMethod::Post, server.Address() + "/api/v1/get_eula", {}, "", 10.0f});
    RunUntilDone(answer);
    EXPECT_EQ(answer.Result().outcome, HttpOutcome::NetworkError);
    // The part already received is not handed out as if it were the whole answer.
    EXPECT_EQ(answer.Result().body, std::nullopt);
    EXPECT_THAT(answer.Result().error, testing::HasSubstr("larger than"));
}

TEST_F(HttpServiceTest, AResetEndsEveryTransferInFlight)
{
    CloudTestServer server(CloudTestServer::Fault::Silence);
    const Future<HttpResponse> answer = HttpService::Send({HttpMethod::Post, server.Address() + "/api/v1/logout"});
    RunFrames(3);
    EXPECT_FALSE(answer.IsDone());

    // No frame runs between the reset and the check, so Reset itself must complete the future.
    // Whoever waits for it is not left hanging.
    HttpService::Reset();
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result().outcome, HttpOutcome::NetworkError);
    EXPECT_EQ(HttpService::Pending(), 0);
}

} // namespace
} // namespace engine::test
