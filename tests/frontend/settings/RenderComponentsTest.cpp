/*
 * Builds small scene objects from JSON and runs frames to check render components that act over
 * time or on start: blurs that switch off after use, a terrain switcher, and checks that remove
 * objects or shadows by quality level or hardware support. The number of frames run is part of
 * what the tests state, since several effects are expected one or two frames after the object
 * appears.
 */
#include "frontend/settings/BlurImageEffectEx.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "frontend/Launch.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using engine::Quality;

class RenderComponentsTest : public engine::test::EngineTest {
protected:
    RenderComponentsTest()
    {
        RegisterGameClasses();
        // The game is reset before and after each test, because the quality level and other game
        // state are shared and would otherwise carry over.
        ResetGame();
    }
    ~RenderComponentsTest() override { ResetGame(); }
};

TEST_F(RenderComponentsTest, ABlurGrabsOneFrameAndCallsEveryoneWhoAskedInItOnce)
{
    const Ref<Render::BlurImageEffectEx> blur =
        Build(R"({"components": {"BlurImageEffectEx": {"_material": "Materials/Blur", "enabled": false}}})")
            ->GetComponent<Render::BlurImageEffectEx>();
    int first = 0;
    int second = 0;
    blur->UpdateBlur(Action<>([&] { ++first; }));
    blur->UpdateBlur(Action<>([&] { ++second; }));
    // A request without a callback is accepted beside the others. Nothing has been called yet, as
    // no frame has run since the requests.
    blur->UpdateBlur(nullptr);
    EXPECT_TRUE(blur->Enabled());
    EXPECT_EQ(first + second, 0);

    RunFrames(3);
    EXPECT_FALSE(blur->Enabled());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // The second grab has no callback of its own; first staying at 1 shows that the earlier
    // callbacks were dropped once called.
    blur->UpdateBlur(nullptr);
    RunFrames(1);
    EXPECT_FALSE(blur->Enabled());
    EXPECT_EQ(first, 1);
}

TEST_F(RenderComponentsTest, AnOfflineBlurSwitchesItsCameraOnWhenAskedAndOffOnceItHasBlurred)
{
    const Ref<engine::SceneObject> object = Build(
        R"({"components": {"Camera": {"enabled": false}, "OfflineBlur": {"_blurCamera": ".", "_activate": true}}})");
    const Ref<engine::Camera> camera = object->GetComponent<engine::Camera>();
    RunFrames(1);
    EXPECT_TRUE(camera->Enabled());

    const Ref<Render::OfflineBlur> blur = object->GetComponent<Render::OfflineBlur>();
    // The routine is started by hand: the camera is still on after its first frame and off after
    // the second.
    blur->StartRoutine(blur->DelayedActivation());
    RunFrames(1);
    EXPECT_TRUE(camera->Enabled());
    RunFrames(1);
    EXPECT_FALSE(camera->Enabled());
}

TEST_F(RenderComponentsTest, ATerrainSwitcherCoarsensItsTerrainAFrameAfterItAppears)
{
    WriteContent("Flat.asset.json", R"({"class": "TerrainData", "size": [32, 32]})");
    const Ref<engine::SceneObject> ground = Build(R"({"components": {"Terrain": {"data": "Flat", "drawInstanced": true},
                                 "TerrainLODSwitcher": {"_lodLevel": 2, "_heightmapPixelError": 40}}})");
    const Ref<engine::Terrain> terrain = ground->GetComponent<engine::Terrain>();
    // Still 0 here, because the switcher acts only once frames run.
    EXPECT_EQ(terrain->heightmapMaximumLOD, 0);
    RunFrames(2);
    EXPECT_EQ(terrain->heightmapMaximumLOD, 2);
    EXPECT_EQ(terrain->heightmapPixelError, 40);
    EXPECT_FALSE(terrain->drawInstanced);
    EXPECT_EQ(terrain->ShadowCasting(), engine::ShadowCastingMode::Off);

    // A switcher without a terrain beside it must get through its frames too; there is no value to
    // compare.
    Build(R"({"components": {"TerrainLODSwitcher": {}}})");
    RunFrames(2);
}

TEST_F(RenderComponentsTest, ObjectsForHigherLevelsAndMissingSupportGoWhenTheyStart)
{
    // Level 3 is the limit for the checks below: an object asking for "Good" stays, one asking for
    // "Beautiful" goes.
    Quality::SetLevel(3);
    // Runs one frame before returning, so the component has started and the caller sees its
    // verdict. The doubled braces are literal ones for fmt.
    const auto built = [this](std::string_view components) {
        Ref<engine::SceneObject> object = Build(fmt::format(R"({{"components": {{{}}}}})", components));
        RunFrames(1);
        return object;
    };
    EXPECT_TRUE(built(R"("QualityCheck": {"qualityLevel": "Good"})")->ActiveSelf());
    EXPECT_FALSE(built(R"("QualityCheck": {"qualityLevel": "Beautiful"})")->ActiveSelf());
    EXPECT_FALSE(built(R"("QualityCheck": {})")->ActiveSelf());
    // With "whether" false the object stays when support is missing; by default it goes, as the
    // next line shows.
    EXPECT_TRUE(built(R"("NvidiaHBAOPlusSupport": {"whether": false})")->ActiveSelf());
    EXPECT_FALSE(built(R"("NvidiaHBAOPlusSupport": {})")->ActiveSelf());
    EXPECT_FALSE(built(R"("NvidiaHighlightSupport": {})")->ActiveSelf());

    // The light's object is kept and only its shadows change: "Simple" lies below level 3 and
    // leaves them soft, "Fantastic" lies above and turns them off.
    const auto shadowsAt = [&](std::string_view level) {
        return built(fmt::format(R"("Light": {{"shadows": "Soft"}}, "QualityLightShadow": {{"qualityLevel": "{}"}})",
                                 level))
            ->GetComponent<engine::Light>()
            ->shadows;
    };
    EXPECT_EQ(shadowsAt("Simple"), engine::LightShadows::Soft);
    EXPECT_EQ(shadowsAt("Fantastic"), engine::LightShadows::None);
}

} // namespace
} // namespace Zelk
