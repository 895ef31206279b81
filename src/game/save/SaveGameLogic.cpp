/*
 * Writes the running game into a slot and reads summaries of slots back. SaveGame first refreshes
 * the files in the working directory, packs that folder into a ".progress" file and then moves the
 * pack over the slot's ".as" file, so the previous save stays whole until its successor is
 * complete. A save asked for while a level loads is queued in waitingSaves, and SaveDeferred
 * carries it out once loading is over. Summaries come from the header alone, taken from the packed
 * file or from an unpacked slot folder.
 */
#include "game/save/SaveGameLogic.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Layers.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "game/Game.h"
#include "game/levels/LevelNames.h"
#include "game/save/FileUtils.h"
#include "game/save/ZIPHelper.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>
#include <vector>

namespace Zelk::SaveLoad {

namespace {

namespace fs = std::filesystem;
using engine::Files;

constexpr std::string_view SlotExtension = ".as";
constexpr std::string_view PackExtension = ".progress";
constexpr std::string_view HeaderFile = "save.dat";
constexpr std::string_view PlayerFile = "player.dat";
constexpr std::string_view ScreenshotFile = "Screenshot.png";
/// The screenshot is this many times smaller than the screen each way.
constexpr int ScreenshotScale = 5;
/// Enough for the header of any save, which its slot file holds first.
constexpr std::size_t HeaderReadAhead = std::size_t{64} * 1024;

// A save put off during a level load, with the caller's wish for messages kept until it runs.
struct WaitingSave {
    int slot = 0;
    bool showMsg = false;
};

/// In the order asked for, one a slot.
std::vector<WaitingSave> waitingSaves;

fs::path WithSuffix(fs::path path, std::string_view suffix)
{
    // Appended to the whole name instead of replacing an extension: "Save_3_v10" becomes
    // "Save_3_v10.as".
    return path += suffix;
}

/// A working file is replaced whole or not at all, so that a full disk never leaves half of one to be packed into a
/// later save. It need not wait for the disk: the slot file does, and the working directory of a game that stopped
/// is never read again.
void WriteWorkingFile(const fs::path& file, std::string_view bytes)
{
    const fs::path written = WithSuffix(file, ".writing");
    try {
        Files::Write(written, bytes);
        Files::Move(written, file);
    } catch (const engine::FileError&) {
        // A failed cleanup is ignored so that the caller gets the error that stopped the write.
        std::error_code ignored;
        fs::remove(written, ignored);
        throw;
    }
}

/// The player's own text, and the reason in the log for those who look.
void ReportSaveFailure(Game& game, bool showMsg, std::string_view message, std::string_view reason)
{
    // An empty reason means that the caller has already logged the cause, as PackSave does.
    if (!reason.empty())
        engine::Log::Error("The game was not saved: {}", reason);
    if (showMsg)
        game.Msg(true, message);
}

bool IsPlayerDead(const Game& game)
{
    const Ref<PlayerControl> player = game.Player();
    // Any missing link, from the player to its component, counts as not dead, so such a game can
    // still be saved.
    return player && player->GetCharacterComponent() && player->GetCharacterComponent()->IsDead();
}

engine::DateTime LastWriteTime(const fs::path& file)
{
    using namespace std::chrono;
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error)
        return {};
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before its milliseconds are taken.
    const auto sinceEpoch = file_clock::to_sys(written).time_since_epoch();
    return engine::DateTime::FromMilliseconds(duration_cast<milliseconds>(sinceEpoch).count());
}

/// The header from the start of a slot file, where the game writes it; the whole file when it stands further on.
std::optional<std::string> HeaderOfSlotFile(const fs::path& slotFile)
{
    try {
        const std::string start = Files::ReadStart(slotFile, HeaderReadAhead);
        std::optional<std::string> header = ZIPHelper::FileBytesOf(start, HeaderFile);
        // Fewer bytes than asked for means that the whole file was read, so a header not found
        // then is not there at all.
        if (header || start.size() < HeaderReadAhead)
            return header;
    } catch (const engine::DataError&) {
    } catch (const engine::FileError& error) {
        engine::Log::Error("Cannot read the save \"{}\": {}", slotFile.string(), error.what());
        return std::nullopt;
    }
    // Reached when the first 64 KiB were full but held no header, or could not be read as a pack
    // and raised a data error. The whole file is then searched.
    return SaveGameLogic::GetFileFromSave(HeaderFile, slotFile);
}

void FillSummary(SaveGameLogic::SaveGameMeta& meta, const Json& header)
{
    // A header without a level leaves the summary at its defaults.
    if (!header.Has("level"))
        return;
    meta.locationId = header["level"].AsString();
    meta.time = header["worldTime"].AsLong();
    meta.playerName = header["player_name"].AsString();
    meta.ava = header["player_ava"].AsInt();
    // Headers without this key are given difficulty 1.
    meta.difficult = header.Has("difficult") ? header["difficult"].AsInt() : 1;

    const Json& stats = header["stats"];
    meta.exp = stats["xp"].AsInt();
    meta.level = stats["level"].AsInt();
    meta.strength = stats["strength"].AsInt();
    meta.endurance = stats["endurance"].AsInt();
    meta.agility = stats["agility"].AsInt();
    meta.intelligence = stats["intelligence"].AsInt();
    meta.perception = stats["perception"].AsInt();
    meta.charisma = stats["charisma"].AsInt();
    meta.luck = stats["luck"].AsInt();
    for (const Json& perk : stats["perks"].Items()) {
        if (perk.AsString() == "ChildProdigy") {
            meta.childprodigy = true;
            break;
        }
    }
    if (const Json* teamMates = header.Find("teamMates")) {
        // Set even when the list is empty, so a save with no team mates differs from one whose
        // header does not mention them.
        meta.teamMates.emplace();
        for (const Json& name : teamMates->Items())
            meta.teamMates->push_back(name.AsString());
    }
}

/// Packs the working files into the pack; false, with the player told, when they cannot be packed.
bool PackSave(Game& game, bool showMsg, const std::filesystem::path& folder, const std::filesystem::path& pack)
{
    if (ZIPHelper::CompressDirectory(folder, pack))
        return true;
    // What was packed so far is of no use. Failing to remove it is only logged, since the save has
    // already failed.
    try {
        Files::Remove(pack);
    } catch (const engine::FileError& error) {
        engine::Log::Error("{}", error.what());
    }
    engine::Log::Warning("The game was not saved: its files could not be packed into \"{}\"", pack.string());
    ReportSaveFailure(game, showMsg, "notification.save_error_4", "");
    return false;
}

void RemoveUnpackedSlot(const std::filesystem::path& path)
{
    if (!Files::DirectoryExists(path))
        return;
    // The new slot file is already in place, so a folder that cannot be removed is logged and does
    // not turn the save into a failure.
    try {
        Files::Remove(path);
    } catch (const engine::FileError&) {
        try {
            Utils::FileUtils::DeleteDirectoryRecursive(path);
        } catch (const engine::FileError& error) {
            engine::Log::Error("Cannot remove the old save folder: {}", error.what());
        }
    }
}

} // namespace

