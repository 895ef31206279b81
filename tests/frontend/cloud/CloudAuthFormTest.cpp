/*
 * Plays the cloud sign-in form and the sign-in status item against a local CloudTestServer, with a
 * real CloudAccountManager between them. A test types into the fields by object name, calls the
 * form's own methods as a button would, and reads the result from the message label, the objects'
 * active flags and the server's list of requests. Network answers are taken in while frames run,
 * so what depends on the server is checked after PlayUntil. The fixture has to set up the service
 * and its address before it builds the form.
 */
#include "frontend/cloud/CloudAuthForm.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "frontend/cloud/CloudAuthItem.h"
#include "game/save/SaveGameLogic.h"

#include "engine/net/HttpService.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "support/CloudTestServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Zelk::test {
namespace {

using engine::HttpService;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sign-in form with its four fields, the message label and the waiting overlay.
constexpr std::string_view AuthForm = R"({
  "name": "Auth", "components": {"CloudAuthForm": {"_msg": "Msg", "_email": "Email", "_password": "Password",
    "_passwordConfirm": "Confirm", "_emailForgot": "Forgot", "_waitServerResponseForm": "Wait"}},
  "children": [
    {"name": "Msg", "components": {"Label": {}}},
    {"name": "Email", "components": {"InputField": {}, "CloudTextControl": {"_inputField": "."}}},
    {"name": "Password", "components": {"InputField": {}, "CloudTextControl": {"_inputField": "."}}},
    {"name": "Confirm", "components": {"InputField": {}, "CloudTextControl": {"_inputField": "."}}},
    {"name": "Forgot", "components": {"InputField": {}, "CloudTextControl": {"_inputField": "."}}},
    {"name": "Wait", "active": false}
  ]
})";

class CloudAuthFormTest : public engine::test::EngineTest {
protected:
    CloudAuthFormTest()
    {
        // The scene text names its components by string, so the game's classes are registered
        // before Build reads it.
        RegisterGameClasses();
        HttpService::SetTrustedAuthorities(CloudTestServer::AuthorityFile());
        HttpService::CapTimeouts(1.5f);
        _client = engine::Scene::Create("Services")->AddComponent<CloudAccountManager>();
        // The address is set before the form exists because the form looks at it on opening: with
        // an empty one it would start with the unreachable message.
        _client->SetApi(API(_server.Address(), API::Version));
        _form = Build(AuthForm);
    }

    CloudAuthForm& Form() const { return *_form->GetComponent<CloudAuthForm>(); }
    void Type(std::string_view field, std::string_view text) const
    {
        _form->Find(field)->GetComponent<engine::InputField>()->SetText(std::string(text));
    }
    std::string Message() const { return _form->Find("Msg")->GetComponent<engine::Label>()->Text(); }

