/*
 * Registers the canvas's object references by name; MainMenu::LoadHud reads two of them once the
 * canvas is placed.
 */
#include "frontend/menu/MainMenuScreen.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"

namespace Zelk {

void MainMenuScreen::Describe(engine::Type<MainMenuScreen>& type)
{
    type.Field("_hud", &MainMenuScreen::_hud)
        .Field("_canvas", &MainMenuScreen::_canvas)
        .Field("_credits", &MainMenuScreen::_credits);
}

} // namespace Zelk
