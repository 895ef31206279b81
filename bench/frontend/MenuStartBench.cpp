#include "engine/scene/Scene.h"
#include "frontend/menu/MainMenu.h"
#include "support/Goal.h"
#include "support/driver/Driver.h"

using namespace Zelk;
using namespace bench;

namespace {

/// The menu's canvas is placed and the backdrop stands behind it.
bool MenuPlaced()
{
    const Ref<MainMenu> menu = engine::Scene::FindFirst<MainMenu>();
    return menu && menu->CanvasObject();
}

/// From nothing to the first drawn picture of the main menu: the engine and the game start, the first scene hands
/// over to the menu, the backdrop and the canvas are made, and a frame is drawn in software.
void StartToDrawnMenu()
{
    test::DriverOptions options;
    options.arguments = {"-novideo"};
    test::Driver driver(options);
    driver.WaitUntil(MenuPlaced, "the main menu with its canvas");
    driver.Shot();
    driver.Finish();
}

/// The engine and the game alone, with no scene.
void StartWithoutScene()
{
    test::DriverOptions options;
    options.scene = "";
    test::Driver driver(options);
    driver.Finish();
}

} // namespace

GOALS(MenuStart)
{
    Goal("From the start to a drawn main menu, in software")
        .Seconds(Measure(StartToDrawnMenu))
        .Beside("the engine and the game starting alone, before any scene", Measure(StartWithoutScene))
        .AtMost(1.0);
}
