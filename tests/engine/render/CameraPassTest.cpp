/*
 * Draws small scenes through a real camera and judges them by the colours of a few pixels. Stage
 * supplies the camera and the helpers that place tinted shapes, draw a frame and look up the pixel
 * for a place in the scene. Most tests draw, change one thing and draw again, so the order of the
 * steps is part of what they check. Tolerant colour matches serve for single pixels, and pixel
 * counts where a whole shape matters.
 */
#include "Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFilter.h"
#include "engine/render/Painter.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::test {
namespace {

using CameraPassTest = Stage;
using testing::Not;

// A filter that sends the picture through one material, so that a test can describe an image
// effect by its shader alone.
class MaterialFilter : public ImageFilter {
public:
    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override
    {
        Graphics::Blit(source, destination, material);
    }

    Shared<Material> material;
};

TEST_F(CameraPassTest, LeftIsLeftUpIsUpAndNearHidesFar)
{
    Place(MeshShape::Cube, Tinted(Color::Red), {-4, 0, 0});
    Place(MeshShape::Sphere, Tinted(Color::Green), {0, 3, 0});
    // A backdrop behind both shapes, large enough to fill the right side. Red and green show in
    // front of it only if depth decides.
    Place(MeshShape::Quad, Tinted(Color::Blue), {0, 0, 5}, Vector3(40));

    // The same picture positions must hold with and without perspective.
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Picture picture = DrawnFrame();
        EXPECT_THAT(PixelAt(picture, 0.22f, 0.5f), LooksLike(Color::Red));
        EXPECT_THAT(PixelAt(picture, 0.5f, 0.78f), LooksLike(Color::Green));
        EXPECT_THAT(PixelAt(picture, 0.78f, 0.5f), LooksLike(Color::Blue));
    }
}

TEST_F(CameraPassTest, BacksAreCulledAlsoWhenMirrored)
{
    const Shared<Material> red = Tinted(Color::Red);
    // Turned by 180 degrees, this quad shows its back and must vanish.
    Place(MeshShape::Quad, red, {-3, 0, 0})->GetTransform().SetEulerAngles({0, 180, 0});
    // A negative scale on one axis reverses the winding of the triangles, though the quad still
    // faces the camera. Culling has to allow for that, or the front would be dropped.
    Place(MeshShape::Quad, red, {3, 0, 0}, {-2, 2, 2});

    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(Color::Black));
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(Color::Red));
}

TEST_F(CameraPassTest, LaterCamerasDrawTheirOwnLayersOverEarlierOnes)
{
    Place(MeshShape::Quad, Tinted(Color::Red), {}, Vector3(8));
    Place(MeshShape::Quad, Tinted(Color::Green), {0, 0, 5})->GetSceneObject().SetLayer(3);
    camera->cullingMask = LayerMask::Only(3);
    // Clearing depth alone keeps the colours of the earlier camera. The green quad at z = 5 is
    // behind the red one at 0 and still shows, because the red quad's depth is gone by then.
    camera->clearFlags = CameraClearFlags::Depth;
    // The copy is made after the flags are set and so shares them; its lower depth value makes it
    // draw first.
    const Ref<Camera> earlier = Instantiate(*camera);
    earlier->cullingMask = LayerMask::Only(0);
    earlier->depth = -1;

    EXPECT_THAT(Seen({}), LooksLike(Color::Green));
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(Color::Red));
    // With an empty mask the later camera draws nothing, and the picture beneath it must survive.
    camera->cullingMask = {};
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
}

