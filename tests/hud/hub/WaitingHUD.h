#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "support/EngineTest.h"

namespace Zelk::test {

/// The game's HUD with just the pictures and texts of the waiting states, in place of the layout of the game.
inline constexpr std::string_view WaitingHUDTemplate = R"({
  "components": {"PlayerHUD": {"m_LoadingSplash": "@Splash", "m_LoadingSplashPicture": "@Picture",
    "m_LoadingSplashText": "@Line", "m_LoadingSplashCenterText": "@Farewell", "m_Menu": "@Menu"}},
  "children": [
    {"name": "Menu", "active": false},
    {"name": "Loading", "components": {"Canvas": {}}, "children": [
      {"name": "Splash", "components": {"Image": {"color": "#000000"}}},
      {"name": "Picture", "components": {"Image": {}}},
      {"name": "Line", "components": {"Label": {"text": "Loading"}}},
      {"name": "Farewell", "components": {"Label": {}}}
    ]}
  ]
})";

/// Gives the running game that HUD, for the tablet and the phone alike, as its start loads it.
inline Ref<PlayerHUD> LoadWaitingHUD(engine::test::FreshEngine& engine)
{
    engine.WriteContent("Mobile/Game_HUD_Mobile_v02.template.json", WaitingHUDTemplate);
    engine.WriteContent("Mobile/Phone/Game_HUD_Mobile_Phone.template.json", WaitingHUDTemplate);
    engine.RunFrames(1);
    return Game::WorldHUD();
}

} // namespace Zelk::test