std::string SaveGameLogic::GetSaveFileName(int slot)
{
    // A valid cloud slot supplies its own name; otherwise slot 3 is "Save_3_v10".
    if (CloudAccountManager::IsSlotValid(slot))
        return CloudAccountManager::GetSlotData(slot);
    return fmt::format("Save_{}_v10", slot);
}

SaveGameLogic::Path SaveGameLogic::GetSaveGamePath(int slot)
{
    return Files::PersistentDataPath() / GetSaveFileName(slot);
}

SaveGameLogic::Path SaveGameLogic::GetSaveGameImagePath(int slot)
{
    return GetSaveGamePath(slot) / ScreenshotFile;
}

SaveGameLogic::Path SaveGameLogic::WorkingDirectory()
{
    return Files::PersistentDataPath() / "Progress";
}

bool SaveGameLogic::SaveExist(int slot)
{
    // Looks for the packed file alone; a slot that is still a folder answers false.
    return Files::Exists(WithSuffix(GetSaveGamePath(slot), SlotExtension));
}

int SaveGameLogic::GetSavesCount()
{
    int count = 0;
    // Counts by extension, whatever the file is called, so cloud slots stored here are included.
    for (const Path& file : Files::List(Files::PersistentDataPath()))
        count += file.extension() == SlotExtension ? 1 : 0;
    return count;
}

std::optional<std::string> SaveGameLogic::GetFileFromSave(std::string_view file, const Path& save)
{
    // Every failure, from a missing file to a damaged pack, is logged and becomes an empty result,
    // so callers need no handler.
    try {
        return ZIPHelper::DecompressToFileBytes(save, file);
    } catch (const std::exception& error) {
        engine::Log::Error(R"(Cannot take "{}" out of the save "{}": {})", file, save.string(), error.what());
        return std::nullopt;
    }
}

SaveGameLogic::SaveGameMeta SaveGameLogic::GetSaveGameMetaInfo(int slot)
{
    return GetSaveGameMetaInternal(GetSaveGamePath(slot));
}

