#include "frontend/menu/MainMenu.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"
#include "game/Game.h"

namespace Zelk {

void MainMenu::Describe(engine::Type<MainMenu>& type)
{
    type.Operation("NewGame", &MainMenu::NewGame);
}

void MainMenu::Start()
{
    NotBuiltYet("MainMenu::Start");
}

void MainMenu::NewGame()
{
    if (const Ref<Game>& game = Game::World())
        game->NewGame(false);
}

} // namespace Zelk
