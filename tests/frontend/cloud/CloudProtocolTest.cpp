/*
 * Sends cloud commands through a CloudAccountManager to a local CloudTestServer and checks both
 * ends: the requests the server recorded and the outcome the client was told. Play starts an
 * operation and runs frames until its completion callback fills in the status of a shared Outcome.
 * Send uses it for a single command and also keeps the results and body, and StatusOf reduces that
 * to the status. UseServer resets the base headers, Authorization included, so signing in has to
 * follow it. The later tests cover odd statuses, a missing address, broken answers and a throwing
 * callback.
 */
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "game/save/SaveGameLogic.h"
#include "support/CloudTestServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace Zelk::test {
namespace {

using engine::HttpService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Fault = CloudTestServer::Fault;

/// Silent and endless servers end in this many seconds instead of the client's thirty.
constexpr float ShortTimeout = 1.5f;
// Ten times the capped time-out, so a command that times out still ends inside it, and a callback
// that never comes fails the test instead of hanging it.
constexpr auto PatienceSeconds = std::chrono::seconds(15);
/// Far below the short time-out, so that a frame that waited for the network shows; far above a frame's work.
constexpr auto LongestFrame = std::chrono::milliseconds(500);
constexpr std::string_view Email = "ada@example.org";
constexpr std::string_view Password = "Secret12";

// Turns seconds since 1970 into a file time. The file clock may count from another epoch, so the
// value goes through from_sys, and the cast to the file system's own duration lets it be compared
// for equality with last_write_time.
std::filesystem::file_time_type FileTime(std::int64_t seconds)
{
    using namespace std::chrono;
    return time_point_cast<std::filesystem::file_time_type::duration>(
        file_clock::from_sys(system_clock::time_point(std::chrono::seconds(seconds))));
}

std::string BasicAuthorization(std::string_view email, std::string_view password)
{
    return "Basic " + engine::ToBase64(std::string(email) + ":" + std::string(password));
}

/// What one command came to.
struct Outcome {
    // Stays false when a command ends without an answer to handle, as it does with no server
    // address: the callback is then called and the handler is not.
    bool handled = false;
    // Empty until the completion callback runs; Play takes a value here as the end of the
    // operation.
    std::optional<CloudStatusCode> status;
    CloudResults results;
    // No value means that no body was received, which is different from an empty body.
    std::optional<std::string> body;
    // Covers only the time inside RunFrames, not the pause between frames.
    std::chrono::steady_clock::duration longestFrame{};
};

class CloudProtocolTest : public engine::test::EngineTest {
protected:
    CloudProtocolTest()
    {
        RegisterGameClasses();
        HttpService::SetTrustedAuthorities(CloudTestServer::AuthorityFile());
        HttpService::CapTimeouts(ShortTimeout);
        // No address is set here, so that a test can choose its own server or none.
        _manager = engine::Scene::Create("Services")->AddComponent<CloudAccountManager>();
    }

    // Points the client at the server and starts from signed-out base headers. Their order is the
    // order in which they are sent, and the empty ones, Authorization and language, are left out
    // of the request until they get a value.
    void UseServer(const CloudTestServer& server)
    {
        _manager->SetApi(API(server.Address(), API::Version));
        _manager->BaseHeaderData() = {{"Authorization", ""}, {"game-name", "zelk"}, {"api-version", "v1"},
                                      {"platform", "Linux"}, {"eula-version", "0"}, {"language", ""}};
    }

    // Replaces only the Authorization value, which keeps its place in the order. Call it after
    // UseServer, which empties it again.
    void SignInAs(std::string_view token)
    {
        _manager->BaseHeaderData().Set("Authorization", BasicAuthorization("", token));
    }

    /// Sends the command and plays frames until its callback hears the end. The handler records the answer and passes
    /// its status on.
    std::shared_ptr<Outcome> Send(CloudCommand command, CloudAccountManager::HeaderData headerData = {},
                                  std::string putData = {})
    {
        // Shared with the callbacks, so that one arriving after Play has given up still writes to
        // a living object.
        auto outcome = std::make_shared<Outcome>();
        CloudAccountManager::RequestCallback handler([outcome](CloudResults& results,
                                                               const std::optional<std::string>& body,
                                                               const engine::Action<CloudStatusCode>& callback) {
            outcome->handled = true;
            outcome->results = results;
            outcome->body = body;
            // The handler has to pass the end on itself: without this call the status would stay
            // empty and Play would run to its deadline.
            CloudAccountManager::CallCallback(
                callback, CloudAccountManager::ConvertResponseStatusCode(results.Get(CloudWire::Status)));
        });
        Play(outcome, engine::EnumName(command), [&](const engine::Action<CloudStatusCode>& done) {
            // The headers and data are moved out here, so the start function can be run only once;
            // Play does so.
            _manager->SendCommand(command, handler, done, std::move(headerData), std::move(putData));
        });
        return outcome;
    }

