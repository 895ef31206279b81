/*
 * Checks what the UI would look like, pixel by pixel, without a graphics device. PixelProbe poses
 * as a Painter: creating one paints the current UI into it, the batches are kept, and At blends
 * their triangles in software for one pixel. A probe therefore shows the moment it was made, and
 * the tests create a new one after each change. The fixture supplies a single image in the bottom
 * left corner and a small bordered sprite to put in it.
 */
#include "engine/animation/AnimatedField.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "support/UITest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// Works out the colour that single pixels would get, without a device.
class PixelProbe final : public Painter {
public:
    PixelProbe() { PaintUI(*this); }

    Vector2 Size() const override { return {1280, 720}; }
    // Kept in the order received, since At blends later batches over earlier ones.
    void Draw(const PaintBatch& batch) override { _batches.push_back(batch); }

    std::size_t DrawCalls() const { return _batches.size(); }

    /// Over black.
    std::string At(int x, int y) const
    {
        Color color = Color::Black;
        for (const PaintBatch& batch : _batches) {
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                // The sample point is off the pixel's centre on purpose. Points on an edge count
                // as inside, so on the diagonal of a square both triangles would be hit and a
                // translucent colour blended twice: at alpha 0.2, 0.36 instead of 0.2. For pixel
                // 50, 50 the centre would lie on that diagonal, while 50.5, 50.25 does not.
                if (const std::optional<Color> over = Sample(batch, i, Vector2(x, y) + Vector2(0.5f, 0.25f)))
                    color = Lerp(color, *over, over->a);
            }
        }
        return color.ToHexRGB();
    }

private:
    // Gives the colour of one triangle at the point, or nothing if the point is outside it.
    static std::optional<Color> Sample(const PaintBatch& batch, int firstIndex, Vector2 point)
    {
        const MeshData& mesh = batch.mesh->Data();
        const std::uint32_t* const corner = &mesh.subMeshes[0].indices[firstIndex];
        const auto place = [&](int i) { return Vector3(Vector2(mesh.positions[corner[i]]), 1); };
        // Solves for the three weights that mix the corners into the point; the row of ones makes
        // them add up to 1. Doubles keep the inverse accurate at screen-sized coordinates.
        const Vector3 weights = glm::inverse(glm::dmat3(place(0), place(1), place(2))) * glm::dvec3(point, 1);
        // A negative weight means that the point lies beyond one of the edges.
        if (!glm::all(glm::greaterThanEqual(weights, Vector3(0))))
            return std::nullopt;

        const Vector2 uv = glm::mat3x2(mesh.uvs[corner[0]], mesh.uvs[corner[1]], mesh.uvs[corner[2]]) * weights;
        const Vector2Int texel(uv * batch.texture->Size());
        // Four bytes to a texel, row after row; the texel is picked without smoothing, so expected
        // colours can be exact.
        const auto bytes =
            batch.texture->Bytes().subspan(static_cast<std::size_t>((texel.y * batch.texture->Width() + texel.x) * 4));
        // The tint comes from the first corner alone, so the answer holds for triangles of one
        // colour.
        return mesh.colors[corner[0]] * Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    }

    std::vector<PaintBatch> _batches;
};

class UIPaint : public test::UITest {
protected:
    /// A square of 100 at the bottom left.
    void ShowImage(std::string_view fields)
    {
        // The image of the previous case would otherwise still be painted in the same place.
        if (_shown)
            _shown->SetActive(false);
        _shown = Show(
            fmt::format(R"({{"name": "It", "components": {{"RectTransform": {{"anchor": "BottomLeft", "size": 100}},
                                                                     "Image": {{{}}}}}}})",
                        fields));
    }

    /// "Frame" is 12 x 12: green within a red border of 4.
    void WriteFrame()
    {
        Picture picture = Picture::Filled(12, 12, {255, 0, 0});
        // Rows 4 to 7, and in each the four texels from column 4, become green.
        for (int y = 4; y < 8; ++y)
            std::fill_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y * 12 + 4), 4, Color32{0, 255, 0});
        WriteContent("Frame.png", picture.EncodePng());
        WriteContent("Frame.sprite.json", R"({"border": 4})");
    }

private:
    Ref<SceneObject> _shown;
};

