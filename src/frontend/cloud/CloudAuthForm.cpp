/*
 * Runs the form for signing in, registering and asking for a new password. An operation checks the
 * fields, shows the waiting state and hands CloudAccountManager an action bound to one of the
 * On... methods, which ends the waiting and shows the outcome. Registration is a chain:
 * RequestEULA fetches the licence, OnEULA shows it, AcceptEULA sends the consent, and OnAcceptEULA
 * goes on to Register. The flag _waitServerResponse ties these steps together, since Register and
 * Close refuse to run while it is set.
 */
#include "frontend/cloud/CloudAuthForm.h"

#include "engine/core/Type.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/cloud/CloudEulaForm.h"
#include "frontend/cloud/CloudTextControl.h"

namespace Zelk {

namespace {

constexpr std::string_view WaitMessage = "cloud.msg.wait_server_response";

// Fields may be unset in a form that lacks them, so a missing one is skipped here and reads as ""
// in TextOf.
void ShowError(const Ref<CloudTextControl>& field, bool isError)
{
    if (field)
        field->SetTextError(isError);
}

std::string TextOf(const Ref<CloudTextControl>& field)
{
    return field ? field->text() : std::string();
}

/// A field that the player leaves without typing in it is not wrong yet: the form checks it when it is sent. Framed
/// in red at once, a form would greet the player with an error when the focus moves on by itself.
bool LeftEmpty(const Ref<CloudTextControl>& field)
{
    // A missing field does not count as left empty, so its caller goes on to the real check.
    if (!field || !field->IsEmpty())
        return false;
    // Takes away the red frame that an earlier check may have left, now that the text it was about
    // is gone.
    field->SetTextError(false);
    return true;
}

} // namespace

// The handlers of the server's answers are not registered here: they are reached through the
// actions given to the client. The names are plain text and do not follow when a member is
// renamed.
void CloudAuthForm::Describe(engine::Type<CloudAuthForm>& type)
{
    type.Field("_msg", &CloudAuthForm::_msg)
        .Field("_email", &CloudAuthForm::_email)
        .Field("_password", &CloudAuthForm::_password)
        .Field("_passwordConfirm", &CloudAuthForm::_passwordConfirm)
        .Field("_emailForgot", &CloudAuthForm::_emailForgot)
        .Field("_eula", &CloudAuthForm::_eula)
        .Field("_waitServerResponseForm", &CloudAuthForm::_waitServerResponseForm)
        .Field("_onLogin", &CloudAuthForm::_onLogin)
        .Field("_onOpen", &CloudAuthForm::_onOpen)
        .Operation("Login", &CloudAuthForm::Login)
        .Operation("Register", &CloudAuthForm::Register)
        .Operation("Forgot", &CloudAuthForm::Forgot)
        .Operation("RequestEULA", &CloudAuthForm::RequestEULA)
        .Operation("AcceptEULA", &CloudAuthForm::AcceptEULA)
        .Operation("Close", &CloudAuthForm::Close)
        .Operation("ValidateMail", &CloudAuthForm::ValidateMail)
        .Operation("ValidateMailForgot", &CloudAuthForm::ValidateMailForgot)
        .Operation("ValidatePwd", &CloudAuthForm::ValidatePwd)
        .Operation("ValidatePwdConfirm", &CloudAuthForm::ValidatePwdConfirm);
}

std::string CloudAuthForm::Lower(std::string_view text)
{
    return engine::Text::ToLower(text);
}

void CloudAuthForm::OnEnable()
{
    // Whoever signs in next starts from the server's copies.
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (client)
        client->CleanCachedSaves();
    _onOpen.Raise();
    // With no server set nothing could be sent: the player learns it before typing anything.
    if (client && client->Api().CloudUrl().empty())
        ShowStatus(CloudStatusCode::NetworkServicesError);
}

void CloudAuthForm::DoMsg(std::string_view msgLocKey, bool isError)
{
    if (!_msg)
        return;
    const std::string text = Localization::Localize(msgLocKey);
    // An error is coloured by markup inside the text itself, so the label's own colour is left
    // alone and a later plain message needs no reset.
    _msg->SetText(isError ? "<color=#FF0000>" + text + "</color>" : text);
    // ResetMsg switches the label's object off, so each message has to switch it on again.
    _msg->GetSceneObject().SetActive(true);
}

void CloudAuthForm::ResetMsg()
{
    if (!_msg)
        return;
    _msg->SetText("");
    _msg->GetSceneObject().SetActive(false);
}

void CloudAuthForm::WaitServerResponse()
{
    // The flag is set even when the form has no waiting panel, because RefuseWhileWaiting depends
    // on the flag and not on the panel.
    _waitServerResponse = true;
    if (_waitServerResponseForm)
        _waitServerResponseForm->SetActive(true);
}

void CloudAuthForm::OnReciveServerResponse()
{
    _waitServerResponse = false;
    if (_waitServerResponseForm)
        _waitServerResponseForm->SetActive(false);
}

void CloudAuthForm::ShowStatus(CloudStatusCode status)
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    // The fallback is the same key that the configuration gives for a status without a text. A
    // status is shown as an error here, so OnForgot shows its success through DoMsg instead.
    DoMsg(client ? client->GetLocalizationKey(status) : "cloud.msg.error", true);
}

