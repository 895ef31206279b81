/*
 * Loads a save in two stages: StageSlot unpacks or copies the slot into a staging folder and
 * checks it, then SwapIn moves that folder into the place of the working directory. LoadGame takes
 * a slot number and a running game, PrepareLoadGame a save name; both follow the same path and
 * then drop the saves still waiting in SaveGameLogic. Failures travel as exceptions up to these
 * two, which log them and clear the staging folder. The order matters: nothing touches the working
 * directory until the checks have passed.
 */
#include "game/save/LoadGameLogic.h"

#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "game/Game.h"
#include "game/save/FileUtils.h"
#include "game/save/SaveGameLogic.h"
#include "game/save/ZIPHelper.h"

#include <fmt/format.h>

namespace Zelk::SaveLoad {

namespace {

namespace fs = std::filesystem;
using engine::Files;

constexpr std::string_view LoadErrorMessage = "notification.load_error";

fs::path SlotFileOf(const fs::path& slotPath)
{
    return fs::path(slotPath) += ".as";
}

Json ParseWorkingFile(const fs::path& file)
{
    // A JSON error is turned into a data error that names the file; a failure to read the file
    // passes through as it is.
    try {
        return Json::Parse(Files::Read(file));
    } catch (const engine::JsonError& error) {
        throw engine::DataError(fmt::format("\"{}\" is not JSON: {}", file.filename().string(), error.what()));
    }
}

/// The player's file is read in full before the saved level is entered, so a record that the game cannot make would
/// leave it with no game at all.
void CheckPlayerRecords(const Json& records)
{
    // Each class is created once as a trial and the result dropped. A record without a "class" is
    // let through.
    for (const Json& record : records.Items()) {
        const std::string& className = record["class"].AsString();
        if (record.Has("class") && !ClassCreator::Create<Entity>(className))
            throw engine::DataError(fmt::format(R"("player.dat" holds the unknown class "{}")", className));
    }
}

/// What a level switch needs to read a save: a header that names a level, and entity files that are lists.
void CheckWorkingFiles(const fs::path& folder)
{
    if (!Files::Exists(folder / "save.dat"))
        throw engine::DataError("It has no \"save.dat\"");
    const Json header = ParseWorkingFile(folder / "save.dat");
    if (!header.IsObject())
        throw engine::DataError("\"save.dat\" is no object");
    // The level name later becomes part of file names in the working directory, so it must pass
    // the same rule as when saving.
    SaveGameLogic::CheckLevelName(header["level"].AsString());

    if (!Files::Exists(folder / "player.dat"))
        throw engine::DataError("It has no \"player.dat\"");
    CheckPlayerRecords(ParseWorkingFile(folder / "player.dat"));
    for (const fs::path& file : Files::List(folder)) {
        // The header is an object and was checked above; every other ".dat" file, "player.dat"
        // included, must be an array. Files with another extension, such as ".fog", are not
        // examined.
        if (file.extension() == ".dat" && file.filename() != "save.dat" && !ParseWorkingFile(file).IsArray())
            throw engine::DataError(fmt::format("\"{}\" is no list of entities", file.filename().string()));
    }
}

void RemoveFolder(const fs::path& folder)
{
    if (!Files::DirectoryExists(folder))
        return;
    // The plain removal is tried first; the slower walk that also clears permissions runs only
    // when it fails.
    try {
        Files::Remove(folder);
    } catch (const engine::FileError&) {
        Utils::FileUtils::DeleteDirectoryRecursive(folder);
    }
}

} // namespace

bool LoadGameLogic::LoadGame(Game& game, int slot)
{
    const Path slotPath = SaveGameLogic::GetSaveGamePath(slot);
    // A slot may be a packed file or a folder with a header in it. With neither, the answer is
    // false and no message is shown.
    if (!IsDirectorySlotValid(slotPath) && !Files::Exists(SlotFileOf(slotPath)))
        return false;
    try {
        StageSlot(slotPath);
        SwapIn();
    } catch (const std::exception& error) {
        engine::Log::Error("The save \"{}\" cannot be loaded: {}", SaveGameLogic::GetSaveFileName(slot), error.what());
        RemoveFolder(StagingDirectory());
        game.Msg(true, LoadErrorMessage);
        return false;
    }
    // Only after the swap has succeeded, so a failed load leaves the running game its data.
    game.ClearDataOnLoad();
    // Saves still waiting were asked for in the game just replaced; kept, they would write the
    // loaded game into those slots.
    SaveGameLogic::Reset();
    return true;
}

bool LoadGameLogic::PrepareLoadGame(const std::string& saveName)
{
    if (saveName.empty()) {
        RemoveFolder(SaveGameLogic::WorkingDirectory());
        // What a load cut short may have left beside it.
        RemoveFolder(StagingDirectory());
        RemoveFolder(SwappedOutDirectory());
        SaveGameLogic::Reset();
        return true;
    }
    const Path slotPath = Files::PersistentDataPath() / saveName;
    // The name is tested before any file is looked up, so a name that is more than a plain one
    // never reaches the disk.
    if (!Files::IsSafeName(saveName) || (!Files::Exists(SlotFileOf(slotPath)) && !IsDirectorySlotValid(slotPath)))
        return false;
    try {
        StageSlot(slotPath);
        SwapIn();
    } catch (const std::exception& error) {
        engine::Log::Error("The save \"{}\" cannot be loaded: {}", saveName, error.what());
        RemoveFolder(StagingDirectory());
        return false;
    }
    SaveGameLogic::Reset();
    return true;
}

void LoadGameLogic::LoadHeader(Game& game, const Path& path)
{
    const Json header = ParseWorkingFile(path);
    if (!header.IsObject())
        throw engine::DataError(fmt::format("\"{}\" is no object", path.string()));
    game.DeserializeHeader(header);
}

LoadGameLogic::Path LoadGameLogic::StagingDirectory()
{
    return Files::PersistentDataPath() / "Progress.loading";
}

LoadGameLogic::Path LoadGameLogic::SwappedOutDirectory()
{
    return Files::PersistentDataPath() / "Progress.old";
}

bool LoadGameLogic::IsDirectorySlotValid(const Path& path)
{
    // By the file's own name: the folders above it may have any name.
    for (const Path& file : Files::List(path)) {
        // One header file is enough to count as a slot here; whether its content is sound is left
        // to CheckWorkingFiles.
        if (engine::Text::EqualsIgnoreCase(file.filename().string(), "save.dat"))
            return true;
    }
    return false;
}

void LoadGameLogic::StageSlot(const Path& slotPath)
{
    const Path staging = StagingDirectory();
    // Files left from an earlier load would otherwise mix with this slot's and be checked and
    // loaded as part of it.
    RemoveFolder(staging);
    // When a slot exists both as a packed file and as a folder, the packed file wins.
    if (Files::Exists(SlotFileOf(slotPath)))
        ZIPHelper::DecompressToDirectory(SlotFileOf(slotPath), staging);
    else
        Utils::FileUtils::CopyDirectory(slotPath, staging);
    CheckWorkingFiles(staging);
}

void LoadGameLogic::SwapIn()
{
    const Path working = SaveGameLogic::WorkingDirectory();
    const Path old = SwappedOutDirectory();
    // The name must be free before the working directory can move there.
    RemoveFolder(old);
    // There may be no working directory yet, for instance after PrepareLoadGame with an empty
    // name.
    if (Files::DirectoryExists(working))
        Files::Move(working, old);
    try {
        Files::Move(StagingDirectory(), working);
    } catch (const engine::FileError&) {
        // Without this the game that is still running would lose its working files when the second
        // move fails.
        if (Files::DirectoryExists(old))
            Files::Move(old, working);
        throw;
    }
    try {
        RemoveFolder(old);
    } catch (const engine::FileError& error) {
        // The loaded game is in place; what is left of the one before is removed at the next start.
        engine::Log::Error("{}", error.what());
    }
}

} // namespace Zelk::SaveLoad