SaveGameLogic::SaveGameMeta SaveGameLogic::GetSaveGameMetaInternal(const Path& savePath)
{
    SaveGameMeta meta;
    const Path slotFile = WithSuffix(savePath, SlotExtension);
    const Path looseHeader = savePath / HeaderFile;
    std::optional<std::string> bytes;
    Path read;
    // The packed file is preferred to the folder, as it is when a slot is loaded.
    if (Files::Exists(slotFile)) {
        bytes = HeaderOfSlotFile(slotFile);
        read = slotFile;
    } else if (Files::Exists(looseHeader)) {
        bytes = Files::TryRead(looseHeader);
        read = looseHeader;
    }
    // A missing or unreadable slot gives a default summary instead of an error.
    if (!bytes)
        return meta;

    try {
        FillSummary(meta, Json::Parse(*bytes));
    } catch (const engine::JsonError& error) {
        engine::Log::Error("The header of the save \"{}\" is damaged: {}", read.string(), error.what());
        // A fresh summary, because the one being filled may already hold some fields of the
        // damaged header.
        return SaveGameMeta{};
    }
    // Taken from the file that supplied the header, so the date and the summary belong together.
    meta.lastModified = LastWriteTime(read);
    return meta;
}

bool SaveGameLogic::GetSaveMetaSlotWriteTime(int slot, engine::DateTime& lastModified)
{
    const Path path = GetSaveGamePath(slot);
    // Tried in the same order as in GetSaveGameMetaInternal, so both report the time of the same
    // file. When neither exists, lastModified is left as it was.
    for (const Path& file : {WithSuffix(path, SlotExtension), path / HeaderFile}) {
        if (Files::Exists(file)) {
            lastModified = LastWriteTime(file);
            return true;
        }
    }
    return false;
}

void SaveGameLogic::RemoveSave(int slot)
{
    const Path path = GetSaveGamePath(slot);
    const Path slotFile = WithSuffix(path, SlotExtension);
    if (Files::Exists(slotFile)) {
        Files::Remove(slotFile);
        return;
    }
    if (!Files::DirectoryExists(path))
        return;
    // Unlike in RemoveUnpackedSlot, a failure of the second attempt goes to the caller, since here
    // the removal is the whole job.
    try {
        Files::Remove(path);
    } catch (const engine::FileError&) {
        Utils::FileUtils::DeleteDirectoryRecursive(path);
    }
}

bool SaveGameLogic::SaveGame(Game& game, int slot, bool showMsg)
{
    // A dead player's game is refused without a message, even when showMsg is set.
    if (IsPlayerDead(game))
        return false;
    if (game.IsLevelLoading()) {
        // The scene holds the new level only in part; its file is written once it is placed.
        std::erase_if(waitingSaves, [slot](const WaitingSave& waiting) { return waiting.slot == slot; });
        // A repeated request replaces the earlier one and goes to the end: with slots 1 and 2
        // waiting, another request for 1 leaves 2, 1, with the newest showMsg.
        waitingSaves.push_back(WaitingSave{slot, showMsg});
        engine::Log::Info("The save to slot {} waits until the level \"{}\" is loaded", slot, game.LevelName());
        // False means not saved yet; the result of the later attempt comes from SaveDeferred.
        return false;
    }
    // The pack is made from the working directory, so its files have to be brought up to date
    // first.
    if (!WriteWorkingFiles(game)) {
        if (showMsg)
            game.Msg(true, "notification.save_error_1");
        return false;
    }

    const Path path = GetSaveGamePath(slot);
    const Path slotFile = WithSuffix(path, SlotExtension);
    const Path pack = WithSuffix(path, PackExtension);
    try {
        // Clears a pack left by an earlier attempt, so the new one starts from nothing.
        Files::Remove(pack);
    } catch (const engine::FileError& error) {
        ReportSaveFailure(game, showMsg, "notification.save_error_2", error.what());
        return false;
    }

    // The result is ignored on purpose: a save is valid without a new picture, and if none can be
    // taken, one already in the working directory is packed again.
    SaveScreenshot(WorkingDirectory() / ScreenshotFile);

    if (!PackSave(game, showMsg, WorkingDirectory(), pack))
        return false;

    // Until this move the slot still holds the previous save, so a failure up to here costs the
    // player only the new one.
    try {
        ReplaceSave(pack, slotFile);
    } catch (const engine::FileError& error) {
        ReportSaveFailure(game, showMsg, "notification.save_error_3", error.what());
        return false;
    }

    // An unpacked slot of an older version gives way only once the slot file that replaces it is on the disk.
    RemoveUnpackedSlot(path);

    if (showMsg)
        game.Msg(true, "notification.saved");
    return true;
}

