/*
 * Plays a script that changes settings through the settings form, ends that game, then starts
 * another driver on the same data folder. The second run is checked in two ways: through the
 * static getters and the mixer, then through what the reopened form displays. Both scripts reach
 * the game through PlaySteps.
 */
#include "combat/input/InputManager.h"
#include "engine/audio/AudioMixer.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"
#include "support/driver/Script.h"

#include <sstream>

namespace Zelk::test {

namespace {

using engine::KeyCode;

void PlaySteps(Driver& driver, std::string_view steps)
{
    std::ostringstream output;
    std::istringstream lines{std::string(steps)};
    Script(driver, output).Run(lines, "settings.drive");
}

/// In the main menu's form: a gamepad, which makes the menu anew; then blood off, fights at three times the speed, no
/// music, a second key that closes screens, and the second key that keeps the target cleared.
constexpr std::string_view ChangeEverything = R"(
wait-level MainMenu
wait Menu/Panel/Settings
seconds 1.5
tap Menu/Panel/Settings
wait Tabs/Controls
tap Tabs/Controls
wait Device/Choice
tap Device/Choice
wait Item1
tap Item1
wait UseGamepad
tap UseGamepad
wait-gone Header/Title
wait Menu/Panel/Settings
seconds 1.5
tap Menu/Panel/Settings
wait Content/Blood
tap Content/Blood
drag Pages/Game@0.5,0.9 Pages/Game@0.5,0.05 0.5
seconds 1
tap BattleSpeed/Slider@1,0.5
tap Tabs/Sound
wait Music/Slider
tap Music/Slider@0,0.5
tap Tabs/Controls
wait Close/Alt
tap Close/Alt
key F7
key Return
tap SelectTarget/Alt
key Backspace
key Return
tap Header/Close
wait-gone Header/Title
)";

// Begins with a tap and no wait, so it can be played only once the main menu is up; the caller's
// own steps bring it there first.
constexpr std::string_view LookAgain = R"(
tap Menu/Panel/Settings
wait Tabs/Game
expect Content/Blood off
tap Tabs/Sound
wait Music/Slider
expect Music/Slider value=0
tap Tabs/Controls
wait Close/Alt
expect-text Gamepad, four-colour buttons
expect Close/Alt text=F7
expect SelectTarget/Main "text=Left Ctrl"
expect SelectTarget/Alt text=
)";

TEST(SettingsRestartTest, WhatTheFormSetHoldsAtTheNextStart)
{
    // Declared before both drivers, so the folder is destroyed after them. The inner block ends
    // the first driver's life before the second one starts on the same folder.
    const engine::test::TemporaryFolder data;
    {
        Driver driver({.dataFolder = data.Path()});
        PlaySteps(driver, ChangeEverything);
        driver.Finish();
    }
    Driver driver({.dataFolder = data.Path()});
    PlaySteps(driver, "wait-level MainMenu\nwait Menu/Panel/Settings\nseconds 1.5\n");
    EXPECT_FALSE(GameSettings::Blood);
    EXPECT_FLOAT_EQ(GameSettings::BattleSpeed, 3);
    EXPECT_EQ(InputManager::GetInputType(), InputType::Xbox);
    EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::Close), KeyCode::F7);
    EXPECT_EQ(InputManager::GetAltCode(InputManager::Action::SelectTarget), KeyCode::None)
        << "a cleared alternate stays cleared";
    const Shared<engine::AudioMixer> mixer = Game::WorldHUD()->GetAudioMixer();
    // The left end of the music slider amounts to -80 in the mixer. A missing parameter becomes 0
    // here, which fails the comparison instead of slipping through.
    EXPECT_FLOAT_EQ(mixer->GetFloat("MusicVolume").value_or(0), -80);
    PlaySteps(driver, LookAgain);
    driver.Finish();
}

} // namespace
} // namespace Zelk::test