bool CloudAuthForm::RefuseWhileWaiting()
{
    // Tells the player why nothing happens; the caller must return when the result is true.
    if (_waitServerResponse)
        DoMsg(WaitMessage, false);
    return _waitServerResponse;
}

void CloudAuthForm::Login()
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    const std::string email = Lower(TextOf(_email));
    const std::string password = TextOf(_password);
    // The client is tested first because the password rule is asked of it. Both fields are marked
    // whichever one failed.
    if (!client || !CloudAccountManager::ValidateEmail(email) || !client->ValidatePassword(password)) {
        ShowError(_email, true);
        ShowError(_password, true);
        DoMsg("cloud.account.wrong_credentials", true);
        return;
    }
    ShowError(_email, false);
    ShowError(_password, false);
    ResetMsg();
    // Puts the lower-case form back in the field, so the player sees the address as it is sent.
    if (_email)
        _email->Settext(email);
    Log::Info("[CloudSave] Attempt to login by email: {}", email);
    DoMsg(WaitMessage, false);
    // Must come before the call to the client, which may answer at once when it need not ask the
    // server. Set afterwards, the waiting state would outlast the answer that was to end it. The
    // other requests keep the same order.
    WaitServerResponse();
    client->Login(email, password, engine::Action<CloudStatusCode>(this, &CloudAuthForm::OnLogin));
}

void CloudAuthForm::OnLogin(CloudStatusCode status)
{
    // Has to come first: Close refuses while the flag is set, and the form would stay open after a
    // successful sign-in.
    OnReciveServerResponse();
    if (status != CloudStatusCode::Ok) {
        Log::Info("[CloudSave] Error while login");
        ShowStatus(status);
        return;
    }
    _onLogin.Raise();
    Close();
}

void CloudAuthForm::RequestEULA()
{
    // The waiting test comes first, so a second press shows the wait message and not a complaint
    // about a field. The fields are checked before the licence is fetched, so nobody is asked to
    // accept it with data that would be refused.
    if (RefuseWhileWaiting() || !IsRegistrationDataValid())
        return;
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client)
        return;
    ResetMsg();
    WaitServerResponse();
    client->GetEula(engine::Action<CloudStatusCode>(this, &CloudAuthForm::OnEULA));
}

void CloudAuthForm::OnEULA(CloudStatusCode status)
{
    OnReciveServerResponse();
    if (status != CloudStatusCode::Ok) {
        Log::Info("[CloudSave] error while get EULA");
        ShowStatus(status);
        return;
    }
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    const std::string text = client ? client->GetEulaText() : std::string();
    // With no licence text stored, nothing opens and the form is simply free again.
    if (!text.empty() && _eula)
        _eula->Show(text);
}

void CloudAuthForm::AcceptEULA()
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client)
        return;
    WaitServerResponse();
    client->AcceptEula(engine::Action<CloudStatusCode>(this, &CloudAuthForm::OnAcceptEULA));
}

void CloudAuthForm::OnAcceptEULA(CloudStatusCode status)
{
    OnReciveServerResponse();
    if (status == CloudStatusCode::Ok) {
        // Works only because the waiting state has just ended; otherwise Register would turn the
        // call away.
        Register();
        return;
    }
    Log::Info("[CloudSave] error while accept EULA");
    ShowStatus(status);
}

void CloudAuthForm::Register()
{
    if (RefuseWhileWaiting())
        return;
    ResetMsg();
    // Checked again although RequestEULA did so: the fields are read afresh here and may have
    // changed since.
    if (!IsRegistrationDataValid())
        return;
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client)
        return;
    const std::string email = Lower(TextOf(_email));
    Log::Info("[CloudSave] Attempt to register by email: {}", email);
    DoMsg(WaitMessage, false);
    WaitServerResponse();
    client->CreateAccount(email, TextOf(_password), engine::Action<CloudStatusCode>(this, &CloudAuthForm::OnRegister));
}

