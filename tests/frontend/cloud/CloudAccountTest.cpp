/*
 * Runs the account client against a local test server and checks three things after each step: the
 * status handed to the callback, the requests the server received, and what is left in Preferences
 * and Secrets. Calling StartClient again stands for a new start of the game, with the stored
 * account as the only thing carried over. Sign-in, refusal, sign-out, licence and registration are
 * covered this way. The last two tests need no server, since they check address switching and the
 * form rules.
 */
#include "engine/core/Build.h"
#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Secrets.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "game/save/SaveGameLogic.h"
#include "support/CloudClientTest.h"
#include "support/CloudTestServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Zelk::test {
namespace {

using engine::HttpService;
using engine::Secrets;
using testing::ElementsAre;
using testing::IsEmpty;

// Already in lower case, the form in which the client stores and sends an address, so it can be
// compared directly with both.
constexpr std::string_view AdaEmail = "ada@example.org";
constexpr std::string_view AdaPassword = "Secret12";

// Builds the header value expected for a sign-in: the two parts joined by a colon, in Base64. With
// an empty email and the token "stale", the encoded text is ":stale".
std::string Credentials(std::string_view email, std::string_view password)
{
    return "Basic " + engine::ToBase64(std::string(email) + ":" + std::string(password));
}

// Reduces each request to the last segment of its path, in order of arrival, so "/api/v1/login"
// becomes "login". A path without a slash stays whole, because npos + 1 wraps to 0.
std::vector<std::string> Paths(const CloudTestServer& server)
{
    std::vector<std::string> paths;
    for (const CloudTestServer::Request& request : server.Requests())
        paths.push_back(request.path.substr(request.path.rfind('/') + 1));
    return paths;
}

// SignIn and AutoLogin act on _client, so a test calls StartClient before either of them. Both
// return an optional, and an empty one equals no status, so a missing answer fails the comparison.
class CloudAccountTest : public CloudClientTest {
protected:
    CloudAccountTest()
    {
        RegisterGameClasses();
        // Set before a test opens a connection, so that the HTTP service accepts the test server's
        // certificate.
        HttpService::SetTrustedAuthorities(CloudTestServer::AuthorityFile());
        // Keeps the wait short in the test whose server stays silent; that test has to run into
        // the timeout.
        HttpService::CapTimeouts(1.5f);
    }

    /// A client as the services object makes one at start, talking to `address`.

    std::optional<CloudStatusCode> SignIn(std::string_view email, std::string_view password)
    {
        return Await([&](auto done) { _client->Login(std::string(email), std::string(password), done); });
    }

    std::optional<CloudStatusCode> AutoLogin()
    {
        return Await([&](auto done) { _client->AutoLogin(done); });
    }

