#pragma once

#include "foundation/Prelude.h"

#include <filesystem>

namespace Zelk {
class Game;
}

namespace Zelk::SaveLoad {

/// Puts a slot into the working directory, for the next level switch to read.
///
/// A slot is unpacked and checked beside the working directory first; only a whole, readable one takes the working
/// directory's place. A damaged slot leaves the running game as it was.
class LoadGameLogic {
public:
    using Path = std::filesystem::path;

    /// True when the slot was put in place and the game now waits for the level switch to read it. A slot that is
    /// missing changes nothing; a damaged one tells the player and changes nothing either.
    static bool LoadGame(Game& game, int slot);
    /// With an empty name, empties the working directory. Otherwise fills it from that slot, and answers false, with
    /// the working directory untouched, when the slot is missing or damaged.
    static bool PrepareLoadGame(const std::string& saveName);
    /// Throws, naming the file, when it cannot be read or is no JSON object.
    static void LoadHeader(Game& game, const Path& path);

    /// The folder beside the working directory in which a slot is unpacked and checked.
    static Path StagingDirectory();

private:
    /// Where the working directory goes while a loaded slot takes its place.
    static Path SwappedOutDirectory();
    static bool IsDirectorySlotValid(const Path& path);
    /// Unpacks the slot into the staging directory and checks its files. Throws `engine::DataError` or
    /// `engine::FileError` naming what is wrong.
    static void StageSlot(const Path& slotPath);
    /// Puts the staging directory in place of the working directory; when that fails, the working directory is put
    /// back and the failure thrown.
    static void SwapIn();
};

} // namespace Zelk::SaveLoad