    // Runs frames until the condition holds or 15 seconds pass. It reports nothing when time runs
    // out, so a caller has to check the result itself. The condition is tested first, so one that
    // already holds runs no frame.
    void PlayUntil(const auto& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Declared first, so it is constructed before the constructor body asks for its address and
    // destroyed after the other two fields.
    CloudTestServer _server;
    Ref<CloudAccountManager> _client;
    Ref<SceneObject> _form;
};

TEST_F(CloudAuthFormTest, RegistrationDataIsCheckedBeforeAnythingIsSent)
{
    struct Case {
        const char* email;
        const char* password;
        const char* confirm;
        const char* message;
    };
    // Each row breaks one rule and keeps the others: "secret" matches its confirmation and is
    // refused for itself, while "Secret13" differs from "Secret12" only in the last character.
    for (const Case& wrong : {Case{"not an address", "Secret12", "Secret12", "cloud.msg.email_wrong"},
                              Case{"ada@example.org", "secret", "secret", "cloud.msg.pwd_error"},
                              Case{"ada@example.org", "Secret12", "Secret13", "cloud.msg.pwd_mismatch"}}) {
        SCOPED_TRACE(wrong.message);
        Type("Email", wrong.email);
        Type("Password", wrong.password);
        Type("Confirm", wrong.confirm);
        Form().RequestEULA();
        EXPECT_THAT(Message(), HasSubstr(Localization::Localize(wrong.message)));
        EXPECT_THAT(Message(), HasSubstr("<color=#FF0000>"));
        // Register is called although the data was just refused, because it has to refuse by
        // itself too. The three frames give a request time to leave if one was queued.
        Form().Register();
        RunFrames(3);
    }
    // Checked once after the loop, so it covers both calls for all three rows.
    EXPECT_THAT(_server.Requests(), IsEmpty());
}

TEST_F(CloudAuthFormTest, AFieldLeftWithoutTypingIsNotWrongYetButOneTypedWrongIsSaidToBe)
{
    using Check = void (CloudAuthForm::*)();
    struct Case {
        const char* field;
        Check check;
        const char* wrong;
        const char* message;
    };
    // The confirmation is compared with this field, so it is filled before the loop: "Secret13" is
    // wrong only because "Secret12" stands here.
    Type("Password", "Secret12");
    for (const Case& test :
         {Case{"Email", &CloudAuthForm::ValidateMail, "not an address", "cloud.msg.email_wrong"},
          Case{"Forgot", &CloudAuthForm::ValidateMailForgot, "nobody", "cloud.msg.email_wrong"},
          Case{"Confirm", &CloudAuthForm::ValidatePwdConfirm, "Secret13", "cloud.msg.pwd_mismatch"}}) {
        SCOPED_TRACE(test.field);
        // The empty value comes first: it must leave the label empty, and the same check must
        // complain once a wrong value is typed.
        Type(test.field, "");
        (Form().*test.check)();
        EXPECT_THAT(Message(), IsEmpty());
        Type(test.field, test.wrong);
        (Form().*test.check)();
        EXPECT_THAT(Message(), HasSubstr(Localization::Localize(test.message)));
        // Without this the message of one row would still stand when the next row expects an empty
        // label.
        Form().ResetMsg();
    }
}

// The form waits for the sign-in and its synchronisation, refusing to close meanwhile, then reports and closes. The
// log names the e-mail, never the password, and the closed form keeps no password either.
TEST_F(CloudAuthFormTest, ASignInKeepsTheFormOpenUntilItIsDone)
{
    _server.AddAccount("ada@example.org", "Secret12");
    // Gives the sign-in a save to synchronise, so that waiting for the synchronisation means
    // something.
    _server.PutSave("ada@example.org", "cloud_slot_0", {"kept", 1'700'000'000});
    int signedIn = 0;
    // A counter and not a flag, so that a second report of the same sign-in would show as 2.
    Form()._onLogin.Add([&signedIn] { ++signedIn; });
    engine::Object listener;
    std::vector<std::string> logged;
    // Attached before Login, so that the lines written at the start of the sign-in are collected
    // as well.
    engine::Log::MessageReceived().Add(&listener,
                                       [&logged](const engine::LogMessage& line) { logged.push_back(line.text); });

    // Typed in mixed case on purpose: the account and the expected log line have the address in
    // lower case.
    Type("Email", "Ada@Example.org");
    Type("Password", "Secret12");
    Form().Login();
    // No frame has run since Login, so the answer is still to come and the close has to be
    // refused.
    Form().Close();
    EXPECT_TRUE(_form->ActiveSelf());
    EXPECT_TRUE(_form->Find("Wait")->ActiveSelf());
    EXPECT_EQ(Message(), Localization::Localize("cloud.msg.wait_server_response"));

    PlayUntil([&] { return signedIn > 0; });
    EXPECT_EQ(signedIn, 1);
    // No further frame is played after the one that reported the sign-in, so closing and
    // synchronising must be finished by then.
    EXPECT_FALSE(_form->ActiveSelf());
    EXPECT_TRUE(_client->Synced()) << "the sign-in reported after its synchronisation";
    EXPECT_TRUE(CloudAccountManager::IsLogged());
    EXPECT_THAT(logged, testing::Contains(HasSubstr("[CloudSave] Attempt to login by email: ada@example.org")));
    // Each also holds for an empty list; the Contains check before it proves that lines were
    // collected.
    EXPECT_THAT(logged, testing::Each(testing::Not(HasSubstr("Secret12"))));
    EXPECT_THAT(_form->Find("Password")->GetComponent<engine::InputField>()->Text(), IsEmpty());
}

TEST_F(CloudAuthFormTest, AWrongPasswordIsShownAsTheServerSaysIt)
{
    _server.AddAccount("ada@example.org", "Secret12");
    Type("Email", "ada@example.org");
    Type("Password", "Secret99");
    Form().Login();
    // A failed sign-in does not raise _onLogin here, so the end is seen by the waiting overlay
    // going away.
    PlayUntil([&] { return !_form->Find("Wait")->ActiveSelf(); });
    EXPECT_TRUE(_form->ActiveSelf());
    EXPECT_THAT(Message(), HasSubstr("<color=#FF0000>"));
    EXPECT_FALSE(CloudAccountManager::IsLogged());
}

// With no server set, the form says so as it opens, and a sign-in sends nothing and says it again.
TEST_F(CloudAuthFormTest, WithoutAServerTheFormSaysItCannotBeReached)
{
    _client->SetApi(API("", API::Version));
    // The form was built with a working address, so it is closed and opened again to make it look
    // at the empty one.
    _form->SetActive(false);
    _form->SetActive(true);
    const std::string unreachable = Localization::Localize("cloud.msg.network_services_error");
    EXPECT_THAT(Message(), HasSubstr(unreachable));

    // Clears the message from the opening, so that the next match can only come from Login.
    Form().ResetMsg();
    Type("Email", "ada@example.org");
    Type("Password", "Secret12");
    Form().Login();
    PlayUntil([&] { return !_form->Find("Wait")->ActiveSelf(); });
    EXPECT_THAT(Message(), HasSubstr(unreachable));
    EXPECT_THAT(_server.Requests(), IsEmpty());
}

// Shown while nobody is signed in, the status item clears what an earlier account left and says so; signed in,
// it greets the player, and a second sign-out press while the first is on its way does nothing.
TEST_F(CloudAuthFormTest, TheStatusItemFollowsTheSignIn)
{
    std::filesystem::path leftover = SaveLoad::SaveGameLogic::GetSaveGamePath(-4);
    // Appending with += adds to the file name itself, where / would start a new path element.
    leftover += ".as";
    engine::Files::Write(leftover, "someone else's");
    std::vector<bool> states;
    // Built inactive so that the listener is attached before the item is first shown; otherwise
    // its first report would be missed.
    const Ref<SceneObject> item = Build(R"({"name": "Item", "active": false,
      "components": {"CloudAuthItem": {"_buttonLogin": "In", "_buttonLogout": "Out"}},
      "children": [{"name": "In"}, {"name": "Out"}]})");
    item->GetComponent<CloudAuthItem>()->_onStateChanged.Add([&states](bool synced) { states.push_back(synced); });

    item->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(engine::Files::Exists(leftover));
    // Exactly one report in two frames: the item tells its state once and does not repeat it every
    // frame.
    EXPECT_THAT(states, testing::ElementsAre(false));
    EXPECT_TRUE(item->Find("In")->ActiveSelf());
    EXPECT_FALSE(item->Find("Out")->ActiveSelf());

    _server.AddAccount("ada@example.org", "Secret12");
    bool signedIn = false;
    // Signs in through the service and not the form, so the item has to notice the change by
    // itself.
    _client->Login("ada@example.org", "Secret12", engine::Action<CloudStatusCode>([&](CloudStatusCode code) {
                       signedIn = code == CloudStatusCode::Ok;
                   }));
    PlayUntil([&] { return signedIn; });
    RunFrames(1);
    EXPECT_FALSE(item->Find("In")->ActiveSelf());
    EXPECT_TRUE(item->Find("Out")->ActiveSelf());

    const std::size_t sent = _server.Requests().size();
    item->GetComponent<CloudAuthItem>()->Logout();
    item->GetComponent<CloudAuthItem>()->Logout();
    // Waits for both the local sign-out and the recorded request, so the order in which they
    // happen does not matter.
    PlayUntil([&] { return !CloudAccountManager::IsLogged() && _server.Requests().size() > sent; });
    // Further frames let a second request show up, which would make the count sent + 2.
    RunFrames(3);
    EXPECT_EQ(_server.Requests().size(), sent + 1);
    EXPECT_TRUE(item->Find("In")->ActiveSelf());
}

} // namespace
} // namespace Zelk::test
