#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The running program, as the game sees it with or without a window.
class Application {
public:
    static std::string_view Version();

    /// Without the program's own name.
    static const std::vector<std::string>& Arguments();
    static void SetArguments(std::vector<std::string> arguments);

    /// The loop ends after this frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Raised once when the loop has ended, while the scene still stands.
    static Event<>& Quitting();

    static bool IsFocused();
    static Event<bool>& FocusChanged();
    /// For the loop, and for whatever stands in for it.
    static void SetFocused(bool focused);

    /// Whether frames go on while another window has the focus, as they do at first.
    static bool RunInBackground();
    static void SetRunInBackground(bool run);

    /// At 0 or less, as at first, it is the display's own rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Tells the game that this is the end, destroys the scene and stores the preferences.
    static void ShutDown();

    /// The arguments stay.
    static void Reset();
};

} // namespace engine