    /// Starts an operation and plays frames until its callback hears the end, timing the longest frame.
    void Play(const std::shared_ptr<Outcome>& outcome, std::string_view name,
              const std::function<void(const engine::Action<CloudStatusCode>&)>& start)
    {
        start(engine::Action<CloudStatusCode>([outcome](CloudStatusCode status) { outcome->status = status; }));
        // Checked before any frame runs: even a command that fails at once has to report later, so
        // callers can rely on their callback not running inside the call.
        EXPECT_FALSE(outcome->status) << "A command must not end before the frame after it was asked for";
        const auto deadline = std::chrono::steady_clock::now() + PatienceSeconds;
        while (!outcome->status && std::chrono::steady_clock::now() < deadline) {
            const auto frameStart = std::chrono::steady_clock::now();
            RunFrames(1);
            outcome->longestFrame = std::max(outcome->longestFrame, std::chrono::steady_clock::now() - frameStart);
            // Lets the server and network threads work between frames instead of spinning; it lies
            // outside the measured time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(outcome->status) << "No end for " << name;
    }

    // A command without an end reads as Error, but Play has by then already failed the test, so
    // this cannot hide it behind an expected Error.
    CloudStatusCode StatusOf(CloudCommand command, CloudAccountManager::HeaderData headerData = {},
                             std::string putData = {})
    {
        return Send(command, std::move(headerData), std::move(putData))->status.value_or(CloudStatusCode::Error);
    }

    engine::Ref<CloudAccountManager> _manager;
};

TEST_F(CloudProtocolTest, AnAccountLivesThroughAllTwelveCommands)
{
    CloudTestServer server;
    server.SetEula("Play fair and keep your saves.", 3);
    UseServer(server);
    CloudAccountManager& manager = *_manager;

    // Creating an account and signing in take the e-mail and password; the commands after them
    // take the token from the answer.
    manager.BaseHeaderData().Set("Authorization", BasicAuthorization(Email, Password));
    const auto created = Send(CloudCommand::CreateAccount);
    ASSERT_EQ(created->status, CloudStatusCode::Ok);
    SignInAs(created->results.Get(CloudWire::Token));

    // SignInAs has put the token in this header, so the password has to be set again before Login.
    manager.BaseHeaderData().Set("Authorization", BasicAuthorization(Email, Password));
    const auto login = Send(CloudCommand::Login);
    ASSERT_EQ(login->status, CloudStatusCode::Ok);
    EXPECT_EQ(login->results.Get(CloudWire::EulaVersion), "3");
    EXPECT_EQ(login->body, "Play fair and keep your saves.");
    SignInAs(login->results.Get(CloudWire::Token));

    const auto eula = Send(CloudCommand::GetEula);
    EXPECT_EQ(eula->results.Get(CloudWire::EulaVersion), "3");
    EXPECT_EQ(eula->body, "Play fair and keep your saves.");
    EXPECT_EQ(Send(CloudCommand::AcceptEula)->results.Get(CloudWire::EulaVersion), "3");

    // The explicit length of 31 keeps the zero bytes. Without it the string would end at the first
    // one and hold only the 6 bytes of "a save".
    const std::string file("a save\0with a zero and \xff bytes\0", 31);
    const auto uploaded = Send(
        CloudCommand::SetSaveData,
        {{"slot", "cloud_slot_1"}, {"save-timestamp", "1767000000"}, {"save-file-checksum", CloudWire::Checksum(file)}},
        file);
    EXPECT_EQ(uploaded->status, CloudStatusCode::Ok);
    EXPECT_EQ(uploaded->results.Get(CloudWire::Slot), "cloud_slot_1");

    const auto stamps = Send(CloudCommand::GetSavesTimestamp);
    EXPECT_EQ(stamps->results.Get("cloud_slot_1"), "1767000000");
    // A slot without a save is absent from the answer, not listed with an empty time.
    EXPECT_FALSE(stamps->results.Find("cloud_slot_0"));

    const auto downloaded = Send(CloudCommand::GetSaveData, {{"slot", "cloud_slot_1"}});
    EXPECT_EQ(downloaded->body, file);
    // Checks the answer against the slot that was asked for and turns the time from text into a
    // number.
    const CloudWire::SaveDownload checked =
        CloudWire::CheckSaveDownload(downloaded->results, downloaded->body, "cloud_slot_1");
    EXPECT_EQ(checked.status, CloudStatusCode::Ok);
    EXPECT_EQ(checked.timestamp, 1767000000);

    EXPECT_EQ(StatusOf(CloudCommand::DeleteSaveData, {{"slot", "cloud_slot_1"}}), CloudStatusCode::Ok);
    // Asks again for the slot just deleted, to show that the server no longer has it.
    EXPECT_EQ(StatusOf(CloudCommand::GetSaveData, {{"slot", "cloud_slot_1"}}), CloudStatusCode::SaveNotFound);
    EXPECT_EQ(StatusOf(CloudCommand::ResetAccountPassword, {{"email", std::string(Email)}}), CloudStatusCode::Ok);
    EXPECT_EQ(StatusOf(CloudCommand::ChangePassword, {{"email", "nobody@example.org"}}),
              CloudStatusCode::AccountNotFound);
    EXPECT_EQ(StatusOf(CloudCommand::Logout), CloudStatusCode::Ok);
    EXPECT_EQ(StatusOf(CloudCommand::DeleteAccount), CloudStatusCode::InvalidAuthToken)
        << "The token died with the logout";

    std::vector<std::string> paths;
    for (const CloudTestServer::Request& request : server.Requests())
        paths.push_back(request.method + " " + request.path);
    // ElementsAre needs the exact list in order: 13 requests for twelve commands, since
    // get_save_data is sent twice. Only the upload uses PUT.
    EXPECT_THAT(paths,
                ElementsAre("POST /api/v1/create_account", "POST /api/v1/login", "POST /api/v1/get_eula",
                            "POST /api/v1/accept_eula", "PUT /api/v1/set_save_data", "POST /api/v1/get_saves_timestamp",
                            "POST /api/v1/get_save_data", "POST /api/v1/delete_save_data", "POST /api/v1/get_save_data",
                            "POST /api/v1/reset_account_password", "POST /api/v1/change_password",
                            "POST /api/v1/logout", "POST /api/v1/delete_account"));
}

/// The headers of a request that the protocol names, in the order they were sent.
std::vector<std::pair<std::string, std::string>> ProtocolHeaders(const CloudTestServer::Request& request)
{
    // Headers that the HTTP library adds by itself are dropped, so tests can compare whole lists.
    // Names are compared with case, so one spelled differently would count as missing.
    static const std::vector<std::string> known = {"Content-Type",   "Authorization",      "game-name", "api-version",
                                                   "platform",       "eula-version",       "language",  "slot",
                                                   "save-timestamp", "save-file-checksum", "email"};
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& header : request.headers)
        if (std::ranges::find(known, header.first) != known.end())
            headers.push_back(header);
    return headers;
}

TEST_F(CloudProtocolTest, RequestsCarryTheBaseParametersInOrderAndSkipEmptyOnes)
{
    CloudTestServer server;
    UseServer(server);
    const std::string token = server.AddAccount(std::string(Email), std::string(Password));

    // A first start: no authorization yet, and no language either.
    StatusOf(CloudCommand::GetEula, {{"email", ""}});
    // From here Authorization has a value, so the second request must carry it; language is still
    // empty and stays out of both.
    SignInAs(token);
    const std::string file = "PK the whole file";
    StatusOf(CloudCommand::SetSaveData,
             {{"slot", "cloud_slot_0"}, {"save-timestamp", "-5"}, {"save-file-checksum", CloudWire::Checksum(file)}},
             file);

    const std::vector<CloudTestServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(ProtocolHeaders(requests[0]), ElementsAre(Pair("game-name", "zelk"), Pair("api-version", "v1"),
                                                          Pair("platform", "Linux"), Pair("eula-version", "0")));
    // A command without data sends neither a body nor a Content-Type.
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].Header("Content-Type"), std::nullopt);
    // The expected order is the content type, the base headers, then the command's own. The
    // negative time passes unchanged, and the checksum is compared with a separately computed MD5
    // of the file.
    EXPECT_THAT(ProtocolHeaders(requests[1]),
                ElementsAre(Pair("Content-Type", "multipart/form-data"),
                            Pair("Authorization", BasicAuthorization("", token)), Pair("game-name", "zelk"),
                            Pair("api-version", "v1"), Pair("platform", "Linux"), Pair("eula-version", "0"),
                            Pair("slot", "cloud_slot_0"), Pair("save-timestamp", "-5"),
                            Pair("save-file-checksum", engine::Md5(file))));
    EXPECT_EQ(requests[1].body, file);
    EXPECT_EQ(requests[1].Header("Expect"), std::nullopt) << "An upload must not wait to be asked for its body";
}