    // Reads the stored preference instead of asking the client, since this is what the next start
    // will find.
    static std::string StoredEmail() { return engine::Preferences::GetString("email"); }
};

TEST_F(CloudAccountTest, AFirstStartSendsNothing)
{
    CloudTestServer server;
    CloudAccountManager& client = StartClient(server.Address());
    std::optional<CloudStatusCode> heard;
    // Called directly and not through Await, so no frame runs before the check and the answer must
    // come within the call.
    client.AutoLogin(engine::Action<CloudStatusCode>([&heard](CloudStatusCode code) { heard = code; }));
    EXPECT_EQ(heard, CloudStatusCode::WrongCredentials) << "answered at once";
    // With no account, signing out succeeds locally, and empty credentials without a token are
    // turned down locally. Neither may reach the server.
    EXPECT_EQ(Await([&](auto done) { client.Logout(done); }), CloudStatusCode::Ok);
    EXPECT_EQ(Await([&](auto done) { client.Login("", "", done); }), CloudStatusCode::LocalCredentialsError);
    // Gives a request that was queued for a later frame the chance to show up before the list is
    // checked.
    RunFrames(3);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(CloudAccountManager::IsLogged());
}

// What was typed is kept in lower case; the next start signs in again with the credentials, not the token.
TEST_F(CloudAccountTest, ASignInIsKeptAndRepeatedAtTheNextStart)
{
    CloudTestServer server;
    server.AddAccount(std::string(AdaEmail), std::string(AdaPassword), "dev");
    server.SetEula("Play fair.", 2);
    CloudAccountManager& client = StartClient(server.Address());
    // Typed in mixed case, while the server knows the address in lower case only. The sign-in
    // succeeds because the client lowers it before sending.
    ASSERT_EQ(SignIn("Ada@Example.ORG", AdaPassword), CloudStatusCode::Ok);

    EXPECT_TRUE(CloudAccountManager::IsLogged());
    EXPECT_TRUE(client.IsDevAccount());
    EXPECT_EQ(StoredEmail(), AdaEmail);
    EXPECT_EQ(client.GetNickname(), "ada");
    EXPECT_EQ(Secrets::Get("auth_token"), server.TokenOf(std::string(AdaEmail)));
    EXPECT_EQ(client.GetEulaText(), "Play fair.");
    EXPECT_TRUE(client.EulaNeedAccept());
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), Credentials(AdaEmail, AdaPassword));

    CloudAccountManager& again = StartClient(server.Address());
    // The flag is read through a static call, yet a new client begins signed out although the
    // stored account is still there.
    EXPECT_FALSE(CloudAccountManager::IsLogged());
    ASSERT_EQ(AutoLogin(), CloudStatusCode::Ok);
    // The first sign-in was followed by its synchronisation, which asked for the saves' times.
    ASSERT_THAT(Paths(server), ElementsAre("login", "get_saves_timestamp", "login", "get_saves_timestamp"));
    EXPECT_EQ(server.Requests()[2].Header("Authorization"), Credentials(AdaEmail, AdaPassword));
    // Version 2 came with the answer to the first sign-in. It is sent along even though nobody has
    // accepted that licence yet.
    EXPECT_EQ(server.Requests()[2].Header("eula-version"), "2");
    EXPECT_EQ(Secrets::Get("auth_token"), server.TokenOf(std::string(AdaEmail)));
    EXPECT_TRUE(again.LoggedToCloud());
}

// A start without network, or with a server that never answers, leaves the account for the start after it.
TEST_F(CloudAccountTest, AStartWithoutAnAnswerKeepsTheStoredAccount)
{
    CloudTestServer server;
    server.AddAccount(std::string(AdaEmail), std::string(AdaPassword));
    StartClient(server.Address());
    ASSERT_EQ(SignIn(AdaEmail, AdaPassword), CloudStatusCode::Ok);
    // Copied now, to be compared after each failed start.
    const std::string token = Secrets::Get("auth_token");

    CloudTestServer silent(CloudTestServer::Fault::Silence);
    // An empty address stands for no network and fails with NetworkServicesError. The silent
    // server is reached but does not answer, so that start ends in ConnectionTimeoutError.
    for (const auto& [address, status] : {std::pair{std::string(), CloudStatusCode::NetworkServicesError},
                                          {silent.Address(), CloudStatusCode::ConnectionTimeoutError}}) {
        StartClient(address);
        EXPECT_EQ(AutoLogin(), status) << address;
        EXPECT_FALSE(CloudAccountManager::IsLogged());
        // Neither failure says anything about the credentials, so token, password and email must
        // all be untouched. A client that cleared them here would make the player sign in again
        // after a lost connection.
        EXPECT_EQ(Secrets::Get("auth_token"), token) << address;
        EXPECT_EQ(Secrets::Get("password"), AdaPassword) << address;
        EXPECT_EQ(StoredEmail(), AdaEmail) << address;
    }

    // The same stored account signs in once a server answers again, after two failed starts in a
    // row.
    StartClient(server.Address());
    EXPECT_EQ(AutoLogin(), CloudStatusCode::Ok);
}

