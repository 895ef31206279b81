/*
 * Each body reports its own name through NotBuiltYet; GetAllTeamMates then returns an empty list,
 * so loops over the mates run zero times.
 */
#include "foundation/NotBuiltYet.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void Game::Msg(bool, std::string_view, const std::vector<std::string>&)
{
    NotBuiltYet("Game::Msg");
}

std::vector<Ref<CharacterComponent>> Game::GetAllTeamMates() const
{
    NotBuiltYet("Game::GetAllTeamMates");
    return {};
}

bool Game::IsDriveVehicle() const
{
    NotBuiltYet("Game::IsDriveVehicle");
    return false;
}

} // namespace Zelk
