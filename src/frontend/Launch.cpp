/*
 * Ties the modules together for the engine: GameProgram hands over the first scene and two
 * functions, one that registers the classes of every module and one that resets their state.
 * Neither runs until the engine calls it.
 */
#include "frontend/Launch.h"

#include "combat/CombatModule.h"
#include "foundation/FoundationModule.h"
#include "frontend/FrontendModule.h"
#include "game/GameModule.h"
#include "hud/HudModule.h"
#include "rules/RulesModule.h"
#include "rules/prototypes/PrototypeKinds.h"
#include "scenario/ScenarioModule.h"
#include "scene/SceneModule.h"
#include "screens/ScreensModule.h"

#include <utility>

namespace Zelk {

void RegisterGameClasses()
{
    static bool registered = false;
    // The flag is set before the first registration, and ResetGame leaves it alone, so classes are
    // registered once per process.
    if (std::exchange(registered, true))
        return;

    RegisterFoundationClasses();
    RegisterPrototypeKinds();
    RegisterGameCoreClasses();
    RegisterRulesClasses();
    RegisterSceneClasses();
    RegisterCombatClasses();
    RegisterHudClasses();
    RegisterScreensClasses();
    RegisterScenarioClasses();
    RegisterFrontendClasses();
}

void ResetGame()
{
    ResetFrontend();
    ResetCombat();
    ResetScenario();
    ResetScreens();
    ResetHud();
    ResetScene();
    ResetRules();
    ResetGameCore();
    ResetFoundation();
}

engine::Program GameProgram()
{
    return {.title = "Zelk", .firstScene = FirstScene, .registerClasses = RegisterGameClasses, .reset = ResetGame};
}

} // namespace Zelk