TEST_F(CameraPassTest, EqualThingsShareOneCallAndUnseenOnesCostNothing)
{
    const Shared<Material> red = Tinted(Color::Red);
    for (const float x : {-3, 0, 3})
        Place(MeshShape::Quad, red, {x, 0, 0});
    const Ref<MeshRenderer> behind = Place(MeshShape::Sphere, red, {0, 0, -20});
    const Ref<MeshRenderer> own = Place(MeshShape::Quad, red, {0, 3, 0});
    // The colour belongs to this renderer and not to the material that all five share, so the
    // other quads must stay red.
    own->EditPropertyBlock().SetColor("_Color", Color::Green);

    EXPECT_THAT(Seen({0, 3, 0}), LooksLike(Color::Green));
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(Color::Red));
    // The three plain quads fit in one call, the recoloured one needs its own, and the sphere
    // behind the camera adds none.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3) << "two for the quads, one to show the picture";
    EXPECT_TRUE(own->IsVisible());
    EXPECT_FALSE(behind->IsVisible());
}

TEST_F(CameraPassTest, TransparentThingsBlendFromFarToNearUnlessTheirQueuesSayOtherwise)
{
    const Shared<Material> far = Tinted({0, 0, 1, 0.5f}, "Materials/Transparent");
    // The near quad is placed first, so the right result depends on sorting and not on the order
    // of creation.
    Place(MeshShape::Quad, Tinted({1, 0, 0, 0.5f}, "Materials/Transparent"));
    Place(MeshShape::Quad, far, {0, 0, 1});

    // Far to near over black: blue at half strength gives 0.5, then red at half strength gives 0.5
    // and halves the blue to 0.25.
    EXPECT_THAT(Seen({}), LooksLike({0.5f, 0, 0.25f}));
    // A later queue beats distance. Blue is now blended last, so it keeps 0.5 and red falls to
    // 0.25.
    far->SetRenderQueue(RenderQueue::Overlay);
    EXPECT_THAT(Seen({}), LooksLike({0.25f, 0, 0.5f}));
    // Factors of one and zero replace what is there instead of mixing, so the alpha of 0.5 no
    // longer matters.
    far->SetInt("_SrcBlend", 1);
    far->SetInt("_DstBlend", 0);
    EXPECT_THAT(Seen({}), LooksLike(Color::Blue));
}

TEST_F(CameraPassTest, ExtraMaterialsOutlineAMeshWithoutCoveringIt)
{
    const Ref<MeshRenderer> cube = Place(MeshShape::Cube, Tinted(Color::Red), {}, Vector3(4));
    cube->GetTransform().SetEulerAngles({20, 30, 0});
    // Counted before the outline exists, as the measure for the exact comparison below. The cube
    // is turned so that its silhouette has slanted edges.
    const int area = CountPixels(DrawnFrame(), Color::Red);

    cube->SetSharedMaterials({cube->SharedMaterial(), Assets::Load<Material>("Materials/Outline"),
                              Assets::Load<Material>("Materials/StencilWrite")});
    cube->EditPropertyBlock().SetColor("_OutlineColor", Color::Green);
    cube->EditPropertyBlock().SetFloat("_Outline", 0.03f);
    const Picture picture = DrawnFrame("Outline");

    // Equal to the pixel: an outline that crept over the cube would lower the count.
    EXPECT_EQ(CountPixels(picture, Color::Red), area);
    // Both side neighbours are read, so the first and last columns are left out. A pixel with red
    // in it next to a black one means that the green line is broken there.
    for (int x = 1; x + 1 < picture.width; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            const bool touchesOutside = Brightness(picture.At(x - 1, y)) == 0 || Brightness(picture.At(x + 1, y)) == 0;
            ASSERT_FALSE(picture.At(x, y).r > 0 && touchesOutside) << "a gap in the outline at " << x << ", " << y;
        }
    }
}

