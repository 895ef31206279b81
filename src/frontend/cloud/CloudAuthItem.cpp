/*
 * Polls the cloud client every frame, but touches the account panel and the connection icon only
 * when what they show has changed. Enabling the panel also starts a check for newer saves. Both
 * classes remember the state last drawn in an int that starts at -1, which matches neither 0 nor
 * 1, so the first pass that gets as far as the comparison draws.
 */
#include "frontend/cloud/CloudAuthItem.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/utils/Extensions.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "hud/uikit/LocText.h"

namespace Zelk {

namespace {

void ShowObject(const Ref<SceneObject>& object, bool shown)
{
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

void CloudAuthItem::Describe(engine::Type<CloudAuthItem>& type)
{
    type.Field("_buttonLogin", &CloudAuthItem::_buttonLogin)
        .Field("_buttonLogout", &CloudAuthItem::_buttonLogout)
        .Field("_text", &CloudAuthItem::_text)
        .Field("_mail", &CloudAuthItem::_mail)
        .Field("_onStateChanged", &CloudAuthItem::_onStateChanged)
        .Operation("Logout", &CloudAuthItem::Logout);
}

void CloudAuthItem::OnEnable()
{
    StartRoutine(CheckOnEnable());
}

engine::Routine CloudAuthItem::CheckOnEnable()
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client)
        co_return;
    // While signed out, the event goes out directly, without going through _synced, so listeners
    // hear false at every enabling and not only on a change.
    if (!CloudAccountManager::IsLogged()) {
        client->CleanCachedSaves();
        _onStateChanged.Raise(false);
    }
    // CheckUpdates ignores the request while an earlier check is pending and calls back only on
    // Ok, so OnSync may not run; the polling in Invalidate still notices a change of Synced.
    if (CloudAccountManager::IsLogged() && client->IsCloudAvailableAndConnected())
        client->CheckUpdates(engine::Action<>(this, &CloudAuthItem::OnSync));
}

void CloudAuthItem::Start()
{
    Invalidate();
}

void CloudAuthItem::Update()
{
    Invalidate();
}

void CloudAuthItem::Invalidate()
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client)
        return;
    if (client->Synced() != _synced) {
        _synced = client->Synced();
        _onStateChanged.Raise(_synced);
    }
    const int logged = CloudAccountManager::IsLogged() ? 1 : 0;
    // Past this point the work is done once per change of sign-in, not once per frame.
    if (logged == _isLogged)
        return;
    _isLogged = logged;
    if (_text)
        _text->SetKeyValues({engine::FormatArgument(std::string(logged ? "cloud.hello" : "cloud.connect"))});
    ShowObject(_buttonLogin, !logged);
    ShowObject(_buttonLogout, logged);
    // Signed out, the name of the last account goes too.
    if (_mail)
        _mail->SetText(logged ? client->GetNickname() : std::string());
}

void CloudAuthItem::OnSync()
{
    if (const Ref<CloudAccountManager> client = CloudAccountManager::Instance())
        _onStateChanged.Raise(client->Synced());
}

void CloudAuthItem::Logout()
{
    if (_waitServerResponse) {
        Log::Info("[CloudSave] Attempt to logout while wait response from server");
        return;
    }
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    if (!client)
        return;
    Log::Info("[CloudSave] Attempt to logout");
    // Raised before the call, so that an answer arriving during it would still find the flag set
    // and clear it.
    _waitServerResponse = true;
    client->Logout(engine::Action<CloudStatusCode>(this, &CloudAuthItem::OnLogout));
}

void CloudAuthItem::OnLogout(CloudStatusCode status)
{
    if (status != CloudStatusCode::Ok)
        Log::Info("[CloudSave] Error while logout");
    // The redraw follows IsLogged and not the status, so a failed sign-out leaves the panel as the
    // client reports it. The flag falls either way, which allows another attempt.
    Invalidate();
    _waitServerResponse = false;
}

void CloudIndicator::Describe(engine::Type<CloudIndicator>& type)
{
    type.Field("_connected", &CloudIndicator::_connected).Field("_disconnected", &CloudIndicator::_disconnected);
}

void CloudIndicator::Start()
{
    _image = GetComponent<engine::Image>();
}

void CloudIndicator::Update()
{
    const Ref<CloudAccountManager> client = CloudAccountManager::Instance();
    // Without a client the service counts as disconnected.
    const int connected = client && client->IsCloudAvailableAndConnected() ? 1 : 0;
    if (connected == _shown || !_image)
        return;
    _shown = connected;
    ExtensionMethods::SetSprite(*_image, connected ? _connected : _disconnected);
}

} // namespace Zelk
