#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "foundation/entities/EntityComponent.h"

#include <filesystem>
#include <optional>
#include <span>

namespace Zelk {
class Game;
}

namespace Zelk::SaveLoad {

/// Turns the working directory of the running game into a slot file. A slot file is replaced only by a whole new one
/// that is on the disk, so whatever happens, the old save or the new one is there.
class SaveGameLogic {
public:
    using Path = std::filesystem::path;

    static constexpr int QuickSlot = 0;
    static constexpr int AutoSlot = -1;
    static constexpr int SurviveSlot = -2;

    /// The slot summary that the save screens show.
    struct SaveGameMeta {
        /// Empty for an empty summary.
        std::optional<std::string> locationId;
        std::int64_t time = 0;
        std::string playerName;
        int ava = 0;
        int difficult = 1;
        int exp = 0;
        int level = 0;
        int strength = 0;
        int endurance = 0;
        int agility = 0;
        int intelligence = 0;
        int perception = 0;
        int charisma = 0;
        int luck = 0;
        engine::DateTime lastModified;
        bool childprodigy = false;
        std::optional<std::vector<std::string>> teamMates;

        bool IsEmpty() const { return !locationId; }
    };

    static std::string GetSaveFileName(int slot);
    static Path GetSaveGamePath(int slot);
    static Path GetSaveGameImagePath(int slot);
    /// "Progress" in the persistent data directory: the running game as loose files.
    static Path WorkingDirectory();

    static bool SaveExist(int slot);
    static int GetSavesCount();
    /// Nothing when the archive cannot be read or has no such file; the reason is logged.
    static std::optional<std::string> GetFileFromSave(std::string_view file, const Path& save);
    static SaveGameMeta GetSaveGameMetaInfo(int slot);
    /// Of the slot file `savePath` + ".as", or else of the folder `savePath`.
    static SaveGameMeta GetSaveGameMetaInternal(const Path& savePath);
    static bool GetSaveMetaSlotWriteTime(int slot, engine::DateTime& lastModified);
    static void RemoveSave(int slot);

    /// Answers whether the slot now holds the running game. While a level is loading the save waits for its end
    /// (`SaveDeferred`), and this answers false; a later save to the same slot takes its place.
    static bool SaveGame(Game& game, int slot, bool showMsg);
    /// The level switch calls this once the level is placed; true when a waiting save was written.
    static bool SaveDeferred(Game& game);

    /// These three replace their file whole or leave it as it was, and throw `engine::FileError` when they cannot.
    static void SaveHeader(const Game& game, const Path& path);
    static void SaveItems(const Path& path, EntityComponent::SaveMask saveMask, bool optimizeJson);
    static void SaveFogOfWar(std::string_view level, std::span<const std::uint8_t> fogOfWar);

    /// Throws `engine::DataError` for a level name that cannot name its working files (see `IsSafeLevelName`).
    static void CheckLevelName(std::string_view level);

    /// Forgets the saves that wait for a level to load: a game that is loaded or begun in their place is not theirs.
    static void Reset();

private:
    static bool WriteWorkingFiles(Game& game);
    static void ReplaceSave(const Path& src, const Path& dst);
    static bool SaveScreenshot(const Path& path);
};

} // namespace Zelk::SaveLoad
