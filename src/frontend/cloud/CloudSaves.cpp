#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/cloud/CloudAccountPlayerDataWrapper.h"
#include "game/save/SaveGameLogic.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace Zelk {

namespace {

using SaveClock = std::chrono::system_clock;

/// The local copy of a cloud slot: the save store's slot file.
std::filesystem::path CloudSaveFile(int slot)
{
    std::filesystem::path file = SaveLoad::SaveGameLogic::GetSaveGamePath(slot);
    file += ".as";
    return file;
}

/// The stamp of a local copy, which is its last write time: the upload sends it, the comparison reads it and a
/// download sets it to the server's, so that the three always speak of the same moment.
std::optional<std::int64_t> LocalSaveStamp(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error) {
        Log::Warning("[CloudSave] The time of {} cannot be read: {}", file.string(), error.message());
        return std::nullopt;
    }
    return CloudWire::Timestamp(
        std::chrono::time_point_cast<SaveClock::duration>(std::chrono::file_clock::to_sys(written)));
}

/// The preference that remembers the stamp of a slot's local file as the server last confirmed holding it: a file
/// with another stamp, or with none remembered, is on this device alone.
std::string KeptStampKey(std::string_view slotName)
{
    return "cloud_kept_" + std::string(slotName);
}

void RememberKept(std::string_view slotName, std::int64_t stamp)
{
    const std::string text = std::to_string(stamp);
    if (CloudAccountPlayerDataWrapper::GetString(KeptStampKey(slotName)) == text)
        return;
    CloudAccountPlayerDataWrapper::SetString(KeptStampKey(slotName), text);
    CloudAccountPlayerDataWrapper::Save();
}

void ForgetKept(std::string_view slotName)
{
    if (CloudAccountPlayerDataWrapper::GetString(KeptStampKey(slotName)).empty())
        return;
    CloudAccountPlayerDataWrapper::SetString(KeptStampKey(slotName), "");
    CloudAccountPlayerDataWrapper::Save();
}

/// The save screens offer manual slots from 1 up to this one.
constexpr int LastManualSlot = 100;

/// Moves a cloud slot's file that never reached the server into the first free manual slot, where it stays the
/// player's. False when there is no free slot or the move fails: the file then stays where it is.
bool SetAsideUnsentSave(const std::filesystem::path& file)
{
    for (int manual = 1; manual <= LastManualSlot; ++manual) {
        if (engine::Files::Exists(CloudSaveFile(manual)) ||
            engine::Files::Exists(SaveLoad::SaveGameLogic::GetSaveGamePath(manual)))
            continue;
        try {
            engine::Files::MoveDurably(file, CloudSaveFile(manual));
            Log::Info("[CloudSave] {} never reached the server and is kept as the save of slot {}", file.string(),
                      manual);
            return true;
        } catch (const std::exception& error) {
            Log::Error("[CloudSave] {} never reached the server and cannot be set aside: {}", file.string(),
                       error.what());
            return false;
        }
    }
    Log::Error("[CloudSave] {} never reached the server and stays, for no manual slot is free", file.string());
    return false;
}

/// Writes the downloaded file in place of the old one, which stays whole if anything fails, and stamps it.
bool WriteSaveFileToDisk(const std::string& bytes, const std::filesystem::path& file, std::int64_t stamp)
{
    try {
        engine::Files::Replace(file, bytes);
        const auto time = SaveClock::time_point(std::chrono::seconds(stamp));
        std::filesystem::last_write_time(file, std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(
                                                   std::chrono::file_clock::from_sys(time)));
        return true;
    } catch (const std::exception& error) {
        Log::Error("[CloudSave] The download cannot be written to {}: {}", file.string(), error.what());
        return false;
    }
}

