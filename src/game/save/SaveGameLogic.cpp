#include "game/save/SaveGameLogic.h"

#include "engine/core/Files.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk::SaveLoad {

SaveGameLogic::Path SaveGameLogic::WorkingDirectory()
{
    return engine::Files::PersistentDataPath() / "Progress";
}

bool SaveGameLogic::SaveGame(Game&, int, bool)
{
    NotBuiltYet("SaveGameLogic::SaveGame");
    return false;
}

bool SaveGameLogic::SaveDeferred(Game&)
{
    NotBuiltYet("SaveGameLogic::SaveDeferred");
    return false;
}

void SaveGameLogic::SaveHeader(const Game&, const Path&)
{
    NotBuiltYet("SaveGameLogic::SaveHeader");
}

void SaveGameLogic::SaveItems(const Path&, EntityComponent::SaveMask, bool)
{
    NotBuiltYet("SaveGameLogic::SaveItems");
}

void SaveGameLogic::SaveFogOfWar(std::string_view, std::span<const std::uint8_t>)
{
    NotBuiltYet("SaveGameLogic::SaveFogOfWar");
}

} // namespace Zelk::SaveLoad