TEST_F(CameraPassTest, ChangesToMeshesAndTexturesShowAndOutliveTheDevice)
{
    const auto texture = MakeShared<Texture>(Picture::Filled(2, 2, {255, 0, 0}));
    texture->SetFilter(TextureFilter::Nearest);
    const Ref<MeshRenderer> quad = Place(MeshShape::Quad, Tinted(Color::White), {}, Vector3(4));
    quad->SharedMaterial()->SetMainTexture(texture);
    EXPECT_THAT(Seen({1, 1, 0}), LooksLike(Color::Red));

    // Overwrites a single texel, the one at column 1 and row 1, with four bytes of opaque green.
    // The quad spans -2 to 2, so (1, 1) shows that texel and (1, -1) the untouched one below it.
    texture->SetBytes({1, 1, 1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    EXPECT_THAT(Seen({1, 1, 0}), LooksLike(Color::Green));
    EXPECT_THAT(Seen({1, -1, 0}), LooksLike(Color::Red));

    // Draws once more before the edit, so that the change has to reach a mesh already in use.
    DrawnFrame();
    for (Vector3& position : quad->GetMesh()->Edit().positions)
        position.x -= 1;
    EXPECT_THAT(Seen({1, 1, 0}), LooksLike(Color::Black));

    // Attaching again starts without the old device's resources. The green texel at (-3, 1), which
    // was (1, 1) before the move, proves that both the texture change and the mesh edit were kept
    // outside the device.
    Graphics::Detach();
    Graphics::Attach();
    EXPECT_THAT(Seen({-3, 1, 0}), LooksLike(Color::Green));
}

TEST_F(CameraPassTest, ASkinFollowsItsBonesEvenFromOutsideTheView)
{
    MeshData data = Mesh::Of(MeshShape::Quad)->Data();
    data.bindPoses.resize(2);
    // The two middle corners follow both bones equally; the others keep the default weights.
    data.boneWeights = {{}, {{0, 1}, {0.5f, 0.5f}}, {{0, 1}, {0.5f, 0.5f}}, {}};
    const Ref<Transform> lower = Scene::Create("Lower")->GetTransform();
    const Ref<Transform> upper = Scene::Create("Upper")->GetTransform();
    const auto skin = Scene::Create("Skin")->AddComponent<SkinnedMeshRenderer>();
    // The renderer stands far outside the view while its bones are at the origin. Drawing and
    // culling must therefore go by the bones and not by this transform.
    skin->GetTransform().SetPosition({100, 0, 0});
    skin->SetSharedMesh(MakeShared<Mesh>(data));
    skin->SetSharedMaterial(Tinted(Color::Red));
    skin->SetBones({lower, upper});

    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    EXPECT_THAT(Seen({0, 3, 0}), LooksLike(Color::Black));
    // Half the weight of a bone raised by 6 lifts the upper edge by 3, from 0.5 to 3.5. So y = 3
    // is covered and y = 4 is not.
    upper->SetPosition({0, 6, 0});
    EXPECT_THAT(Seen({0, 3, 0}), LooksLike(Color::Red));
    EXPECT_THAT(Seen({0, 4, 0}), LooksLike(Color::Black));
}

TEST_F(CameraPassTest, AnImmediateMeshLastsOneFrameAndAHandlerMayStillChangeWhatIsDrawn)
{
    // No scene object holds this mesh, so it appears in the next frame and is gone from the one
    // after.
    Graphics::DrawMesh(Mesh::Of(MeshShape::Quad), Tinted(Color::Red));
    Graphics::DrawFrame();
    EXPECT_THAT(PixelAt(*Graphics::CaptureScreen(), 0.5f, 0.5f), LooksLike(Color::Red));
    EXPECT_THAT(Seen({}), LooksLike(Color::Black));

    const Ref<MeshRenderer> first = Place(MeshShape::Quad, Tinted(Color::Red));
    const Ref<MeshRenderer> second = Place(MeshShape::Quad, Tinted(Color::Red), {3, 0, 0});
    // The handler runs while the frame is being prepared and destroys the very renderer that
    // called it. Both changes must count in that same frame, so no red may be left.
    second->willRender.Add([=] {
        first->SetSharedMaterial(Tinted(Color::Green));
        DestroyImmediate(second);
    });
    const Picture picture = DrawnFrame();
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.5f), LooksLike(Color::Green));
    EXPECT_EQ(CountPixels(picture, Color::Red), 0);
}

