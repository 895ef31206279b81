#include "game/save/LoadGameLogic.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk::SaveLoad {

bool LoadGameLogic::PrepareLoadGame(const std::string&)
{
    NotBuiltYet("LoadGameLogic::PrepareLoadGame");
    return false;
}

void LoadGameLogic::LoadHeader(Game&, const Path&)
{
    NotBuiltYet("LoadGameLogic::LoadHeader");
}

} // namespace Zelk::SaveLoad