bool SaveGameLogic::SaveDeferred(Game& game)
{
    // While a level is still loading the queue is left alone, so a call that comes too early loses
    // nothing.
    if (waitingSaves.empty() || game.IsLevelLoading())
        return false;
    bool saved = false;
    // The queue is emptied before the loop, so a save that queues itself again does not change the
    // list being walked. SaveGame stands left of the "||" so that it runs for each entry; the
    // other way round, the first success would skip the rest.
    for (const WaitingSave& save : std::exchange(waitingSaves, {}))
        saved = SaveGame(game, save.slot, save.showMsg) || saved;
    return saved;
}

bool SaveGameLogic::WriteWorkingFiles(Game& game)
{
    const std::string& level = game.LevelName();
    const Path folder = WorkingDirectory();
    try {
        // Checked before the first write, so an unusable level name leaves the working files
        // untouched.
        CheckLevelName(level);
        SaveHeader(game, folder / HeaderFile);
        SaveItems(folder / PlayerFile, EntityComponent::SaveMask::Player, true);
        // A level that was not read whole is packed as its file stands, so that a save never loses its entities.
        if (game.IsLevelIntact()) {
            // The level's name becomes its file name, which keeps the entities of each visited
            // level in a file of their own.
            SaveItems(folder / (level + ".dat"), EntityComponent::SaveMask::Level, true);
            SaveFogOfWar(level, game.FogOfWar());
        }
        return true;
    } catch (const std::exception& error) {
        // Any failure ends in false, which SaveGame turns into the message for the player. Files
        // written before it stay replaced, but no slot has been touched yet.
        engine::Log::Error("The game was not saved: {}", error.what());
        return false;
    }
}

void SaveGameLogic::SaveHeader(const Game& game, const Path& path)
{
    WriteWorkingFile(path, game.SerializeHeader().ToString());
}

void SaveGameLogic::SaveItems(const Path& path, EntityComponent::SaveMask saveMask, bool optimizeJson)
{
    const Json items = Game::SerializeItems(saveMask);
    // The flag chooses between compact and indented text; the saves made here use the compact
    // form.
    WriteWorkingFile(path, optimizeJson ? items.ToString() : items.ToIndentedString());
}

void SaveGameLogic::SaveFogOfWar(std::string_view level, std::span<const std::uint8_t> fogOfWar)
{
    // Repeated here because this method builds a path from the name itself and does not rely on
    // its caller.
    CheckLevelName(level);
    // A view of the fog cells, not a copy: they are written as raw bytes, one a cell, without a
    // size or header, so a reader has to know the grid's dimensions.
    const std::string_view bytes(reinterpret_cast<const char*>(fogOfWar.data()), fogOfWar.size());
    WriteWorkingFile(WorkingDirectory() / (std::string(level) + ".fog"), bytes);
}

void SaveGameLogic::CheckLevelName(std::string_view level)
{
    // Saving and loading share this check, so a level name that can be saved is not refused for
    // its form on loading.
    if (!IsSafeLevelName(level))
        throw engine::DataError(fmt::format("\"{}\" cannot be the name of a level", level));
}

void SaveGameLogic::Reset()
{
    // Called when another game takes the working directory, so requests from the former one are
    // dropped unsaved.
    waitingSaves.clear();
}

void SaveGameLogic::ReplaceSave(const Path& src, const Path& dst)
{
    // A rename replaces a read-only file as well, and the new one is written with the usual permissions.
    Files::MoveDurably(src, dst);
}

bool SaveGameLogic::SaveScreenshot(const Path& path)
{
    try {
        const Ref<engine::Camera> camera = engine::Camera::Main();
        // Whole-number division: a screen of 1920 by 1080 gives 384 by 216, and a side under 5
        // pixels gives 0, which is refused below.
        const int width = engine::Screen::Width() / ScreenshotScale;
        const int height = engine::Screen::Height() / ScreenshotScale;
        if (!camera || width <= 0 || height <= 0) {
            engine::Log::Info("The save has no new screenshot: there is no main camera or no screen");
            return false;
        }
        // Only these layers are drawn; whatever lies on another layer stays out of the picture.
        const engine::LayerMask layers = engine::LayerMask::Of({"Default", "Level", "Character", "Water", "Terrain"});
        const std::optional<engine::Picture> picture = camera->Capture(width, height, layers);
        if (!picture) {
            engine::Log::Info("The save has no new screenshot: nothing is drawn");
            return false;
        }
        Files::Write(path, picture->EncodePng());
        return true;
    } catch (const std::exception& error) {
        // Logged as information and not as an error, because SaveGame carries on without the
        // picture.
        engine::Log::Info("The save has no new screenshot: {}", error.what());
        return false;
    }
}

} // namespace Zelk::SaveLoad