TEST_F(CloudProtocolTest, TheStatusResultDecidesTheOutcome)
{
    struct Case {
        std::string forced;
        CloudStatusCode expected;
        bool serverAvailable;
    };
    // The status is text that has to be a number from 0 to 65535: "65535" is passed on as it is,
    // while "65536", "-1", "seven" and an empty text become Error. Only "2" marks the server as
    // unavailable; a malformed status does not.
    const std::vector<Case> cases = {
        {"0", CloudStatusCode::Ok, true},
        {"15", CloudStatusCode::SaveNotDeletedFromCloud, true},
        {"2", CloudStatusCode::ServerIsBusy, false},
        {"65535", static_cast<CloudStatusCode>(65535), true},
        {"65536", CloudStatusCode::Error, true},
        {"-1", CloudStatusCode::Error, true},
        {"seven", CloudStatusCode::Error, true},
        {"", CloudStatusCode::Error, true},
    };
    CloudTestServer server;
    UseServer(server);
    // One manager serves all rows, so the row after "2" also shows that the next answer makes the
    // server available again.
    for (const Case& test : cases) {
        server.ForceStatus(test.forced);
        EXPECT_EQ(StatusOf(CloudCommand::GetEula), test.expected) << "status \"" << test.forced << "\"";
        EXPECT_EQ(_manager->CloudAvailable(), test.serverAvailable) << "status \"" << test.forced << "\"";
        // An unreadable status leaves exactly one warning. It is taken in each round, so rows do
        // not add up.
        if (test.expected == CloudStatusCode::Error) {
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[CloudSave]")));
        }
    }
}