TEST_F(CameraPassTest, FiltersRunInTheirOrderAndSeeTheDepth)
{
    // The doubled braces are escapes for the formatter; the single pair receives the colour
    // expression. One source serves both stages, told apart by VERTEX.
    const auto addFilter = [&](std::string_view color) {
        auto filter = camera->GetSceneObject().AddComponent<MaterialFilter>();
        filter->material = MakeShared<Material>(MakeShared<Shader>("Filter", fmt::format(R"(
            #include "Shaders/Include/Depth"
            uniform sampler2D _MainTex;
            void main()
            {{
            #ifdef VERTEX
                gl_Position = WorldToClip(WorldPosition());
            #else
                vec4 source = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
                fragColor = vec4({}, 1.0);
            #endif
            }})",
                                                                                         color)));
        return filter;
    };
    Place(MeshShape::Quad, Tinted(Color::Red), {0, 2, 5});
    // Red at z = 5 becomes (1, 5 / 10, 0), and the second filter swaps red and blue to give (0,
    // 0.5, 1). In the opposite order the result would be (0, 0.5, 0), so the colour proves the
    // order.
    addFilter("source.r, ScenePosition(gl_FragCoord.xy).z / 10.0, 0.0");
    const Ref<MaterialFilter> last = addFilter("source.bgr");

    EXPECT_THAT(Seen({0, 2, 5}), LooksLike({0, 0.5f, 1}));
    // Without the swap the first filter's output must come through unchanged.
    last->SetEnabled(false);
    EXPECT_THAT(Seen({0, 2, 5}), LooksLike({1, 0.5f, 0}));
}

TEST_F(CameraPassTest, ACaptureShowsOnlyItsLayersAndLeavesTheCameraAsItWas)
{
    Place(MeshShape::Quad, Tinted(Color::Red), {0, 3, 0});
    Place(MeshShape::Quad, Tinted(Color::Green))->GetSceneObject().SetLayer(3);

    // Goes through PNG and back, so the encoder and decoder are covered as well.
    const Picture picture = Picture::Decode(camera->Capture(32, 24, LayerMask::Only(0))->EncodePng()).value();
    EXPECT_EQ(picture.width, 32);
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.75f), LooksLike(Color::Red));
    EXPECT_EQ(CountPixels(picture, Color::Green), 0);
    // The green quad is on the layer that the capture left out. Seeing it now shows that the
    // capture's mask did not stay on the camera.
    EXPECT_THAT(Seen({}), LooksLike(Color::Green));
}

TEST_F(CameraPassTest, ARenderTextureCanBeBlurredOntoItself)
{
    // Centred at -10 and 20 wide, the quad ends at x = 0, the middle of the target. Column 33 of
    // 64 is therefore just on the dark side.
    Place(MeshShape::Quad, Tinted(Color::White), {-10, 0, 0}, Vector3(20));
    const auto target = MakeShared<RenderTexture>(64, 64);
    camera->targetTexture = target;
    camera->Render();
    EXPECT_EQ(Brightness(target->ToPicture().At(33, 32)), 0);

    const Shared<Material> blur = Tinted(Color::White, "Materials/Blur");
    blur->SetFloat("_Radius", 0.1f);
    // Source and destination are the same texture, so the result must not depend on pixels already
    // overwritten.
    Graphics::Blit(target, target, blur);
    // Next to the edge the blur mixes in somewhat less than half of the white; column 5 is too far
    // from the edge to darken.
    EXPECT_THAT(target->ToPicture().At(33, 32), LooksLike({0.35f, 0.35f, 0.35f}, 40));
    EXPECT_THAT(target->ToPicture().At(5, 32), LooksLike(Color::White));
}