TEST_F(UIPaint, ImagesAreSlicedTiledAndFilled)
{
    struct Case {
        const char* fields;
        Vector2Int pixel;
        const char* color;
    };
    // Sliced, the default, keeps the border at 4, so x 3 is red and x 5 green. "Simple" stretches
    // 12 texels over 100, which widens the border to 33. "Tiled" repeats the whole sprite: 17 is
    // texel 5 of the second tile, green, and 21 is texel 9, red. Round fills start at the top:
    // 0.125 is 45 degrees clockwise, and 0.75 anticlockwise leaves only the top right quarter
    // empty.
    const Case cases[] = {
        {R"("sprite": "Frame")", {3, 50}, "FF0000"},
        {R"("sprite": "Frame")", {5, 50}, "00FF00"},
        {R"("sprite": "Frame", "hollow": true)", {5, 50}, "000000"},
        {R"("sprite": "Frame", "mode": "Simple")", {30, 50}, "FF0000"},
        {R"("sprite": "Frame", "mode": "Tiled")", {17, 29}, "00FF00"},
        {R"("sprite": "Frame", "mode": "Tiled")", {21, 29}, "FF0000"},
        {R"("fill": "RightToLeft", "fillAmount": 0.3)", {71, 50}, "FFFFFF"},
        {R"("fill": "RightToLeft", "fillAmount": 0.3)", {68, 50}, "000000"},
        {R"("fill": "Clockwise", "fillAmount": 0.125)", {60, 90}, "FFFFFF"},
        {R"("fill": "Clockwise", "fillAmount": 0.125)", {90, 60}, "000000"},
        {R"("fill": "Anticlockwise", "fillAmount": 0.75)", {90, 40}, "FFFFFF"},
        {R"("fill": "Anticlockwise", "fillAmount": 0.75)", {90, 60}, "000000"},
    };
    WriteFrame();
    for (const auto& [fields, pixel, color] : cases) {
        ShowImage(fields);
        EXPECT_EQ(PixelProbe().At(pixel.x, pixel.y), color) << fields << " at " << pixel.x;
    }
}

TEST_F(UIPaint, ThePictureFollowsMasksGroupsMovesAndOrder)
{
    Show(R"({"name": "Window", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100}, "Mask": {},
                                              "CanvasGroup": {}},
             "children": [{"name": "Red", "components": {"RectTransform": {"size": 900}, "Image": {"color": "#ff0000"}}}]},
            {"name": "Blue", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 10},
                                            "Image": {"color": "#0000ff"}}})");
    // Red is 900 wide, but the mask of Window cuts it off at 100. Blue is a later sibling and so
    // lies on top.
    EXPECT_EQ(PixelProbe().At(99, 50), "FF0000");
    EXPECT_EQ(PixelProbe().At(101, 50), "000000");
    EXPECT_EQ(PixelProbe().At(5, 5), "0000FF");

    Named("Blue").SetAsFirstSibling();
    EXPECT_EQ(PixelProbe().At(5, 5), "FF0000");
    Get<CanvasGroup>("Window").SetAlpha(0.2f);
    // The group's alpha reaches the child: 0.2 x 255 = 51, which is 33 in hex.
    EXPECT_EQ(PixelProbe().At(50, 50), "330000");
    Named("Blue").GetTransform().SetPosition({300, 300, 0});
    EXPECT_EQ(PixelProbe().At(305, 305), "0000FF");
    Named("Blue").SetActive(false);
    EXPECT_EQ(PixelProbe().At(305, 305), "000000");
}

TEST_F(UIPaint, FieldsThatAClipDrivesShow)
{
    ShowImage("");
    EXPECT_EQ(PixelProbe().At(50, 50), "FFFFFF");
    WriteAnimatedField(Get<Image>("It"), "color", Color::Red.ToVector());
    EXPECT_EQ(PixelProbe().At(50, 50), "FF0000");
    // A clip's value is a Vector4 whatever the field; "size" needs only two of the numbers. The
    // square shrinks to 20 in its corner and leaves pixel 50, 50 bare.
    WriteAnimatedField(Get<RectTransform>("It"), "size", Vector4(20));
    EXPECT_EQ(PixelProbe().At(50, 50), "000000");
}

TEST_F(UIPaint, GraphicsShareDrawCallsOnlyWhereThatHidesNothing)
{
    WriteFrame();
    std::string cells;
    for (int i = 0; i < 20; ++i) {
        // Cells alternate between a sprite and none, and each has a raw image on top, so painting
        // strictly in tree order would switch texture again and again.
        cells += fmt::format(R"({{"components": {{"Image": {{"sprite": {}}}}},
                                  "children": [{{"name": "Raw{}", "components": {{"RawImage": {{}}}}}}]}},)",
                             i % 2 ? "null" : R"("Frame")", i);
    }
    Show(fmt::format(R"({{"components": {{"GridLayout": {{}}}}, "children": [{}]}},
                        {{"name": "Lid", "active": false, "components": {{"Image": {{"color": "#0000ff"}}}}}})",
                     cells));
    // One texture for all twenty; with a texture each, the raw images could not share a draw call.
    const auto yellow = MakeShared<Texture>(Picture::Filled(2, 2, {255, 255, 0}));
    for (int i = 0; i < 20; ++i)
        Get<RawImage>(fmt::format("Raw{}", i)).SetTexture(yellow);
    // The cells do not overlap, so the images can go into one call and the raw images into a
    // second.
    EXPECT_EQ(PixelProbe().DrawCalls(), 2u);
    EXPECT_EQ(PixelProbe().At(150, 700), "FFFF00");

    Named("Lid").SetActive(true);
    // Lid lies over the raw images. Joining it to the earlier call for images would save one but
    // paint the yellow on top of it, so it must get a third.
    EXPECT_EQ(PixelProbe().DrawCalls(), 3u);
    EXPECT_EQ(PixelProbe().At(150, 700), "0000FF");
}

} // namespace
