/*
 * Takes a program from its start to its exit status: it registers classes, finds the content,
 * opens the devices, loads the first scene and loops until a quit or a signal. Each turn waits for
 * the frame's time, drains SDL's events, runs one engine frame and shows it. While the game should
 * pause, an inner loop handles events without running frames. An exception closes the devices on
 * its way to `RunProgram`, which logs it and answers failure.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/app/Engine.h"
#include "engine/app/Environment.h"
#include "engine/app/FramePacer.h"
#include "engine/app/SdlInput.h"
#include "engine/app/Window.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoModule.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

/// How long a program that waits in the background may take to notice a signal.
constexpr int BackgroundWaitMilliseconds = 100;

// Of a type that a signal handler may write. The handler does no more than leave this mark, and
// the loop acts on it.
volatile std::sig_atomic_t wasAskedToEnd = 0;

void OnEndSignal(int signal)
{
    wasAskedToEnd = 1;
    // A program that hangs can still be ended by asking twice.
    std::signal(signal, SIG_DFL);
}

/// The devices, open for as long as this lives, and the loop over them.
class MainLoop {
public:
    explicit MainLoop(const Program& program);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop();

    void Run();

private:
    static bool ShouldEnd() { return wasAskedToEnd || Application::IsQuitRequested(); }
    // A request to end also ends the pause, so that the wait in the background cannot hold up the
    // exit.
    static bool ShouldPause() { return !Application::IsFocused() && !Application::RunInBackground() && !ShouldEnd(); }
    int FrameRate() const;

    void Handle(const SDL_Event& event);
    void WaitInBackground();

    // The order counts: the input refers to the window, so it is built after it and destroyed
    // before it.
    Window _window;
    SdlInput _input{_window};
    FramePacer _pacer;
};

MainLoop::MainLoop(const Program& program)
    : _window({.title = program.title, .display = Preferences::GetInt(Display::IndexKey)})
{
    if (_window.IsOffScreen())
        Log::Warning("There is no display, so {} runs unseen. Ctrl+C ends it.", program.title);
    Graphics::Attach();
    Display::Attach(_window);
    ApplyDpiOverride();
    AudioDevice::Open();
}

MainLoop::~MainLoop()
{
    // Runs before the members are destroyed, so the window still exists while the display and the
    // graphics let go of it.
    AudioDevice::Close();
    Display::Detach();
    Graphics::Detach();
}

void MainLoop::Run()
{
    while (!ShouldEnd()) {
        // The wait comes before the events are read, so that the frame works with the latest
        // input.
        const float seconds = _pacer.WaitForFrame(FrameRate());
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        Display::FollowWindow();

        RunFrame(seconds, Drawing::Draw);
        _window.Present();

        // Only now, so that the game has had one frame to notice that the focus is gone.
        if (ShouldPause())
            WaitInBackground();
    }
}

// The game's own target wins if it is positive. Otherwise a display of 60 hertz gives 61 at a sync
// count of 0 or 1, and 31 at a count of 2.
int MainLoop::FrameRate() const
{
    if (Application::TargetFrameRate() > 0)
        return Application::TargetFrameRate();
    // One more than the display's, so that vertical sync sets the pace wherever it works.
    return Display::CurrentResolution().refreshRate / std::max(Display::VSyncCount(), 1) + 1;
}

// Window events other than focus changes do nothing here. A new size is picked up by
// `Display::FollowWindow`, and an exposed window by `WaitInBackground`.
void MainLoop::Handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type != SDL_WINDOWEVENT)
        _input.Handle(event);
    else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Application::SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
}

void MainLoop::WaitInBackground()
{
    // Remembered, so that sound which the game itself had paused stays paused afterwards.
    const bool soundWasPaused = AudioListener::IsPaused();
    AudioListener::SetPaused(true);
    // Frames normally step video and audio. As none runs during the wait, this one step lets them
    // take note of the pause.
    StepVideo();
    StepAudio();
    while (ShouldPause()) {
        SDL_Event event;
        // On a timeout there is no event to handle, just the condition to check again.
        if (!SDL_WaitEventTimeout(&event, BackgroundWaitMilliseconds))
            continue;
        Handle(event);
        // Uncovered parts of the window need their picture back, so it is drawn again without
        // advancing the game.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Graphics::DrawFrame();
            _window.Present();
        }
    }
    AudioListener::SetPaused(soundWasPaused);
    // Without this, the whole pause would count as the length of the next frame.
    _pacer.Restart();
}

void FindContent()
{
    const std::filesystem::path root = FindContentRoot();
    // Checked before the window opens, so that a missing folder is reported by its path.
    if (!Files::DirectoryExists(root))
        throw std::runtime_error(fmt::format("The content folder {} is missing", root.string()));
    Assets::SetRoot(root);
}

void LoadFirstScene(const std::string& name)
{
    Scene::Load(name);
    // `Load` leaves a request that a frame carries out at its end. Done here, the first frame
    // already has its scene.
    Scene::RunRequestedLoad();
    // The calls above give no result, so the name of the current scene shows whether the load
    // worked.
    if (Scene::Name() != name)
        throw std::runtime_error(
            fmt::format("The scene {} could not be loaded from {}", name, Assets::Root().string()));
}

void Play(const Program& program)
{
    RegisterEngineClasses();
    program.registerClasses();
    FindContent();
    Random::SeedFromEntropy();

    // Lives to the end of this function, so the devices are still open during the shutdown and
    // both resets.
    MainLoop loop(program);
    LoadFirstScene(program.firstScene);
    loop.Run();
    Application::ShutDown();
    program.reset();
    ResetEngine();
}

} // namespace

int RunProgram(const Program& program, int argc, char** argv)
{
    // The minimum keeps the range valid when `argc` is 0. With an `argc` of 3, the second and
    // third entries are kept.
    Application::SetArguments({argv + std::min(argc, 1), argv + argc});
    std::signal(SIGTERM, OnEndSignal);
    std::signal(SIGINT, OnEndSignal);
    try {
        Play(program);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{} cannot run. {}", program.title, error.what());
        // `Play` was left before its own reset, or in the midst of it.
        ResetEngine();
        return EXIT_FAILURE;
    }
}

} // namespace engine
