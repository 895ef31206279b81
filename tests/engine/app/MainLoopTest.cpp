/*
 * Runs the real main loop in a child process with a probe component that loses the focus and has
 * the window closed 300 ms later. The probe counts its updates without focus and prints them on
 * quitting, and the parent matches that line and the exit code.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace engine {
namespace {

/// Loses the focus in its first frame, has the window closed a while later, and tells what it saw.
class BackgroundProbe : public Component {
    void Start() override
    {
        Application::SetRunInBackground(false);
        Application::Quitting().Add(this, &BackgroundProbe::Tell);
        SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&lost);
    }

    void Update() override
    {
        // While focused nothing is counted. The first update without focus makes the count 1 and
        // starts the thread; further ones only raise the count, which gives away a loop that does
        // not rest.
        if (Application::IsFocused() || ++_framesWithoutFocus > 1)
            return;
        // The close event must come from another thread, because the resting loop no longer calls
        // Update.
        _closer = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        });
    }

    void Tell() const
    {
        fmt::print(stderr, "frames {}, argument {}, dpi {}\n", _framesWithoutFocus, Application::Arguments().at(0),
                   Screen::Dpi());
    }

    int _framesWithoutFocus = 0;
    std::jthread _closer;
};

int RunProbe()
{
    // Set before the program starts, so that it needs neither display nor sound device; the last
    // value must come back as the dpi.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    setenv("ZELK_DPI", "401", true);
    test::FreshEngine engine;
    engine.WriteContent("Scenes/Probe.scene.json",
                        R"({"children": [{"name": "Probe", "components": {"BackgroundProbe": {}}}]})");

    std::string name = "zelk";
    std::string argument = "-novideo";
    char* arguments[] = {name.data(), argument.data()};
    return RunProgram({"Test", "Probe", [] { Types::Register<BackgroundProbe>(); }, [] {}}, 2, arguments);
}

TEST(MainLoopTest, RestsInTheBackgroundAfterOneFrameAndEndsWhenTheWindowCloses)
{
    // This style runs the test binary afresh for the child, which suits code that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The output is matched on stderr, where Tell prints. The comma after 1 rules out 10 or more
    // frames.
    EXPECT_EXIT(std::exit(RunProbe()), testing::ExitedWithCode(0), "frames 1, argument -novideo, dpi 401");
}

} // namespace
} // namespace engine