/// Puts the server's newer copy in place of the local file. A local file that the server never had is the player's
/// only copy: it is set aside first, and stays if it cannot be.
bool StoreDownload(int slot, const std::string& bytes, std::int64_t stamp)
{
    const std::filesystem::path file = CloudSaveFile(slot);
    if (engine::Files::Exists(file) && !CloudAccountManager::IsSaveInCloud(slot) && !SetAsideUnsentSave(file))
        return false;
    if (!WriteSaveFileToDisk(bytes, file, stamp))
        return false;
    RememberKept(CloudAccountManager::GetSlotData(slot), stamp);
    return true;
}

} // namespace

// A slot that the server holds is not free even while its local copy is missing (its download is under way or
// failed), for a copy into it would go up over the server's.
bool CloudAccountManager::GetEmptySlot(int& slotId)
{
    const engine::Ref<CloudAccountManager> client = Instance();
    for (const int slot : {-3, -4, -5}) {
        const std::string name = GetSlotData(slot);
        if (client && (client->_slotsToUpdate.Get(name) || client->_heldByServer.Get(name)))
            continue;
        if (SaveLoad::SaveGameLogic::GetSaveGameMetaInfo(slot).IsEmpty()) {
            slotId = slot;
            return true;
        }
    }
    slotId = 0;
    return false;
}

void CloudAccountManager::SetSaveData(int slot, engine::Action<CloudStatusCode> callback)
{
    if (const engine::Ref<CloudAccountManager> client = Instance())
        client->UploadSave(slot, std::move(callback));
    else
        CallCallback(callback, CloudStatusCode::NetworkServicesError);
}

void CloudAccountManager::DeleteSaveData(int slot, engine::Action<CloudStatusCode> callback)
{
    if (const engine::Ref<CloudAccountManager> client = Instance())
        client->RemoveSave(slot, std::move(callback));
    else
        CallCallback(callback, CloudStatusCode::NetworkServicesError);
}

bool CloudAccountManager::IsSaveInCloud(int slot)
{
    const std::string name = GetSlotData(slot);
    if (name.empty())
        return false;
    const std::filesystem::path file = CloudSaveFile(slot);
    if (!engine::Files::Exists(file))
        return true;
    const std::optional<std::int64_t> stamp = LocalSaveStamp(file);
    return stamp && CloudAccountPlayerDataWrapper::GetString(KeptStampKey(name)) == std::to_string(*stamp);
}

void CloudAccountManager::DeleteSaveFile(int slot)
{
    const std::filesystem::path file = CloudSaveFile(slot);
    try {
        if (engine::Files::Exists(file))
            engine::Files::Remove(file);
        ForgetKept(GetSlotData(slot));
    } catch (const std::exception& error) {
        Log::Error("[CloudSave] {} cannot be deleted: {}", file.string(), error.what());
    }
}

// A file that cannot be removed is logged and the others still go, so that a sign-out always reaches its caller.
// The copies the server holds go; one that never reached it is the player's only copy and is set aside.
void CloudAccountManager::CleanCachedSaves()
{
    for (const int slot : Config().GetSlotIds()) {
        _heldByServer.Set(GetSlotData(slot), false);
        const std::filesystem::path file = CloudSaveFile(slot);
        if (engine::Files::Exists(file) && !IsSaveInCloud(slot) && !SetAsideUnsentSave(file))
            continue;
        DeleteSaveFile(slot);
    }
}

int CloudAccountManager::CompareSaveTimestamp(int slot, std::string_view cloudTimestamp)
{
    const std::filesystem::path file = CloudSaveFile(slot);
    if (!engine::Files::Exists(file))
        return 1;
    CloudResults stamp;
    stamp.Set(CloudWire::SaveTimestamp, std::string(cloudTimestamp));
    const std::optional<std::int64_t> cloud = CloudWire::ReadDecimal(stamp, CloudWire::SaveTimestamp);
    if (!cloud) {
        Log::Warning("[CloudSave] The server's time \"{}\" of {} is not a number", cloudTimestamp, GetSlotData(slot));
        return 1;
    }
    const std::optional<std::int64_t> local = LocalSaveStamp(file);
    if (!local)
        return 1;
    return *cloud > *local ? 1 : *cloud < *local ? -1 : 0;
}

