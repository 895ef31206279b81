#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "game/save/SaveGameLogic.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace Zelk {

namespace {

using SaveClock = std::chrono::system_clock;

/// The highest of the player's own slots that the save lists offer.
constexpr int LastOwnSlot = 100;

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

} // namespace

bool CloudAccountManager::GetEmptySlot(int& slotId)
{
    for (const int slot : {-3, -4, -5}) {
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
    const engine::Ref<CloudAccountManager> client = Instance();
    return !client || !client->_unsentSlots.Get(GetSlotData(slot));
}

void CloudAccountManager::DeleteSaveFile(int slot)
{
    if (const engine::Ref<CloudAccountManager> client = Instance())
        client->_unsentSlots.Set(GetSlotData(slot), false);
    const std::filesystem::path file = CloudSaveFile(slot);
    try {
        if (engine::Files::Exists(file))
            engine::Files::Remove(file);
    } catch (const std::exception& error) {
        Log::Error("[CloudSave] {} cannot be deleted: {}", file.string(), error.what());
    }
}

void CloudAccountManager::KeepUnsentSaves()
{
    for (const int slot : _cloudConfig->GetSlotIds()) {
        const std::filesystem::path file = CloudSaveFile(slot);
        if (!_unsentSlots.Get(GetSlotData(slot)) || !engine::Files::Exists(file))
            continue;
        int own = 1;
        while (own <= LastOwnSlot && SaveLoad::SaveGameLogic::SaveExist(own))
            ++own;
        if (own > LastOwnSlot) {
            Log::Warning("[CloudSave] {} never reached the server, and no slot of this computer is free to keep it",
                         file.string());
            continue;
        }
        const std::filesystem::path kept = CloudSaveFile(own);
        try {
            engine::Files::Move(file, kept);
            Log::Info("[CloudSave] {} never reached the server; it stays on this computer as {}", file.string(),
                      kept.string());
        } catch (const std::exception& error) {
            Log::Error("[CloudSave] {} cannot be kept as {}: {}", file.string(), kept.string(), error.what());
        }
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
    for (const int slot : _cloudConfig->GetSlotIds()) {
        const std::string name = GetSlotData(slot);
        const std::string* cloudTimestamp = results.Find(name);
        if (!cloudTimestamp) {
            // A save that failed to go up is on this device alone: it is offered again.
            if (_unsentSlots.Get(name))
                UploadSave(slot, nullptr);
            continue;
        }
        const int newer = CompareSaveTimestamp(slot, *cloudTimestamp);
        if (newer > 0)
            downloads.push_back(slot);
        else if (newer < 0)
            UploadSave(slot, nullptr);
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

void CloudAccountManager::GetSaveData(int slot, engine::Action<CloudStatusCode> callback)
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
                        if (!WriteSaveFileToDisk(*body, CloudSaveFile(slot), download.timestamp))
                            download.status = CloudStatusCode::Error;
                    }
                    CallCallback(done, download.status);
                },
                std::move(settle), {{std::string(CloudWire::Slot), name}});
}

void CloudAccountManager::UploadSave(int slot, engine::Action<CloudStatusCode> uploaded)
{
    const std::string name = GetSlotData(slot);
    // Whatever the outcome, it says whether the local file is now on the server.
    engine::Action<CloudStatusCode> callback = [this, name, uploaded](CloudStatusCode status) {
        if (!name.empty())
            _unsentSlots.Set(name, status != CloudStatusCode::Ok);
        CallCallback(uploaded, status);
    };
    if (!_cloudAvailable) {
        callback(CloudStatusCode::ServerIsBusy);
        return;
    }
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
        callback(CloudStatusCode::SaveNotSavedToCloud);
        return;
    }
    HeaderData parameters{{std::string(CloudWire::Slot), name},
                          {std::string(CloudWire::SaveTimestamp), std::to_string(*stamp)},
                          {std::string(CloudWire::SaveFileChecksum), CloudWire::Checksum(*bytes)}};
    SendCommand(
        CloudCommand::SetSaveData,
        [](CloudResults& results, const std::optional<std::string>&, const engine::Action<CloudStatusCode>& done) {
            CallCallback(done, ConvertResponseStatusCode(results.Get(CloudWire::Status)));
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
                [slot, name](CloudResults& results, const std::optional<std::string>&,
                             const engine::Action<CloudStatusCode>& done) {
                    CloudStatusCode status = ConvertResponseStatusCode(results.Get(CloudWire::Status));
                    const std::string* answered = results.Find(CloudWire::Slot);
                    if (status == CloudStatusCode::Ok && answered && *answered != name) {
                        Log::Warning("[CloudSave] The removal of {} was answered for {}", name, *answered);
                        status = CloudStatusCode::Error;
                    }
                    if (status == CloudStatusCode::Ok)
                        DeleteSaveFile(slot);
                    CallCallback(done, status);
                },
                std::move(callback), {{std::string(CloudWire::Slot), name}});
}

} // namespace Zelk
