#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The surface that the game is laid out for, in pixels from the bottom left. It has a size also when nothing is drawn.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static float Dpi();

    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();

    /// Makes the whole screen the safe area.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);

    /// Back to 1280 x 720 at 96 dpi.
    static void Reset();
};

} // namespace engine