TEST_F(CloudAccountTest, ARefusedSignInForgetsTheAccount)
{
    CloudTestServer server;
    server.AddAccount(std::string(AdaEmail), std::string(AdaPassword));
    StartClient(server.Address());
    ASSERT_EQ(SignIn(AdaEmail, AdaPassword), CloudStatusCode::Ok);

    StartClient(server.Address());
    // A refusal is an answer, unlike the failures in the test before, so the stored account is
    // dropped even though it was valid until now.
    EXPECT_EQ(SignIn(AdaEmail, "Wrong123"), CloudStatusCode::WrongCredentials);
    EXPECT_EQ(StoredEmail(), "");
    EXPECT_EQ(Secrets::Get("password"), "");
    EXPECT_EQ(Secrets::Get("auth_token"), "");
    // Nothing is stored any more, so this gives the same status as a first start.
    EXPECT_EQ(AutoLogin(), CloudStatusCode::WrongCredentials);
    EXPECT_EQ(Await([&](auto done) { _client->GetEula(done); }), CloudStatusCode::Ok);
    // After a refused sign-in the header is still sent, with both parts empty, so only the colon
    // is encoded. A client that has not tried to sign in sends no such header, as the licence test
    // checks.
    EXPECT_EQ(server.Requests().back().Header("Authorization"), Credentials("", ""));
}

// A refused token gives one fresh sign-in with the credentials, and no more however often the server refuses.
TEST_F(CloudAccountTest, ARefusedTokenIsFollowedByOneSignInWithTheCredentials)
{
    CloudTestServer server;
    server.AddAccount(std::string(AdaEmail), std::string(AdaPassword));

    StartClient(server.Address());
    // Only a token is planted, with neither email nor password beside it.
    Secrets::Set("auth_token", "stale");
    // Empty arguments make the client try the stored token, which travels in the password's place.
    // The server refuses it and no credentials are there to fall back on, so the call ends after
    // one request and the token is deleted.
    EXPECT_EQ(Await([&](auto done) { _client->Login("", "", done); }), CloudStatusCode::LocalCredentialsError);
    EXPECT_EQ(Secrets::Get("auth_token"), "");
    EXPECT_THAT(Paths(server), ElementsAre("login"));
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), Credentials("", "stale"));

    ASSERT_EQ(SignIn(AdaEmail, AdaPassword), CloudStatusCode::Ok);
    StartClient(server.Address());
    // From here on the server gives this status to whatever it is asked, so the repeated sign-in
    // is refused as well.
    server.ForceStatus("5");
    // The earlier sign-ins and their synchronisation are already in the list, so the test counts
    // from here.
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(AutoLogin(), CloudStatusCode::InvalidAuthToken);
    RunFrames(5);
    // Two more requests: the sign-in and its single repetition. The frames run just before would
    // have let a third one appear.
    EXPECT_EQ(server.Requests().size(), before + 2);
    EXPECT_FALSE(CloudAccountManager::IsLogged());
    EXPECT_EQ(Secrets::Get("auth_token"), "");
}

TEST_F(CloudAccountTest, SigningOutForgetsTheAccountAndItsSlotsWhateverTheAnswer)
{
    CloudTestServer server;
    server.AddAccount(std::string(AdaEmail), std::string(AdaPassword));
    // The first round lets the server confirm the sign-out and the second makes it report an
    // error. Only the returned status may differ between them.
    for (const std::string answer : {"0", "1"}) {
        CloudAccountManager& client = StartClient(server.Address());
        ASSERT_EQ(SignIn(AdaEmail, AdaPassword), CloudStatusCode::Ok);
        client.SetSynced(true);
        std::filesystem::path slotFile = SaveLoad::SaveGameLogic::GetSaveGamePath(-4);
        // Appends to the file name itself; the operator /= would add a folder level instead.
        slotFile += ".as";
        engine::Files::Write(slotFile, "a cloud save");
        // A local save does not belong to the account, so it has to survive the sign-out that
        // deletes the slot file.
        const std::filesystem::path localFile = DataFolder() / "Save_1_v10.as";
        engine::Files::Write(localFile, "a local save");

        server.ForceStatus(answer);
        EXPECT_EQ(Await([&](auto done) { client.Logout(done); }),
                  answer == "0" ? CloudStatusCode::Ok : CloudStatusCode::Error);
        // Set back before the next round, whose sign-in has to succeed.
        server.ForceStatus("0");
        EXPECT_FALSE(CloudAccountManager::IsLogged());
        EXPECT_FALSE(client.Synced());
        EXPECT_FALSE(engine::Files::Exists(slotFile));
        EXPECT_TRUE(engine::Files::Exists(localFile));
        EXPECT_EQ(Secrets::Get("auth_token"), "");
        EXPECT_EQ(StoredEmail(), "");
    }
    TakeWarnings();
}

