/*
 * Draws the engine into a hidden window and reads the screen back as a picture, whose pixels are
 * then compared within a tolerance. The window is built before Graphics is attached.
 */
#include "support/DrawingTest.h"

#include "engine/app/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {

void PrintTo(const Color32& color, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace engine

namespace engine::test {
namespace {

bool IsNear(Color32 a, Color32 b, int tolerance)
{
    // Alpha takes no part in the comparison.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

MATCHER_P2(IsNearColor, color, tolerance, "")
{
    return IsNear(arg, color, tolerance);
}

} // namespace

OffScreenDevice::OffScreenDevice(int width, int height) : _window({.width = width, .height = height, .hidden = true})
{
    Screen::SetSize(width, height);
    Graphics::Attach();
}

OffScreenDevice::~OffScreenDevice()
{
    // Runs before the window member is destroyed, so Graphics lets go while the window still
    // exists.
    Graphics::Detach();
}

Picture DrawnFrame(std::string_view name)
{
    RunFrame(FreshEngine::FrameSeconds, Drawing::Draw);
    Picture picture = Graphics::CaptureScreen().value();
    // With the variable unset `getenv` answers null, and nothing is written.
    if (const char* folder = std::getenv("ZELK_PICTURES"); folder && !name.empty())
        Files::Write(fmt::format("{}/{}.png", folder, name), picture.EncodePng());
    return picture;
}

Color32 PixelAt(const Picture& picture, float x, float y)
{
    // Both places are fractions: 0.5 across a width of 160 is column 80.
    return picture.At(ToInt(x * picture.width), ToInt(y * picture.height));
}

int Brightness(Color32 color)
{
    // Whole-number division: pure red (255, 0, 0) gives 85.
    return (color.r + color.g + color.b) / 3;
}

int CountPixels(const Picture& picture, Color color, int tolerance)
{
    const Color32 wanted = Color32::From(color);
    return std::ranges::count_if(picture.pixels, [&](Color32 pixel) { return IsNear(pixel, wanted, tolerance); });
}

testing::Matcher<Color32> LooksLike(Color color, int tolerance)
{
    return IsNearColor(Color32::From(color), tolerance);
}

} // namespace engine::test
