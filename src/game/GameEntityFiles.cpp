#include "game/Game.h"

#include "engine/core/Json.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

Json Game::SerializeHeader() const
{
    NotBuiltYet("Game::SerializeHeader");
    return Json::Object();
}

void Game::DeserializeHeader(const Json&)
{
    NotBuiltYet("Game::DeserializeHeader");
}

Json Game::SerializeItems(EntityComponent::SaveMask)
{
    NotBuiltYet("Game::SerializeItems");
    return Json::Array();
}

void Game::LoadItems(const std::string&, std::string_view)
{
    NotBuiltYet("Game::LoadItems");
}

void Game::FogOfWarClear(FogArray& fog)
{
    fog.fill(255);
}

Game::FogArray Game::LoadFogOfWar(std::string_view)
{
    NotBuiltYet("Game::LoadFogOfWar");
    FogArray fog;
    FogOfWarClear(fog);
    return fog;
}

} // namespace Zelk
