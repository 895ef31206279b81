#include "game/Game.h"

#include "combat/camera/CameraControl.h"
#include "engine/scene/Scene.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/text/Localization.h"
#include "game/save/LoadGameLogic.h"
#include "game/time/WorldTime.h"
#include "hud/PlayerHUD.h"

namespace Zelk {

namespace {

/// The level name that a new game leaves, so that its first switch keeps the start scene's entities apart.
constexpr std::string_view NewGameOldLevel = "old";
constexpr std::string_view DefaultEntrance = "EnterPoint";

} // namespace

void Game::NewGame(bool skipTutorial)
{
    LoadNewPlayer();
    _worldTime->ClearTimers();
    SaveLoad::LoadGameLogic::PrepareLoadGame("");
    mLevelName = std::string(NewGameOldLevel);
    NextLevel(std::string(skipTutorial ? PrologueLevel : TutorialLevel), std::string(DefaultEntrance), skipTutorial,
              false);
}

// The bodies and portraits that the choice is made from come with the characters in the scene.
void Game::LoadNewPlayer()
{
    NotBuiltYet("Game::LoadNewPlayer");
}

void Game::SetPlayerNameBiography()
{
    _playerName = Localization::Localize("character.player.short");
    _playerBiography = Localization::Localize("character.player.full");
}

void Game::OnChangeLanguage()
{
    if (_cameraControl && _cameraControl->MainMenuMode)
        SetPlayerNameBiography();
}

int Game::GetSpecPointsPerLevelByGameDifficult() const
{
    switch (_gameDifficult) {
    case GameDifficult::Casual:
        return 3;
    case GameDifficult::Normal:
        return 2;
    default:
        return 1;
    }
}

bool Game::IsTutorialMode() const
{
    return LevelName() == TutorialLevel;
}

bool Game::IsPrologueMode() const
{
    return LevelName() == PrologueLevel;
}

bool Game::IsMainMenuMode() const
{
    return (mLevelName ? *mLevelName : engine::Scene::Name()) == MainMenuLevel;
}

void Game::ClearDataOnLoad()
{
    if (_hud)
        _hud->ShowLoadingSplash(true, false, false, false);
    _worldTime->ClearTimers();
    mLevelName = "";
    mLoadPlayer = true;
    LastEncounterType = "";
}

} // namespace Zelk