TEST_F(CloudProtocolTest, WithoutAServerAddressNothingIsSent)
{
    unsetenv("ZELK_CLOUD_URL");
    // Both trailing slashes have to go, so that joining the path gives ".org/api" and not
    // ".org///api".
    setenv("ZELK_CLOUD_TEST_URL", "https://cloud.example.org//", 1);
    EXPECT_EQ(API::ProductionAddress(), "");
    EXPECT_EQ(API::TestAddress(), "https://cloud.example.org");
    EXPECT_EQ(API(API::TestAddress(), API::Version).GetSavesTimestamp(),
              "https://cloud.example.org/api/v1/get_saves_timestamp");
    // The environment belongs to the whole process, so the variable is removed before it can reach
    // another test.
    unsetenv("ZELK_CLOUD_TEST_URL");

    _manager->SetApi(API(API::ProductionAddress(), API::Version));
    const auto outcome = Send(CloudCommand::Login);
    EXPECT_EQ(outcome->status, CloudStatusCode::NetworkServicesError);
    // The callback hears the error, but the handler is skipped because there is no answer to give
    // it.
    EXPECT_FALSE(outcome->handled);
    EXPECT_FALSE(_manager->NetworkServicesAvailable());
    EXPECT_EQ(HttpService::Pending(), 0);
}

TEST_F(CloudProtocolTest, AHeaderWithALineBreakIsNeverSent)
{
    CloudTestServer server;
    UseServer(server);
    // In HTTP a line break ends a header, so this value would arrive as two headers, the second a
    // new Authorization.
    const auto outcome =
        Send(CloudCommand::ResetAccountPassword, {{"email", "ada@example.org\r\nAuthorization: Basic Og=="}});
    // The refusal reaches the caller with the same status as a connection that failed.
    EXPECT_EQ(outcome->status, CloudStatusCode::ConnectionTimeoutError);
    EXPECT_EQ(outcome->body, std::nullopt);
    EXPECT_TRUE(server.Requests().empty());
    const std::vector<std::string> warnings = TakeWarnings();
    // The warning names the header, and an assertion guards the index on the next line.
    ASSERT_THAT(warnings, ElementsAre(HasSubstr("\"email\"")));
    // The value must not bring its line break into the log, where it would split the entry.
    EXPECT_THAT(warnings[0], testing::Not(HasSubstr("ada@example.org\r")));
}

