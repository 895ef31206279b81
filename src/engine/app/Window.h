#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// Says why there is nothing to draw on, in words for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int width = 1280;
    int height = 720;
    /// Draws off screen, whether or not there is a display.
    bool hidden = false;
    std::string title;
    int display = 0;
};

/// A window with an OpenGL ES 3 context, which is current from the start. Where there is no display, it lies off
/// screen.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options = {});

    /// In pixels.
    Vector2Int Size() const;
    bool IsOffScreen() const;
    /// Shows what was drawn.
    void Present();

    SDL_Window* Handle() const { return _window.get(); }

private:
    class VideoSystem {
    public:
        explicit VideoSystem(bool offScreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace engine
