/*
 * Brings the game up step by step, with the command line and the language ahead of input, settings
 * and HUD. The GameStart event comes last, so its listeners find the HUD loaded, the relationships
 * reset, the player's name set and the fog of war cleared.
 */
#include "game/Game.h"

#include "combat/battle/Battle.h"
#include "combat/input/InputManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/text/Localization.h"
#include "game/levels/StartOptions.h"
#include "game/save/LoadGameLogic.h"
#include "game/services/GameServices.h"
#include "game/services/GameSettings.h"
#include "game/time/WorldTime.h"
#include "game/weather/Weather.h"
#include "rules/factions/Relationship.h"

namespace Zelk {

void Game::Start()
{
    CheckCursor();
    ApplyCommandLine();
    InputManager::Init();
    GameSettings::Init();
    LoadHUD();
    SaveLoad::LoadGameLogic::PrepareLoadGame("");
    if (_weather)
        _weather->UpdateTime(_worldTime->InDayTime());
    else
        Log::Error("{} has no weather beside it", Whereabouts());
    relationship().Reset();
    SetPlayerNameBiography();
    _battle->StopSoundBattle();
    FogOfWarClear(_fogOfWar);
    OnFoWChanged.Raise();
    GlobalEvents::PerformEvent(GlobalEvents::GameStart{});
}

void Game::ApplyCommandLine()
{
    const StartOptions options = StartOptions::Parse(engine::Application::Arguments());
    // The custom directory has to be known before Setup, so that the language is set up with it in
    // place.
    if (options.localizationDirectory)
        Localization::SetCustomDirectory(*options.localizationDirectory);
    Localization::Setup(options.language, true);
}

} // namespace Zelk