TEST_F(CloudAccountTest, TheAcceptedLicenceVersionTravelsWithTheNextRequest)
{
    CloudTestServer server;
    // A version without a text is not taken over: the stored version stays 0 although the server
    // names 7.
    server.SetEula("", 7);
    CloudAccountManager& client = StartClient(server.Address());
    ASSERT_EQ(Await([&](auto done) { client.GetEula(done); }), CloudStatusCode::Ok);
    EXPECT_EQ(engine::Preferences::GetInt("eula_version"), 0) << "a licence without a text is none";

    server.SetEula("Be kind to the server.", 7);
    ASSERT_EQ(Await([&](auto done) { client.GetEula(done); }), CloudStatusCode::Ok);
    EXPECT_EQ(client.GetEulaText(), "Be kind to the server.");
    EXPECT_TRUE(client.EulaNeedAccept());
    // Index 0 is the first licence request, sent before a version was known. It carries no
    // Authorization header because nobody has tried to sign in yet.
    EXPECT_EQ(server.Requests()[0].Header("eula-version"), "0");
    EXPECT_FALSE(server.Requests()[0].Header("Authorization"));

    server.AddAccount(std::string(AdaEmail), std::string(AdaPassword));
    ASSERT_EQ(SignIn(AdaEmail, AdaPassword), CloudStatusCode::Ok);
    ASSERT_EQ(Await([&](auto done) { client.AcceptEula(done); }), CloudStatusCode::Ok);
    EXPECT_FALSE(client.EulaNeedAccept());
    EXPECT_EQ(engine::Preferences::GetInt("eula_version"), 7);
    EXPECT_EQ(Await([&](auto done) { client.ResetAccount("ADA@example.org", done); }), CloudStatusCode::Ok);
    EXPECT_EQ(server.Requests().back().Header("eula-version"), "7");
    EXPECT_EQ(server.Requests().back().Header("email"), AdaEmail);
}

// The licence is read and accepted first, as the registration does, and the account keeps the accepted version.
TEST_F(CloudAccountTest, AnAccountIsMadeOnlyOnceTheServerHasAnswered)
{
    CloudTestServer server;
    server.SetEula("Share the campfire.", 4);
    CloudAccountManager& client = StartClient(server.Address());
    // The client has not heard from the server yet, so it turns the registration down itself.
    EXPECT_EQ(Await([&](auto done) { client.CreateAccount("bo@example.org", "Passw0rdX", done); }),
              CloudStatusCode::ServerIsBusy);
    ASSERT_EQ(Await([&](auto done) { client.GetEula(done); }), CloudStatusCode::Ok);
    ASSERT_EQ(Await([&](auto done) { client.AcceptEula(done); }), CloudStatusCode::Ok);
    // The server has answered by now, so this call gets past the first check and is turned down
    // for its empty email.
    EXPECT_EQ(Await([&](auto done) { client.CreateAccount("", "Passw0rdX", done); }),
              CloudStatusCode::WrongCredentials);

    EXPECT_EQ(Await([&](auto done) { client.CreateAccount("Bo@Example.org", "Passw0rdX", done); }),
              CloudStatusCode::Ok);
    EXPECT_TRUE(CloudAccountManager::IsLogged());
    EXPECT_EQ(StoredEmail(), "bo@example.org");
    EXPECT_EQ(Secrets::Get("auth_token"), server.TokenOf("bo@example.org"));
    // Three requests for five calls: both rejected registrations stayed on this side. The accepted
    // one signs the player in without a separate login.
    EXPECT_THAT(Paths(server), ElementsAre("get_eula", "accept_eula", "create_account"));
    EXPECT_EQ(engine::Preferences::GetInt("eula_version"), 4);
    EXPECT_FALSE(client.EulaNeedAccept());

    // Signing out clears the stored address, so the empty one checked below shows that a failed
    // registration does not store what was typed.
    ASSERT_EQ(Await([&](auto done) { client.Logout(done); }), CloudStatusCode::Ok);
    EXPECT_EQ(Await([&](auto done) { client.CreateAccount("bo@example.org", "Passw0rdX", done); }),
              CloudStatusCode::AccountAlreadyExist);
    EXPECT_EQ(StoredEmail(), "");
    EXPECT_FALSE(CloudAccountManager::IsLogged());
}

