/*
 * Keeps one surface for the whole program, which the setters change and the getters read anew on
 * each call. Setting a size drops the safe area, so a safe area has to be set after the size.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

struct Surface {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    std::optional<Rect> safeArea;
};

Surface surface;

} // namespace

int Screen::Width()
{
    return surface.width;
}

int Screen::Height()
{
    return surface.height;
}

Vector2 Screen::Size()
{
    return {surface.width, surface.height};
}

float Screen::Dpi()
{
    return surface.dpi;
}

Rect Screen::SafeArea()
{
    return surface.safeArea.value_or(Rect::FromMinMax({}, Size()));
}

void Screen::SetSize(int width, int height)
{
    // A size of 0 x -5 becomes 1 x 1.
    surface.width = std::max(1, width);
    surface.height = std::max(1, height);
    surface.safeArea.reset();
}

void Screen::SetSafeArea(const Rect& area)
{
    surface.safeArea = area;
}

void Screen::SetDpi(float dpi)
{
    surface.dpi = dpi;
}

void Screen::Reset()
{
    surface = {};
}

} // namespace engine
