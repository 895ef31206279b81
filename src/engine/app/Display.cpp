/*
 * Applies the mode, size, display and vertical sync to the attached window, and remembers the mode
 * and the sync count while there is none. `Attach` moves the window to its display before it sets
 * the size and mode, as both are looked up on the display that the window is on. The window's real
 * size reaches `Screen` through `FollowWindow`, which the main loop also calls in each frame. The
 * window is borrowed, so `Detach` has to come before its end.
 */
#include "engine/app/Display.h"

#include "engine/app/Window.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int UsualRefreshRate = 60;
constexpr Vector2Int UsualSize{1280, 720};
/// How much of a large display a first window takes.
constexpr float FirstWindowShare = 0.75f;
constexpr Resolution ResolutionsWithoutWindow[] = {{1280, 720, UsualRefreshRate}, {1920, 1080, UsualRefreshRate}};

Window* window = nullptr;
FullScreenMode mode = FullScreenMode::Windowed;
int vSyncCount = 1;

SDL_DisplayMode DesktopMode()
{
    // Zeroed first, so that a failed query leaves a refresh rate of 0, which `CurrentResolution`
    // replaces by the usual one.
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(Display::Index(), &desktop);
    return desktop;
}

Vector2Int StoredSize()
{
    const SDL_DisplayMode desktop = DesktopMode();
    const Vector2Int stored(Preferences::GetInt(Display::WidthKey), Preferences::GetInt(Display::HeightKey));
    // A size stored on a larger display may not fit this one and is then passed over.
    if (stored.x > 0 && stored.y > 0 && stored.x <= desktop.w && stored.y <= desktop.h)
        return stored;

    const Vector2 room = Vector2(desktop.w, desktop.h) / Vector2(UsualSize);
    const float fit = std::min(room.x, room.y);
    // The usual size shrinks to fit a small desktop and grows once three quarters of the room is
    // more. A desktop of 1920 by 1080 has a fit of 1.5, so the scale is 1.125 and the window 1440
    // by 810. One of 1024 by 768 has a fit of 0.8, which gives 1024 by 576.
    return Vector2(UsualSize) * std::max(std::min(fit, 1.0f), fit * FirstWindowShare);
}

void Resize(Vector2Int size)
{
    // The window size counts in a window and the display mode in exclusive full screen, so both
    // are set whatever the present mode is. If no display mode is large enough, the earlier one
    // stays.
    SDL_SetWindowSize(window->Handle(), size.x, size.y);
    const SDL_DisplayMode wanted{.w = size.x, .h = size.y};
    SDL_DisplayMode closest;
    if (SDL_GetClosestDisplayMode(Display::Index(), &wanted, &closest))
        SDL_SetWindowDisplayMode(window->Handle(), &closest);
}

Uint32 FullScreenFlags()
{
    if (mode == FullScreenMode::ExclusiveFullScreen)
        return SDL_WINDOW_FULLSCREEN;
    return mode == FullScreenMode::FullScreenWindow ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

} // namespace

FullScreenMode Display::Mode()
{
    return mode;
}

void Display::SetMode(FullScreenMode wanted)
{
    // The value may be an integer from the preferences that was cast to the enum, so an unknown
    // one becomes a plain window.
    mode = IsDefined(wanted) ? wanted : FullScreenMode::Windowed;
    if (!window)
        return;
    // `FullScreenFlags` reads `mode`, which is why it is assigned before this call. For a
    // maximised or plain window the flags are 0, so full screen is left before the window is
    // maximised or restored.
    if (SDL_SetWindowFullscreen(window->Handle(), FullScreenFlags()) != 0)
        mode = FullScreenMode::Windowed;
    if (mode == FullScreenMode::MaximizedWindow)
        SDL_MaximizeWindow(window->Handle());
    else if (mode == FullScreenMode::Windowed)
        SDL_RestoreWindow(window->Handle());
}

bool Display::IsFullScreen()
{
    return FullScreenFlags() != 0;
}

void Display::SetFullScreen(bool fullScreen)
{
    // Compared first, so that asking for full screen keeps an exclusive one, and asking for a
    // window keeps a maximised one.
    if (fullScreen != IsFullScreen())
        SetMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

std::vector<Resolution> Display::Resolutions()
{
    if (!window)
        return {std::begin(ResolutionsWithoutWindow), std::end(ResolutionsWithoutWindow)};

    std::vector<Resolution> resolutions;
    for (int index = SDL_GetNumDisplayModes(Index()) - 1; index >= 0; --index) {
        if (SDL_DisplayMode offered; SDL_GetDisplayMode(Index(), index, &offered) == 0)
            resolutions.push_back({offered.w, offered.h, offered.refresh_rate});
    }
    std::ranges::sort(resolutions);
    // SDL can list the same size and rate once for each pixel format. `unique` finds equal
    // neighbours, so the sorting has to come before it.
    resolutions.erase(std::ranges::unique(resolutions).begin(), resolutions.end());
    return resolutions;
}

Resolution Display::CurrentResolution()
{
    const int rate = window ? DesktopMode().refresh_rate : 0;
    return {Screen::Width(), Screen::Height(), rate > 0 ? rate : UsualRefreshRate};
}

void Display::SetResolution(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    if (!window)
        return Screen::SetSize(width, height);

    Resize({width, height});
    // In a 1920 by 1080 full-screen window, asking for 1280 by 720 leaves the window's size as it
    // was. Exclusive mode then takes up the display mode that `Resize` has just set.
    if (mode == FullScreenMode::FullScreenWindow && Vector2Int(width, height) != window->Size())
        SetMode(FullScreenMode::ExclusiveFullScreen);
    FollowWindow();
}

int Display::VSyncCount()
{
    return vSyncCount;
}

void Display::SetVSyncCount(int count)
{
    vSyncCount = std::max(count, 0);
    if (window)
        SDL_GL_SetSwapInterval(vSyncCount);
}

int Display::Count()
{
    return window ? SDL_GetNumVideoDisplays() : 1;
}

int Display::Index()
{
    // SDL answers a negative number on failure, which becomes the first display.
    return window ? std::max(SDL_GetWindowDisplayIndex(window->Handle()), 0) : 0;
}

void Display::Attach(Window& shown)
{
    // Assigned first, as `Count`, `Index`, `Resize` and `SetMode` below all look at it.
    window = &shown;
    if (!shown.IsOffScreen()) {
        // The display chosen in the settings, while it is still connected; else the one the window opened on.
        const int stored = Preferences::GetInt(IndexKey, -1);
        const int display = stored >= 0 && stored < Count() ? stored : Index();
        SDL_SetWindowPosition(shown.Handle(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        Resize(StoredSize());
        SetMode(static_cast<FullScreenMode>(Preferences::GetInt(ModeKey, ToInt(FullScreenMode::Windowed))));
    }
    // Asked after the move, so that the dpi is that of the display the window ended up on.
    if (float dpi = 0; SDL_GetDisplayDPI(Index(), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
    SetVSyncCount(vSyncCount);
    FollowWindow();
}

void Display::Detach()
{
    window = nullptr;
}

void Display::FollowWindow()
{
    const Vector2Int size = window->Size();
    // A window without an area, as a minimised one may be, leaves the screen at its last size. An
    // unchanged size is not set again.
    if (size.x > 0 && size.y > 0 && Vector2(size) != Screen::Size())
        Screen::SetSize(size.x, size.y);
}

void Display::Reset()
{
    SetMode(FullScreenMode::Windowed);
    SetVSyncCount(1);
}

} // namespace engine
