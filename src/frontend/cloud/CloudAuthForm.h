#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "frontend/cloud/CloudStatusCode.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
} // namespace engine

namespace Zelk {

class CloudAccountManager;
class CloudEulaForm;
class CloudTextControl;

/// Signs the player in to the cloud account, registers a new one (with the licence) or asks for a new password.
class CloudAuthForm final : public engine::Component {
public:
    static void Describe(engine::Type<CloudAuthForm>& type);

    void Login();
    void Register();
    void Forgot();
    void RequestEULA();
    void AcceptEULA();
    void Close();
    void ValidateMail();
    void ValidateMailForgot();
    void ValidatePwd();
    void ValidatePwdConfirm();

    void DoMsg(std::string_view msgLocKey, bool isError);
    void ResetMsg();
    void WaitServerResponse();
    void OnReciveServerResponse();
    bool IsRegistrationDataValid();

    void OnLogin(CloudStatusCode status);
    void OnRegister(CloudStatusCode status);
    void OnForgot(CloudStatusCode status);
    void OnEULA(CloudStatusCode status);
    void OnAcceptEULA(CloudStatusCode status);

    /// Raised after a sign-in or a registration succeeded.
    engine::BoundEvent<> _onLogin;
    /// Raised each time the form opens, so that its layout can start again on its first page.
    engine::BoundEvent<> _onOpen;

private:
    void OnEnable() override;
    void ShowStatus(CloudStatusCode status);
    /// Shows the waiting message and answers true while an answer is awaited.
    bool RefuseWhileWaiting();
    static std::string Lower(std::string_view text);

    Ref<engine::Label> _msg;
    Ref<CloudTextControl> _email;
    Ref<CloudTextControl> _password;
    Ref<CloudTextControl> _passwordConfirm;
    Ref<CloudTextControl> _emailForgot;
    Ref<CloudEulaForm> _eula;
    Ref<SceneObject> _waitServerResponseForm;
    bool _waitServerResponse = false;
};

} // namespace Zelk
