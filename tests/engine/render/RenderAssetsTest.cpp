/*
 * Checks how picture, shader and material files turn into assets, how a renderer's own material is
 * split from the shared one, and how a camera converts between screen and world. The asset tests
 * put files in place with WriteContent, load them through Assets::Load by a name without an
 * extension, and read failures back with TakeErrors. The camera test needs no file and draws
 * nothing.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/DrawingTest.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RenderAssetsTest = EngineTest;

TEST_F(RenderAssetsTest, APictureLoadsAsATextureAndAsASpriteWithItsBorder)
{
    const Picture picture{1, 3, {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 0, 0}}};
    WriteContent("Panel.png", picture.EncodePng());
    WriteContent("Panel.sprite.json", R"({"border": [0, 1, 0, 2]})");

    // One name serves two files: the type asked for picks the asset, and the sprite must hold the
    // very texture object that a direct load answers.
    const Shared<Sprite> sprite = Assets::Load<Sprite>("Panel");
    EXPECT_EQ(sprite->texture.Get(), Assets::Load<Texture>("Panel").Get());
    EXPECT_EQ(sprite->Size(), Vector2(1, 3));
    EXPECT_EQ(sprite->border, Vector4(0, 1, 0, 2));
    // The third pixel went in as transparent black and comes back with its neighbour's green, its
    // alpha still 0, so filtering across that edge blends in no black.
    EXPECT_THAT(sprite->texture->ToPicture().pixels,
                ElementsAre(picture.pixels[0], picture.pixels[1], Color32{0, 255, 0, 0}));
}

TEST_F(RenderAssetsTest, ADamagedFileIsOneErrorThatNamesIt)
{
    const std::string png = Picture::Filled(8, 8, {}).EncodePng();
    // This include names itself, so Circle.glsl leads into a circle that the load has to break
    // off.
    WriteContent("Loop.glslinc", "#include \"Loop\"\n");
    const std::pair<std::string, std::string> files[] = {
        {"Cut.png", png.substr(0, png.size() / 2)},
        {"Words.png", "not a picture"},
        {"Lost.glsl", "#include \"Nowhere\"\n"},
        {"Circle.glsl", "#include \"Loop\"\n"},
        {"Heading.glsl", R"(/* {"state": {"cull": "Sideways"}} */)"},
        {"Bare.material.json", "{}"},
        {"Value.material.json", R"({"like": "Materials/Flat", "values": {"_Color": "NoSuchColour"}})"},
    };
    for (const auto& [name, bytes] : files) {
        WriteContent(name, bytes);
        // Both attempts must fail, yet the check below allows one error for the two, so a known
        // failure is not reported again. The name is cut at its first dot: "Bare.material.json"
        // loads as "Bare".
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_FALSE(Assets::Load<Asset>(name.substr(0, name.find('.')))) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(RenderAssetsTest, ARenderersOwnMaterialChangesNoOtherAndIsCopiedOnce)
{
    const Ref<MeshRenderer> first =
        Build(R"({"components": {"MeshRenderer": {"shape": "Cube", "material": "Materials/Cutout"}}})")
            ->GetComponent<MeshRenderer>();
    const Shared<Material> own = first->GetMaterial();
    own->SetMainColor(Color::Red);
    // The copied renderer must get a material of its own too, or this green would show up in the
    // first one's red below.
    Instantiate(*first)->GetMaterial()->SetMainColor(Color::Green);

    EXPECT_EQ(first->Materials().front().Get(), own.Get());
    EXPECT_EQ(own->MainColor(), Color::Red);
    EXPECT_EQ(Assets::Load<Material>("Materials/Cutout")->MainColor(), Color::White);
    EXPECT_EQ(own->GetShader()->Name(), "Standard");
    EXPECT_EQ(own->GetRenderQueue(), RenderQueue::AlphaTest);
    EXPECT_EQ(own->State().cull, CullMode::Off);
    EXPECT_TRUE(own->IsKeywordEnabled("_ALPHATEST_ON"));
}

TEST_F(RenderAssetsTest, ScreenPointsAndRaysLeadBackToTheWorldWithoutADevice)
{
    const Ref<Camera> camera = Scene::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetLocalPlacement({3, 20, -8}, FromEuler(60, 25, 0), Vector3(2));
    const Vector3 place(5, 1, 4);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 point = camera->WorldToScreenPoint(place);
        const Ray ray = camera->ScreenPointToRay(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(point), place), 0.001f);
        // Going along the ray by the plain distance reaches the place only if the direction has
        // length one, which the camera's scale of 2 must not spoil.
        EXPECT_LT(Distance(ray.GetPoint(Distance(ray.origin, place)), place), 0.001f);
        EXPECT_TRUE(camera->GetFrustum().Contains(place));
        // This place is above and behind the camera, which looks down, so its depth is negative.
        EXPECT_LT(camera->WorldToScreenPoint({3, 40, -20}).z, 0);
    }
    EXPECT_FALSE(camera->Capture(8, 8, LayerMask::All()));
}

} // namespace
} // namespace engine::test
