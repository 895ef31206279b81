#pragma once

#include "foundation/Prelude.h"

#include <filesystem>

namespace Zelk {
class Game;
}

namespace Zelk::SaveLoad {

/// Puts a slot into the working directory, for the next level switch to read.
class LoadGameLogic {
public:
    using Path = std::filesystem::path;

    /// With an empty name, empties the working directory. Otherwise fills it from that slot.
    static bool PrepareLoadGame(const std::string& saveName);
    /// Throws, naming the file, when it cannot be read or is no JSON object.
    static void LoadHeader(Game& game, const Path& path);
};

} // namespace Zelk::SaveLoad