TEST_F(CloudAccountTest, CredentialsOutsideAsciiReachTheServerReplaced)
{
    CloudTestServer server;
    StartClient(server.Address());
    // No such account exists, so AccountNotFound is the expected answer. What counts is the header
    // below, where each letter outside ASCII has become one question mark, although it takes two
    // bytes in UTF-8.
    EXPECT_EQ(SignIn("jörg@example.org", "Päss1234"), CloudStatusCode::AccountNotFound);
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), Credentials("j?rg@example.org", "P?ss1234"));
}

TEST_F(CloudAccountTest, ServerModesSwitchOnlyTheAddress)
{
    setenv("ZELK_CLOUD_URL", "https://saves.example.org", 1);
    setenv("ZELK_CLOUD_TEST_URL", "https://test.example.org", 1);
    CloudAccountManager& client = StartClient("");
    // Puts the client on the test address, so the switching starts from test mode in a development
    // build and in a release alike.
    client.SetApi(API("https://test.example.org", API::Version));
    EXPECT_FALSE(CloudAccountManager::IsProdServerMode());
    CloudAccountManager::SwitchServerMode(true);
    EXPECT_TRUE(CloudAccountManager::IsProdServerMode());
    // The address comes from the environment and the path is joined to it, so switching modes
    // replaces the first part and leaves the rest.
    EXPECT_EQ(client.Api().Login(), "https://saves.example.org/api/v1/login");
    CloudAccountManager::SwitchServerMode(false);
    EXPECT_EQ(client.Api().CloudUrl(), "https://test.example.org");
    // Removed before the second half, where the new client must find no address. The variables
    // belong to the process and would otherwise outlast this test.
    unsetenv("ZELK_CLOUD_URL");
    unsetenv("ZELK_CLOUD_TEST_URL");

    // With no addresses set both modes talk to nobody, and the mode still tells which was chosen.
    StartClient("");
    EXPECT_EQ(CloudAccountManager::IsProdServerMode(), !engine::IsDevelopmentBuild())
        << "a development build starts in test mode, a release in the real one";
    CloudAccountManager::SwitchServerMode(false);
    EXPECT_FALSE(CloudAccountManager::IsProdServerMode());
    CloudAccountManager::SwitchServerMode(true);
    EXPECT_TRUE(CloudAccountManager::IsProdServerMode());
}

TEST_F(CloudAccountTest, EmailsAndPasswordsThatTheFormsAccept)
{
    // An empty address is enough, as nothing is sent. The client is needed because
    // ValidatePassword is called on an object, while ValidateEmail is static.
    CloudAccountManager& client = StartClient("");
    // Only a bare address passes. A quoted name and a numeric host in brackets are allowed, but a
    // display name, a list of two, a leading space, a doubled @ and a misplaced dot are not.
    for (const auto& [email, valid] : std::vector<std::pair<std::string, bool>>{
             {"ada@example.org", true},
             {"Ada.Lovelace+saves@mail.example.org", true},
             {"\"ada lovelace\"@example.org", true},
             {"ada@[192.168.0.1]", true},
             {"Ada <ada@example.org>", false},
             {"ada@example.org, bo@example.org", false},
             {" ada@example.org", false},
             {"ada@@example.org", false},
             {"ada..l@example.org", false},
             {".ada@example.org", false},
             {"ada@", false},
             {"@example.org", false},
             {"ada", false},
             {"", false},
         })
        EXPECT_EQ(CloudAccountManager::ValidateEmail(email), valid) << email;

    // The refused entries break one rule each. "Secret1" has seven characters, one too few; the
    // next three lack a capital, a small letter and a digit; the last three contain a space, a
    // punctuation mark and a letter outside ASCII. Repeated letters are no obstacle, as the second
    // entry shows.
    for (const auto& [password, valid] : std::vector<std::pair<std::string, bool>>{
             {"Secret12", true},
             {"aaaaaaaaaaaaaA1", true},
             {"Secret1", false},
             {"secret12", false},
             {"SECRET12", false},
             {"SecretAb", false},
             {"Secret 12", false},
             {"Secret12!", false},
             {"Secrét12", false},
         })
        EXPECT_EQ(client.ValidatePassword(password), valid) << password;
}

} // namespace
} // namespace Zelk::test
