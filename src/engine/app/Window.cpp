/*
 * Opens an OpenGL ES 3.0 window through SDL and ties everything to the lifetime of a Window. The
 * video system, the window and the context are built in that order, as each needs the one before,
 * and are torn down in reverse. A step that fails throws WindowError with SDL's reason, and the
 * members already built are undone.
 */
#include "engine/app/Window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* OffScreenDriver = "offscreen";
constexpr Vector2Int MinimumSize{640, 360};

[[noreturn]] void Fail(std::string_view what)
{
    throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowOptions& options)
{
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // A display that does not exist becomes the first one: with two displays, 1 is kept and 2
    // turns into 0.
    const int display = options.display > 0 && options.display < SDL_GetNumVideoDisplays() ? options.display : 0;
    const int place = SDL_WINDOWPOS_CENTERED_DISPLAY(display);
    const Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), place, place, options.width, options.height, SDL_WINDOW_OPENGL | flags);
    if (!window)
        Fail("No window with OpenGL ES 3.0 could be opened");
    if (!options.hidden)
        SDL_SetWindowMinimumSize(window, MinimumSize.x, MinimumSize.y);
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem(bool offScreen)
{
    // Hints count only if set before the video system starts. Without this one SDL would catch
    // interrupt and terminate signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override beats a driver named in the environment. The reset clears an override that an
    // earlier hidden window left behind.
    if (offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffScreenDriver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    // SDL tries each kind of display in turn, and takes the off-screen one last.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("The display could not be opened");
}

Window::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _video(options.hidden),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext)
{
    if (!_context)
        Fail("The graphics driver does not offer OpenGL ES 3.0");
}

Vector2Int Window::Size() const
{
    // With high DPI allowed, a window of 1280 by 720 may have 2560 by 1440 pixels to draw on.
    Vector2Int size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

bool Window::IsOffScreen() const
{
    return std::string_view(SDL_GetCurrentVideoDriver()) == OffScreenDriver;
}

void Window::Present()
{
    SDL_GL_SwapWindow(Handle());
}

} // namespace engine