/// A download as the client makes it: the local file is replaced only by a whole answer that holds together.
TEST_F(CloudProtocolTest, AMisbehavingServerLeavesTheLocalSaveAlone)
{
    struct Case {
        Fault fault;
        CloudStatusCode expected;
    };
    // A sound server comes first, to show that the download does replace the file. A wrong
    // checksum or slot ends as Error; the other faults, missing headers included, end like a lost
    // connection.
    const std::vector<Case> cases = {
        {Fault::None, CloudStatusCode::Ok},
        {Fault::Silence, CloudStatusCode::ConnectionTimeoutError},
        {Fault::CutBody, CloudStatusCode::ConnectionTimeoutError},
        {Fault::WrongChecksum, CloudStatusCode::Error},
        {Fault::WrongSlot, CloudStatusCode::Error},
        {Fault::MissingHeaders, CloudStatusCode::ConnectionTimeoutError},
        {Fault::EndlessBody, CloudStatusCode::ConnectionTimeoutError},
        {Fault::UntrustedCertificate, CloudStatusCode::ConnectionTimeoutError},
        {Fault::OtherHostCertificate, CloudStatusCode::ConnectionTimeoutError},
        {Fault::Redirect, CloudStatusCode::ConnectionTimeoutError},
    };
    // The client asks for a save only of a server that has answered once.
    CloudTestServer sound;
    UseServer(sound);
    ASSERT_EQ(StatusOf(CloudCommand::GetEula), CloudStatusCode::Ok);

    // The local slot -3 is kept on the server as "cloud_slot_0".
    std::filesystem::path local = SaveLoad::SaveGameLogic::GetSaveGamePath(-3);
    local += ".as";
    // The two times differ, so the file's time shows whether it was replaced, besides its content.
    constexpr std::int64_t LocalStamp = 1'600'000'000;
    constexpr std::int64_t RemoteStamp = 1'767'000'000;
    const std::string remote = "the save kept on the server, long enough to be cut in two";
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.fault));
        engine::Files::Write(local, "the local save");
        // Set after the write, which would otherwise give the file the current time. Both are
        // redone in each round because the first one replaces the file.
        std::filesystem::last_write_time(local, FileTime(LocalStamp));
        CloudTestServer server(test.fault);
        UseServer(server);
        // Each server has its own accounts, so the token is new in each round and set after
        // UseServer has emptied the header.
        SignInAs(server.AddAccount(std::string(Email), std::string(Password)));
        server.PutSave(std::string(Email), "cloud_slot_0", {remote, RemoteStamp});

        const auto outcome = std::make_shared<Outcome>();
        // Calls the manager's own download and not Send, so its real handler checks the answer and
        // writes the file. Only the status and the longest frame are filled in here.
        Play(outcome, "a download", [this](const auto& done) { _manager->GetSaveData(-3, done); });
        EXPECT_EQ(outcome->status, test.expected);
        EXPECT_LT(outcome->longestFrame, LongestFrame) << "A frame waited for the server";
        const bool replaced = test.expected == CloudStatusCode::Ok;
        EXPECT_EQ(engine::Files::Read(local), replaced ? remote : "the local save");
        EXPECT_EQ(std::filesystem::last_write_time(local), FileTime(replaced ? RemoteStamp : LocalStamp));
        // Has to hold after a failed download as well as after a good one.
        EXPECT_TRUE(_manager->IsAllSavesSync());
        if (test.fault == Fault::Redirect) {
            // A followed redirect back to this server would be recorded as a second request.
            EXPECT_EQ(server.Requests().size(), 1u) << "The redirect was followed";
        }
        // The log lines differ from fault to fault and are not compared; taking them lets the next
        // round start with none.
        TakeWarnings();
        TakeInfos();
    }
}

TEST_F(CloudProtocolTest, AFailingCompletionCallbackIsLoggedAndGoesNoFurther)
{
    // An empty callback is allowed and does nothing: the check at the end finds only the error of
    // the second call.
    CloudAccountManager::CallCallback(nullptr, CloudStatusCode::Ok);
    // The exception has to be caught inside CallCallback, which logs its text as one error; if it
    // got out, it would end this test.
    CloudAccountManager::CallCallback(
        engine::Action<CloudStatusCode>([](CloudStatusCode) { throw std::runtime_error("the screen is gone"); }),
        CloudStatusCode::SaveNotFound);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[CloudSave]"), HasSubstr("the screen is gone"))));
}

} // namespace
} // namespace Zelk::test
