/*
 * Gates the start of a new game on the character's intelligence and passes the difficulty,
 * new-game and quit choices on to the game. CheckNewGame and ShowDifficultMenu ask the same
 * question from opposite sides: at intelligence 2 the first shows its message, at 3 the second
 * opens the difficulty screen. The calls that go to the game do nothing while there is no world.
 */
#include "frontend/newgame/CreateCharMenu.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "frontend/newgame/NewGameCreator.h"
#include "rules/character/Character.h"

namespace Zelk {

namespace {

// With no character yet the answer is no, so CheckNewGame shows its message then too.
bool CanSetOut()
{
    const Shared<Character> character = NewGameCreator::MadeCharacter();
    return character && character->Stats().Intelligence() > NewGameCreator::DullIntelligence;
}

} // namespace

void CreateCharMenu::Describe(engine::Type<CreateCharMenu>& type)
{
    type.Field("_createButton", &CreateCharMenu::_createButton)
        .Field("_closeButton", &CreateCharMenu::_closeButton)
        .Field("_difficultScreen", &CreateCharMenu::_difficultScreen)
        .Field("_info", &CreateCharMenu::_info)
        .Operation("CheckNewGame", &CreateCharMenu::CheckNewGame)
        .Operation("ShowDifficultMenu", &CreateCharMenu::ShowDifficultMenu)
        .Operation("SetDifficult", &CreateCharMenu::SetDifficult)
        .Operation("CreateNewGame", &CreateCharMenu::CreateNewGame)
        .Operation("Exit", &CreateCharMenu::Exit);
}

void CreateCharMenu::CheckNewGame(const Ref<SceneObject>& msg)
{
    if (msg && !CanSetOut())
        msg->SetActive(true);
}

void CreateCharMenu::ShowDifficultMenu(const Ref<SceneObject>& difficultScreen)
{
    if (difficultScreen && CanSetOut())
        difficultScreen->SetActive(true);
}

void CreateCharMenu::SetDifficult(Game::GameDifficult difficult)
{
    if (const Ref<Game>& game = Game::World())
        game->SetGameDifficult(difficult);
}

// The argument is not passed on: a difficulty reaches the game through SetDifficult, which has to
// be called before this.
void CreateCharMenu::CreateNewGame(Game::GameDifficult)
{
    if (const Ref<Game>& game = Game::World())
        game->NewGame(false);
}

void CreateCharMenu::Exit()
{
    if (const Ref<Game>& game = Game::World())
        game->Exit();
}

void DifficultSelector::Describe(engine::Type<DifficultSelector>& type)
{
    type.Operation("SetDifficult", &DifficultSelector::SetDifficult);
}

void DifficultSelector::SetDifficult(const Ref<engine::Toggle>&) {}

} // namespace Zelk