void CloudAuthForm::OnRegister(CloudStatusCode status)
{
    OnReciveServerResponse();
    if (status != CloudStatusCode::Ok) {
        Log::Info("[CloudSave] Error while register new user");
        ShowStatus(status);
        return;
    }
    _onLogin.Raise();
    Close();
}

// Checks the e-mail, the password and the confirmation in that order and stops at the first
// failure, so one message is shown at a time. The red frames are cleared only when all three pass.
bool CloudAuthForm::IsRegistrationDataValid()
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!CloudAccountManager::ValidateEmail(Lower(TextOf(_email)))) {
        ShowError(_email, true);
        DoMsg("cloud.msg.email_wrong", true);
        return false;
    }
    if (!client || !client->ValidatePassword(TextOf(_password))) {
        ShowError(_password, true);
        DoMsg("cloud.msg.pwd_error", true);
        return false;
    }
    // Compared as typed, case included, unlike the e-mail, which is lowered first.
    if (TextOf(_password) != TextOf(_passwordConfirm)) {
        ShowError(_passwordConfirm, true);
        DoMsg("cloud.msg.pwd_mismatch", true);
        return false;
    }
    if (_msg) {
        _msg->SetText("");
        _msg->GetSceneObject().SetActive(true);
    }
    ShowError(_email, false);
    ShowError(_password, false);
    ShowError(_passwordConfirm, false);
    return true;
}

void CloudAuthForm::Forgot()
{
    if (RefuseWhileWaiting())
        return;
    ResetMsg();
    const std::string email = Lower(TextOf(_emailForgot));
    if (_emailForgot)
        _emailForgot->Settext(email);
    Log::Info("[CloudSave] Attempt to forgot password via email: {}", email);
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client || !CloudAccountManager::ValidateEmail(email)) {
        DoMsg("cloud.msg.email_wrong", true);
        return;
    }
    WaitServerResponse();
    DoMsg(WaitMessage, false);
    client->ResetAccount(email, engine::Action<CloudStatusCode>(this, &CloudAuthForm::OnForgot));
}

void CloudAuthForm::OnForgot(CloudStatusCode status)
{
    OnReciveServerResponse();
    if (status != CloudStatusCode::Ok) {
        ShowStatus(status);
        return;
    }
    // The form stays open with a plain message and _onLogin is not raised, since asking for a new
    // password signs nobody in.
    DoMsg("cloud.msg.reset_password_msg", false);
}

void CloudAuthForm::Close()
{
    if (RefuseWhileWaiting())
        return;
    GetSceneObject().SetActive(false);
}

void CloudAuthForm::ValidateMail()
{
    if (LeftEmpty(_email))
        return;
    // Lowered as it will be when sent, but the field itself is left as typed until Login.
    const bool valid = CloudAccountManager::ValidateEmail(Lower(TextOf(_email)));
    ShowError(_email, !valid);
    if (valid)
        ResetMsg();
    else
        DoMsg("cloud.msg.email_wrong", true);
}

void CloudAuthForm::ValidateMailForgot()
{
    if (LeftEmpty(_emailForgot))
        return;
    const bool valid = CloudAccountManager::ValidateEmail(Lower(TextOf(_emailForgot)));
    ShowError(_emailForgot, !valid);
    if (valid)
        ResetMsg();
    else
        DoMsg("cloud.msg.email_wrong", true);
}

void CloudAuthForm::ValidatePwd()
{
    if (LeftEmpty(_password))
        return;
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    // Without a client the rule cannot be asked, and the password counts as not valid.
    const bool valid = client && client->ValidatePassword(TextOf(_password));
    ShowError(_password, !valid);
    if (valid)
        ResetMsg();
    else
        DoMsg("cloud.msg.pwd_error", true);
}

void CloudAuthForm::ValidatePwdConfirm()
{
    if (LeftEmpty(_passwordConfirm))
        return;
    // Runs for the confirmation field alone. If the password is edited afterwards, ValidatePwd
    // does not compare the two again; IsRegistrationDataValid does so before anything is sent.
    const bool valid = TextOf(_password) == TextOf(_passwordConfirm);
    ShowError(_passwordConfirm, !valid);
    if (valid)
        ResetMsg();
    else
        DoMsg("cloud.msg.pwd_mismatch", true);
}

} // namespace Zelk
