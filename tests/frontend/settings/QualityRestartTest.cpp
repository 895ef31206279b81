/*
 * Runs the game twice on one data folder to show that a quality level picked in the settings form
 * survives a restart. The first run moves the slider and finishes; the second starts from the
 * stored data and reads the level, the shader detail and the slider. Both reach the slider through
 * the same scripted steps.
 */
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"
#include "support/driver/Script.h"

#include <sstream>

namespace Zelk::test {

namespace {

void PlayQualitySteps(Driver& driver, std::string_view steps)
{
    std::ostringstream output;
    std::istringstream lines{std::string(steps)};
    Script(driver, output).Run(lines, "quality.drive");
}

constexpr std::string_view OpenScreenPage = R"(
wait-level MainMenu
wait Menu/Panel/Settings
seconds 1.5
tap Menu/Panel/Settings
wait Tabs/Screen
tap Tabs/Screen
wait Quality/Levels/Slider
)";

TEST(QualityRestartTest, TheLevelChosenInTheFormIsTheOneTheNextStartDraws)
{
    const engine::test::TemporaryFolder data;
    {
        // The inner scope destroys this driver before the second is built, while the folder
        // outlives both.
        Driver driver({.dataFolder = data.Path()});
        PlayQualitySteps(driver, OpenScreenPage);
        PlayQualitySteps(driver, "tap Quality/Levels/Slider@0,0.5\ntap Header/Close\nwait-gone Header/Title\n");
        EXPECT_EQ(engine::Quality::Level(), 0) << "at once";
        driver.Finish();
    }
    Driver driver({.dataFolder = data.Path()});
    PlayQualitySteps(driver, OpenScreenPage);
    EXPECT_EQ(engine::Quality::Level(), 0);
    EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 149);
    PlayQualitySteps(driver, "expect Quality/Levels/Slider value=0\nexpect-text Fastest\n");
    driver.Finish();
}

} // namespace
} // namespace Zelk::test
