/*
 * Holds the program's process-wide settings and requests, which the game sets and the main loop
 * reads. `Quit` just leaves a request; the loop notices it, ends, and then calls `ShutDown`.
 * Changes of focus come in through `SetFocused`, which hands them on to listeners, input and
 * preferences.
 */
#include "engine/app/Application.h"

#include "engine/core/Guard.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct ApplicationState {
    bool quitRequested = false;
    bool focused = true;
    bool runInBackground = true;
    int targetFrameRate = 0;
    Event<> quitting;
    Event<bool> focusChanged;
};

ApplicationState state;
// Kept apart from `state`, so that `Reset` leaves it alone.
std::vector<std::string> commandLine;

} // namespace

std::string_view Application::Version()
{
    return ZELK_VERSION;
}

const std::vector<std::string>& Application::Arguments()
{
    return commandLine;
}

void Application::SetArguments(std::vector<std::string> arguments)
{
    commandLine = std::move(arguments);
}

void Application::Quit()
{
    state.quitRequested = true;
}

bool Application::IsQuitRequested()
{
    return state.quitRequested;
}

Event<>& Application::Quitting()
{
    return state.quitting;
}

bool Application::IsFocused()
{
    return state.focused;
}

Event<bool>& Application::FocusChanged()
{
    return state.focusChanged;
}

void Application::SetFocused(bool focused)
{
    // The exchange stores the new value and answers the old one. A repeated report ends here, and
    // listeners that ask `IsFocused` already get the new value.
    if (std::exchange(state.focused, focused) == focused)
        return;
    Guarded(nullptr, "FocusChanged", [focused] { state.focusChanged.Raise(focused); });
    if (!focused) {
        Input::Push(FocusLost{});
        // A phone may end a program in the background without another word.
        Preferences::Save();
    }
}

bool Application::RunInBackground()
{
    return state.runInBackground;
}

void Application::SetRunInBackground(bool run)
{
    state.runInBackground = run;
}

int Application::TargetFrameRate()
{
    return state.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    state.targetFrameRate = framesPerSecond;
}

void Application::ShutDown()
{
    // Listeners come first, while they can still reach the scene's objects. Saving comes last, so
    // that preferences written by them or during the scene's reset are stored too.
    Guarded(nullptr, "Quitting", [] { state.quitting.Raise(); });
    Scene::Reset();
    Preferences::Save();
}

void Application::Reset()
{
    state = {};
}

} // namespace engine
