#pragma once

#include "engine/core/Enum.h"

#include <compare>
#include <string_view>
#include <vector>

namespace engine {

class Window;

NAMED_ENUM(FullScreenMode, ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed);

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    auto operator<=>(const Resolution&) const = default;
};

/// How the game is shown. Without a window the settings are only remembered, and a resolution is the screen's size.
class Display {
public:
    /// The integer preferences that the window is opened by. The settings screen writes them.
    static constexpr std::string_view ModeKey = "Display Mode";
    static constexpr std::string_view WidthKey = "Display Width";
    static constexpr std::string_view HeightKey = "Display Height";
    static constexpr std::string_view IndexKey = "Display Index";

    static FullScreenMode Mode();
    static void SetMode(FullScreenMode wanted);
    static bool IsFullScreen();
    static void SetFullScreen(bool fullScreen);

    /// From the smallest up.
    static std::vector<Resolution> Resolutions();
    static Resolution CurrentResolution();
    /// A full-screen window always has the desktop's size, so another size makes it exclusive.
    static void SetResolution(int width, int height);

    /// How many refreshes each frame waits for; 0 switches the waiting off.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// The connected displays, and the one that the window is on.
    static int Count();
    static int Index();

    /// Applies the stored preferences to the window, and takes the screen's size and dpi from it.
    static void Attach(Window& shown);
    static void Detach();
    /// Makes the screen as large as the attached window has become.
    static void FollowWindow();

    static void Reset();
};

} // namespace engine