bool CloudAccountManager::IsAllSavesSync() const
{
    for (const auto& [slot, pending] : _slotsToUpdate)
        if (pending)
            return false;
    return true;
}

void CloudAccountManager::SettleSlot(const std::string& slotName)
{
    if (bool* pending = _slotsToUpdate.Find(slotName))
        *pending = false;
}

void CloudAccountManager::SyncAllSaves(engine::Action<CloudStatusCode> callback)
{
    SendCommand(
        CloudCommand::GetSavesTimestamp,
        [this](CloudResults& results, const std::optional<std::string>& body,
               const engine::Action<CloudStatusCode>& done) { SyncAllSavesCallback(results, body, done); },
        std::move(callback));
}

void CloudAccountManager::SyncAllSavesCallback(CloudResults& results, const std::optional<std::string>&,
                                               const engine::Action<CloudStatusCode>& callback)
{
    const CloudStatusCode status = ConvertResponseStatusCode(results.Get(CloudWire::Status));
    if (status != CloudStatusCode::Ok) {
        CallCallback(callback, status);
        return;
    }
    std::vector<int> downloads;
    for (const int slot : Config().GetSlotIds()) {
        const std::string name = GetSlotData(slot);
        const std::string* cloudTimestamp = results.Find(name);
        _heldByServer.Set(name, cloudTimestamp != nullptr);
        if (!cloudTimestamp) {
            // A file that never reached the server is on this device alone, and goes up. One that the server held
            // and has let go (removed from another device) is left alone.
            if (!IsSaveInCloud(slot))
                UploadSave(slot, nullptr);
            continue;
        }
        const int newer = CompareSaveTimestamp(slot, *cloudTimestamp);
        if (newer > 0)
            downloads.push_back(slot);
        else if (newer < 0)
            UploadSave(slot, nullptr);
        else if (const std::optional<std::int64_t> stamp = LocalSaveStamp(CloudSaveFile(slot)))
            RememberKept(name, *stamp);
    }
    if (downloads.empty()) {
        CallCallback(callback, CloudStatusCode::Ok);
        return;
    }
    for (const int slot : downloads) {
        _slotsToUpdate.Set(GetSlotData(slot), true);
        GetSaveData(slot, nullptr);
    }
    StartRoutine(WaitSavesSync(callback));
}

engine::Routine CloudAccountManager::WaitSavesSync(engine::Action<CloudStatusCode> callback)
{
    while (!IsAllSavesSync())
        co_await engine::NextFrame();
    _synced = true;
    CallCallback(callback, CloudStatusCode::Ok);
}

void CloudAccountManager::CheckUpdates(engine::Action<> callback)
{
    if (!_networkServicesAvailable || !_isLogged || !_cloudAvailable || _checkUpdatesCallback)
        return;
    _checkUpdatesCallback = std::move(callback);
    SyncAllSaves(engine::Action<CloudStatusCode>(this, &CloudAccountManager::OnCheckUpdates));
}

void CloudAccountManager::OnCheckUpdates(CloudStatusCode status)
{
    const engine::Action<> callback = _checkUpdatesCallback.value_or(nullptr);
    _checkUpdatesCallback.reset();
    if (status == CloudStatusCode::Ok && callback)
        engine::Guarded(this, "The callback of a cloud check", [&] { callback(); });
}

