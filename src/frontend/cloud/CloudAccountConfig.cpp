/*
 * Holds the cloud client's fixed tables and addresses, and reads and writes the account that is
 * remembered between runs. The constructor fills the tables, then writes defaults for the
 * preferences that are absent. The e-mail and the licence state go through
 * CloudAccountPlayerDataWrapper, the password and the token through engine::Secrets. No stored
 * value is cached in the object: its getter asks the store again at each call. The table lookups
 * answer unknown input with a fallback value instead of failing.
 */
#include "frontend/cloud/CloudAccountConfig.h"

#include "engine/core/Build.h"
#include "engine/core/Files.h"
#include "engine/core/Secrets.h"
#include "frontend/cloud/API.h"
#include "frontend/cloud/CloudAccountPlayerDataWrapper.h"

#include <algorithm>

namespace Zelk {

namespace {

// Stored values are found again by these names. Under a changed name the old value would no longer
// be found, and the constructor would write the default of a preference afresh.
constexpr std::string_view EmailKey = "email";
constexpr std::string_view PasswordKey = "password";
constexpr std::string_view AuthTokenKey = "auth_token";
constexpr std::string_view EulaVersionKey = "eula_version";
constexpr std::string_view EulaNeedAcceptKey = "eula_need_accept";
constexpr int NeedsAcceptingAtFirstStart = 1;

} // namespace

// _cloudSlots and _saveSlots hold the same three pairs in opposite directions, and
// CloudAccountManager.cpp repeats them in its own table, so a slot that is added or renumbered has
// to change in all of them. SaveIsEmpty and SaveNotFound share one text key.
CloudAccountConfig::CloudAccountConfig()
    : _statusLocKeys{{CloudStatusCode::Ok, "cloud.msg.ok"},
                     {CloudStatusCode::Error, "cloud.msg.error"},
                     {CloudStatusCode::ServerIsBusy, "cloud.msg.server_is_busy"},
                     {CloudStatusCode::CannotEulaAccept, "cloud.eula.cannot_accept"},
                     {CloudStatusCode::WrongCredentials, "cloud.account.wrong_credentials"},
                     {CloudStatusCode::InvalidAuthToken, "cloud.account.invalid_auth_token"},
                     {CloudStatusCode::AccountAlreadyExist, "cloud.account.already_exist"},
                     {CloudStatusCode::AccountAlreadyLogged, "cloud.account.already_logged"},
                     {CloudStatusCode::AccountNotFound, "cloud.account.not_found"},
                     {CloudStatusCode::AccountNotCreated, "cloud.account.not_created"},
                     {CloudStatusCode::AccountNotDeleted, "cloud.account.not_deleted"},
                     {CloudStatusCode::CannotResetPassword, "cloud.account.cannot_reset_password"},
                     {CloudStatusCode::SaveIsEmpty, "cloud.save.not_found"},
                     {CloudStatusCode::SaveNotFound, "cloud.save.not_found"},
                     {CloudStatusCode::SaveNotSavedToCloud, "cloud.save.not_saved_to_cloud"},
                     {CloudStatusCode::SaveNotDeletedFromCloud, "cloud.save.not_deleted_from_cloud"},
                     {CloudStatusCode::LocalCredentialsError, "cloud.account.login_credentials_error"},
                     {CloudStatusCode::NetworkServicesError, "cloud.msg.network_services_error"},
                     {CloudStatusCode::ConnectionTimeoutError, "cloud.msg.connection_timeout"}},
      _cloudSlots{{"cloud_slot_0", -3}, {"cloud_slot_1", -4}, {"cloud_slot_2", -5}},
      _saveSlots{{-3, "cloud_slot_0"}, {-4, "cloud_slot_1"}, {-5, "cloud_slot_2"}},
      _cloudUrlProd(API::ProductionAddress()),
      _cloudUrlQa(API::TestAddress())
{
    // The password and the token need no default: a secret that is not there reads as "".
    if (!CloudAccountPlayerDataWrapper::HasKey(EmailKey))
        SetEmail("");
    // Each key is checked by itself, so a store that holds only some of them keeps those and gains
    // the rest. An empty store ends up with version 0 and acceptance needed.
    if (!CloudAccountPlayerDataWrapper::HasKey(EulaVersionKey))
        SetEulaVersion(0);
    if (!CloudAccountPlayerDataWrapper::HasKey(EulaNeedAcceptKey))
        SetEulaNeedAccept(NeedsAcceptingAtFirstStart);
}

std::string CloudAccountConfig::DefaultCloudUrl() const
{
    return engine::IsDevelopmentBuild() ? _cloudUrlQa : _cloudUrlProd;
}

std::filesystem::path CloudAccountConfig::EulaFile() const
{
    return engine::Files::PersistentDataPath() / "cloud_EULA.txt";
}

std::string CloudAccountConfig::AuthToken() const
{
    return engine::Secrets::Get(AuthTokenKey);
}

void CloudAccountConfig::SetAuthToken(std::string_view token)
{
    engine::Secrets::Set(AuthTokenKey, token);
}

std::string CloudAccountConfig::Email() const
{
    return CloudAccountPlayerDataWrapper::GetString(EmailKey);
}

void CloudAccountConfig::SetEmail(std::string_view email)
{
    CloudAccountPlayerDataWrapper::SetString(EmailKey, email);
    // Written out at once, so the new value does not wait for some later Save.
    CloudAccountPlayerDataWrapper::Save();
}

std::string CloudAccountConfig::Password() const
{
    return engine::Secrets::Get(PasswordKey);
}

void CloudAccountConfig::SetPassword(std::string_view password)
{
    engine::Secrets::Set(PasswordKey, password);
}

int CloudAccountConfig::EulaVersion() const
{
    return CloudAccountPlayerDataWrapper::GetInt(EulaVersionKey);
}

void CloudAccountConfig::SetEulaVersion(int version)
{
    CloudAccountPlayerDataWrapper::SetInt(EulaVersionKey, version);
    CloudAccountPlayerDataWrapper::Save();
}

int CloudAccountConfig::EulaNeedAccept() const
{
    return CloudAccountPlayerDataWrapper::GetInt(EulaNeedAcceptKey);
}

void CloudAccountConfig::SetEulaNeedAccept(int needAccept)
{
    CloudAccountPlayerDataWrapper::SetInt(EulaNeedAcceptKey, needAccept);
    CloudAccountPlayerDataWrapper::Save();
}

std::string CloudAccountConfig::SaveCloudSlot(int slotId) const
{
    // A lookup with find leaves the table as it is: -4 gives "cloud_slot_1", while 2 is not in it
    // and gives "".
    const auto found = _saveSlots.find(slotId);
    return found == _saveSlots.end() ? std::string() : found->second;
}

int CloudAccountConfig::SaveSlot(std::string_view cloudSlot) const
{
    // The name has to match exactly, case included: "cloud_slot_2" gives -5, "Cloud_Slot_2" gives
    // 0. The 0 cannot be mistaken for a slot, because the numbers in the table are all negative.
    const auto found = std::ranges::find(_cloudSlots, cloudSlot, &std::pair<std::string, int>::first);
    return found == _cloudSlots.end() ? 0 : found->second;
}

bool CloudAccountConfig::IsValidSlot(int slotId) const
{
    return _saveSlots.contains(slotId);
}

std::vector<int> CloudAccountConfig::GetSlotIds() const
{
    std::vector<int> ids;
    ids.reserve(_cloudSlots.size());
    // Walks the vector, not the map, to keep table order: the result is -3, -4, -5, where the map,
    // sorted by number, would give -5, -4, -3.
    for (const auto& [name, id] : _cloudSlots)
        ids.push_back(id);
    return ids;
}

std::vector<std::pair<std::string, bool>> CloudAccountConfig::GetCloudSlotsToUpdateTemplate() const
{
    std::vector<std::pair<std::string, bool>> pending;
    pending.reserve(_cloudSlots.size());
    for (const auto& [name, id] : _cloudSlots)
        pending.emplace_back(name, false);
    return pending;
}

std::string CloudAccountConfig::GetLocalizationKeyFromStatusCode(CloudStatusCode code) const
{
    // A status code added without an entry in the table still gets a text, the general error one.
    const auto found = _statusLocKeys.find(code);
    return found == _statusLocKeys.end() ? std::string("cloud.msg.error") : found->second;
}

} // namespace Zelk
