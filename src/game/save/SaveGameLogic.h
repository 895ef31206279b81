#pragma once

#include "foundation/Prelude.h"
#include "foundation/entities/EntityComponent.h"

#include <filesystem>
#include <span>

namespace Zelk {
class Game;
}

namespace Zelk::SaveLoad {

/// Turns the working directory of the running game into a slot file.
class SaveGameLogic {
public:
    using Path = std::filesystem::path;

    /// "Progress" in the persistent data directory: the running game as loose files.
    static Path WorkingDirectory();

    /// Answers whether the slot now holds the running game.
    static bool SaveGame(Game& game, int slot, bool showMsg);
    /// The level switch calls this once the level is placed; true when a waiting save was written.
    static bool SaveDeferred(Game& game);

    static void SaveHeader(const Game& game, const Path& path);
    static void SaveItems(const Path& path, EntityComponent::SaveMask saveMask, bool optimizeJson);
    static void SaveFogOfWar(std::string_view level, std::span<const std::uint8_t> fogOfWar);
};

} // namespace Zelk::SaveLoad