void CloudAccountManager::GetSaveData(int slot, const engine::Action<CloudStatusCode>& callback)
{
    const std::string name = GetSlotData(slot);
    // However the download ends (refused, offline, timed out, or sent back up as the newer copy), its slot is
    // settled, so that a synchronisation never waits on it for ever.
    engine::Action<CloudStatusCode> settle = [this, name, callback](CloudStatusCode status) {
        SettleSlot(name);
        CallCallback(callback, status);
    };
    if (!_cloudAvailable) {
        settle(CloudStatusCode::ServerIsBusy);
        return;
    }
    if (name.empty()) {
        CallCallback(callback, CloudStatusCode::SaveNotFound);
        return;
    }
    SendCommand(CloudCommand::GetSaveData,
                [this, slot, name](CloudResults& results, const std::optional<std::string>& body,
                                   const engine::Action<CloudStatusCode>& done) {
                    CloudWire::SaveDownload download = CloudWire::CheckSaveDownload(results, body, name);
                    if (download.status == CloudStatusCode::Ok) {
                        const int newer = CompareSaveTimestamp(slot, std::to_string(download.timestamp));
                        if (newer <= 0) {
                            UploadSave(slot, done);
                            return;
                        }
                        if (!StoreDownload(slot, *body, download.timestamp))
                            download.status = CloudStatusCode::Error;
                    }
                    CallCallback(done, download.status);
                },
                std::move(settle), {{std::string(CloudWire::Slot), name}});
}

void CloudAccountManager::UploadSave(int slot, engine::Action<CloudStatusCode> callback)
{
    if (!_cloudAvailable) {
        CallCallback(callback, CloudStatusCode::ServerIsBusy);
        return;
    }
    const std::string name = GetSlotData(slot);
    const std::filesystem::path file = CloudSaveFile(slot);
    std::optional<std::string> bytes;
    std::optional<std::int64_t> stamp;
    if (!name.empty() && engine::Files::Exists(file)) {
        bytes = engine::Files::TryRead(file);
        if (!bytes)
            Log::Warning("[CloudSave] {} cannot be read", file.string());
        stamp = LocalSaveStamp(file);
    }
    if (!bytes || !stamp) {
        CallCallback(callback, CloudStatusCode::SaveNotSavedToCloud);
        return;
    }
    HeaderData parameters{{std::string(CloudWire::Slot), name},
                          {std::string(CloudWire::SaveTimestamp), std::to_string(*stamp)},
                          {std::string(CloudWire::SaveFileChecksum), CloudWire::Checksum(*bytes)}};
    // Only the slot that was sent counts as kept by the server, whatever slot its answer names.
    SendCommand(
        CloudCommand::SetSaveData,
        [this, name, sent = *stamp](CloudResults& results, const std::optional<std::string>&,
                                    const engine::Action<CloudStatusCode>& done) {
            const CloudStatusCode status = ConvertResponseStatusCode(results.Get(CloudWire::Status));
            if (status == CloudStatusCode::Ok) {
                RememberKept(name, sent);
                _heldByServer.Set(name, true);
            }
            CallCallback(done, status);
        },
        std::move(callback), std::move(parameters), *std::move(bytes));
}

void CloudAccountManager::RemoveSave(int slot, engine::Action<CloudStatusCode> callback)
{
    if (!_cloudAvailable) {
        CallCallback(callback, CloudStatusCode::ServerIsBusy);
        return;
    }
    const std::string name = GetSlotData(slot);
    if (name.empty()) {
        CallCallback(callback, CloudStatusCode::SaveNotFound);
        return;
    }
    SendCommand(CloudCommand::DeleteSaveData,
                [this, slot, name](CloudResults& results, const std::optional<std::string>&,
                                   const engine::Action<CloudStatusCode>& done) {
                    CloudStatusCode status = ConvertResponseStatusCode(results.Get(CloudWire::Status));
                    const std::string* answered = results.Find(CloudWire::Slot);
                    if (status == CloudStatusCode::Ok && answered && *answered != name) {
                        Log::Warning("[CloudSave] The removal of {} was answered for {}", name, *answered);
                        status = CloudStatusCode::Error;
                    }
                    if (status == CloudStatusCode::Ok) {
                        DeleteSaveFile(slot);
                        _heldByServer.Set(name, false);
                    }
                    CallCallback(done, status);
                },
                std::move(callback), {{std::string(CloudWire::Slot), name}});
}

} // namespace Zelk
