#pragma once

#include "engine/app/Window.h"
#include "engine/render/Picture.h"
#include "support/EngineTest.h"

#include <ostream>

namespace engine {
void PrintTo(const Color32& color, std::ostream* out);
}

namespace engine::test {

/// Lets the engine draw, into a window that no one sees, for as long as this lives. It sets the screen's size.
class OffScreenDevice {
public:
    OffScreenDevice(int width, int height);
    ~OffScreenDevice();

private:
    Window _window;
};

/// Runs and draws one frame, and answers the screen. With `ZELK_PICTURES` naming a folder, a picture that is given a
/// name is also saved there to be looked at.
Picture DrawnFrame(std::string_view name = {});

/// The pixel at a place that runs from 0 to 1 across the picture, from the bottom left.
Color32 PixelAt(const Picture& picture, float x, float y);

/// From 0 to 255.
int Brightness(Color32 color);

/// How many pixels look like the colour.
int CountPixels(const Picture& picture, Color color, int tolerance = 8);

/// Matches a pixel whose red, green and blue are each within `tolerance` of the colour's, out of 255.
testing::Matcher<Color32> LooksLike(Color color, int tolerance = 8);

/// An engine test with a device.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(int width = 160, int height = 120) : _device(width, height) {}

private:
    OffScreenDevice _device;
};

} // namespace engine::test
