/*
 * Draws one frame with a camera, a world canvas, a cube and a screen canvas, then reads pixels to
 * check which covers which.
 */
#include "support/DrawingTest.h"

using namespace engine;
using namespace engine::test;

namespace {

class UIDrawn : public DrawingTest {};

TEST_F(UIDrawn, ScreenCanvasesCoverWorldCanvasesWhichTheWorldHides)
{
    Build(R"({"tag": "MainCamera", "position": [0, 0, -10],
              "components": {"Camera": {"orthographic": true, "clearFlags": "SolidColor"}}})");
    Build(R"({"name": "Far", "scale": 0.1, "components": {"RectTransform": {"size": 80}, "Canvas": {"space": "World"},
                                                          "Mask": {"shape": "Ellipse"}},
              "children": [{"components": {"Image": {"color": "#ff0000"}}},
                           {"components": {"Label": {"text": "Salt", "color": "#ffff00", "alignment": "Center"}}}]})");
    // At z -2 the cube stands between the camera at -10 and the canvas at 0, so it must hide the
    // canvas there.
    Build(
        R"({"position": [0, 3, -2], "components": {"MeshRenderer": {"shape": "Cube", "materials": ["Materials/Unlit"]}}})");
    Build(R"({"components": {"Canvas": {}}, "children": [
                {"components": {"RectTransform": {"anchor": "BottomEdge", "size": [0, 30]}, "Image": {"color": "#0000ff"}}}]})");

    const Picture picture = DrawnFrame("Canvases");
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.7f), LooksLike(Color::Red));
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.8f), LooksLike(Color::White));
    // This point lies outside the ellipse of the mask, so the red image must not reach it.
    EXPECT_THAT(PixelAt(picture, 0.78f, 0.87f), LooksLike(Color::Black));
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.2f), LooksLike(Color::Blue));
    // Smoothed glyph edges make single pixels unreliable, so yellowish ones are counted.
    EXPECT_GT(CountPixels(picture, Color::Yellow, 40), 20);
}

} // namespace
