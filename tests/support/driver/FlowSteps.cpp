#include "support/driver/Steps.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "frontend/device/DeviceMetrics.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "support/driver/Driver.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"
#include "support/driver/Words.h"

#include <ostream>

namespace Zelk::test {

using namespace engine;

namespace {

void FramesStep(Script& script, Words& words)
{
    script.GetDriver().Frames(ToInt(words.Number("The number of frames")));
}

void SecondsStep(Script& script, Words& words)
{
    script.GetDriver().Seconds(words.Number("The number of seconds"));
}

void SceneStep(Script& script, Words& words)
{
    script.GetDriver().LoadScene(words.Next("The scene's name"));
}

void IncludeStep(Script& script, Words& words)
{
    script.RunFile(words.Rest("The file's name"));
}

// The layout is the one the game chose for this screen, so a script follows the game's own judgement of the device.
void OnlyStep(Script& script, Words& words)
{
    const bool phone = words.Skip("phone");
    if (!phone && !words.Skip("tablet"))
        throw StepFailure(R"(The layout is "tablet" or "phone")");
    if (phone != DeviceMetrics::IsDevicePhone())
        script.EndFile();
}

void FocusStep(Script& script, Words& words)
{
    const bool focused = words.Skip("on");
    if (!focused && !words.Skip("off"))
        throw StepFailure(R"(The focus is "on" or "off")");
    Application::SetFocused(focused);
    script.GetDriver().Frames(1);
}

// For the rest of the run, as the settings' switch does; the intro plays when its scene is loaded again.
void FilmsStep(Script&, Words& words)
{
    const bool on = words.Skip("on");
    if (!on && !words.Skip("off"))
        throw StepFailure(R"(Films are "on" or "off")");
    VideoPlayerSettings::SetVideoEnable(on);
}

// The game quits and starts again; "fresh" gives it an empty data folder, as on another computer.
void RestartStep(Script& script, Words& words)
{
    script.GetDriver().Restart(words.Skip("fresh"));
}

void CloudServerStep(Script& script, Words&)
{
    script.GetDriver().StartCloudServer();
}

void DumpStep(Script& script, Words&)
{
    script.Output() << DumpScreen() << std::flush;
}

void ShotStep(Script& script, Words& words)
{
    const std::string file = words.Rest("The file's name");
    Files::Write(std::filesystem::absolute(file), script.GetDriver().Shot().EncodePng());
}

} // namespace

std::span<const Step> FlowSteps()
{
    static constexpr Step Steps[] = {
        {"frames", FramesStep},
        {"seconds", SecondsStep},
        {"scene", SceneStep},
        {"include", IncludeStep},
        {"only", OnlyStep},
        {"focus", FocusStep},
        {"dump", DumpStep},
        {"shot", ShotStep},
        {"films", FilmsStep},
        {"restart", RestartStep},
        {"cloud-server", CloudServerStep},
    };
    return Steps;
}

} // namespace Zelk::test