TEST_F(CameraPassTest, PaintingCountsScreenPixelsWhateverTheSceneIsScaledTo)
{
    Quality::SetLevel(0);
    camera->painted.Add([](Painter& painter) {
        // The painter receives a pointer to a local mesh that ends with the callback, so nothing
        // may use it afterwards.
        const Mesh halves({.positions = {{0, 0, 0}, {160, 0, 0}, {160, 120, 0}, {0, 120, 0}},
                           .colors = std::vector(4, Color::Red),
                           .subMeshes = {{{0, 1, 2, 0, 2, 3}}}});
        // Starting at index 3 skips the triangle 0, 1, 2 and leaves the half with the corners (0,
        // 0), (160, 120) and (0, 120). The scissor then cuts away everything left of 40.
        painter.Draw({.mesh = &halves, .firstIndex = 3, .scissor = Rect{40, 0, 120, 120}});
    });
    const Picture picture = DrawnFrame();
    // (44, 100) lies in the drawn half and inside the scissor. (36, 100) is in that half but cut
    // off, and (140, 20) belongs to the skipped triangle.
    EXPECT_THAT(picture.At(44, 100), LooksLike(Color::Red));
    EXPECT_THAT(picture.At(36, 100), LooksLike(Color::Black));
    EXPECT_THAT(picture.At(140, 20), LooksLike(Color::Black));
}

TEST_F(CameraPassTest, QualityChangesEdgesAndTextures)
{
    const Ref<MeshRenderer> quad = Place(MeshShape::Quad, Tinted(Color::White), {}, Vector3(8));
    quad->GetTransform().SetEulerAngles({0, 0, 20});
    // Grey pixels can come only from softened edges, as the quad is white on black. The tilt makes
    // the edges cross many pixels.
    const auto greyPixels = [] { return CountPixels(DrawnFrame(), Color::Gray, 100); };
    EXPECT_EQ(greyPixels(), 0);
    for (const int level : {0, 5}) {
        Quality::SetLevel(level);
        EXPECT_GT(greyPixels(), 50) << "at level " << level;
    }

    const auto stripes = MakeShared<Texture>(Picture{2, 1, {{255, 255, 255}, {0, 0, 0}}});
    stripes->SetFilter(TextureFilter::Mipmapped);
    quad->SharedMaterial()->SetMainTexture(stripes);
    EXPECT_THAT(Seen({-3, -1, 0}), LooksLike(Color::White));
    // A texture two texels wide has just one smaller level, the average of black and white. A
    // limit of 3 asks for more than that and must stop at the smallest level.
    Quality::SetTextureLimit(3);
    EXPECT_THAT(Seen({-3, -1, 0}), LooksLike(Color::Gray));
}

TEST_F(CameraPassTest, AFaultyShaderOrMeshIsOneErrorAndTheRestIsDrawn)
{
    // The bad statement is on the third line, and the message must give the line as counted in
    // this file.
    WriteContent("Broken.glsl", "void main()\n{\n    nonsense;\n}\n");
    const Shared<Shader> broken = Assets::Load<Shader>("Broken");
    Place(MeshShape::Quad, MakeShared<Material>(broken), {3, 0, 0});
    Place(MeshShape::Quad, Tinted(Color::Red));
    DrawnFrame();
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    // More than one frame has been drawn, yet the error may appear just once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.glsl: 0:3")));
    EXPECT_FALSE(broken->IsSupported());

    // A quad has four corners, so index 99 points past them. This quad is nearer than the red one,
    // which therefore shows only if the faulty mesh is left out.
    Place(MeshShape::Quad, Tinted(Color::Green), {0, 0, -1})->GetMesh()->Edit().Indices().back() = 99;
    DrawnFrame();
    EXPECT_THAT(Seen({}), LooksLike(Color::Red));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("vertex 99")));
}

TEST_F(CameraPassTest, EveryShaderOfTheContentCompiles)
{
    const std::vector<Shared<Material>> materials = Assets::LoadAll<Material>("Materials");
    // An empty list would let the loop below pass without testing anything.
    ASSERT_THAT(materials, Not(testing::IsEmpty()));
    // Placing every material on a quad puts its shader to use in a frame, beyond merely loading
    // it.
    for (const Shared<Material>& material : materials)
        Place(MeshShape::Quad, material);
    DrawnFrame();
    for (const Shared<Shader>& shader : Assets::LoadAll<Shader>("Shaders"))
        EXPECT_TRUE(shader->IsSupported()) << shader->FileName();
}

} // namespace
} // namespace engine::test
