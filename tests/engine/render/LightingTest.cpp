/*
 * Checks sun, shadows, lamps, fog, sky and cloud shadows by the brightness or colour of spots on a
 * grey ground. The fixture sets up the ground, a slanting sun and a camera that looks down at the
 * origin, and the tests change one of these at a time. Many of them measure a reference first and
 * compare later frames with it, so the measurement must come before the change.
 */
#include "Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/ViewLights.h"

namespace engine::test {
namespace {

/// Grey ground under a sun in the west, seen from above.
class LightingTest : public Stage {
protected:
    LightingTest()
    {
        camera->GetTransform().SetPosition({0, 17, -10});
        camera->GetTransform().LookAt({});
        sun->type = LightType::Directional;
        sun->shadows = LightShadows::Soft;
        // Pitched down by 45 degrees and heading towards positive x, the light throws a shadow as
        // far sideways as its caster is high.
        sun->GetTransform().SetEulerAngles({45, 90, 0});
    }

    int BrightnessAt(Vector3 place) const { return Brightness(Seen(place)); }
    bool IsShaded(Vector3 place) const { return BrightnessAt(place) < 100; }

    // Members are initialised in the order of their declaration, and the ground's initialiser uses
    // this material, so it has to come first.
    const Shared<Material> grey = Tinted(Color::Gray, "Materials/Flat");
    const Ref<MeshRenderer> ground = Place(MeshShape::Plane, grey, {}, Vector3(200));
    const Ref<Light> sun = Scene::Create("Sun")->AddComponent<Light>();
    RenderSettings& settings = RenderSettings::Current();
};

TEST_F(LightingTest, AShadowFallsAwayFromTheSunAtEveryLevelThatHasShadows)
{
    // At a height of 5 the cube shades (5, 0, 0), while (-5, 0, 0), on the side of the sun, must
    // stay lit.
    Place(MeshShape::Cube, grey, {0, 5, 0});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (int level = 0; level < Quality::LevelCount; ++level) {
            Quality::SetLevel(level);
            Quality::SetTier(level / 2);
            // Levels 0 and 1 have no shadows; from 2 upwards they must appear in both projections.
            EXPECT_EQ(IsShaded({5, 0, 0}), level >= 2) << "at level " << level;
            EXPECT_FALSE(IsShaded({-5, 0, 0})) << "at level " << level;
        }
    }
}

TEST_F(LightingTest, BareGroundDoesNotShadeItselfUnderALowSun)
{
    // At 12 degrees the light grazes the ground, where small depth errors show most easily as
    // false shadows.
    sun->GetTransform().SetEulerAngles({12, 70, 0});
    const Picture withShadows = DrawnFrame();
    Quality::Settings().shadows = ShadowQuality::Disable;
    // The reference colour is taken with shadows disabled. Every pixel of the earlier picture must
    // match it within 2, so a single speck of false shade fails the test.
    EXPECT_EQ(CountPixels(withShadows, Seen({}).ToColor(), 2), std::ssize(withShadows.pixels));
}

TEST_F(LightingTest, CastersMayBeHiddenOrOutOfViewAndShadowsCanBeSwitchedOff)
{
    // The cube hangs 40 high and 40 to the side, above the camera and out of its view, but its
    // shadow falls on the origin. Casters must not be dropped together with what the camera cannot
    // see.
    const Ref<MeshRenderer> cube = Place(MeshShape::Cube, Tinted(Color::Red), {-40, 40, 0});
    EXPECT_TRUE(IsShaded({}));

    cube->GetTransform().SetPosition({-4, 4, 0});
    cube->SetShadowCasting(ShadowCastingMode::ShadowsOnly);
    EXPECT_TRUE(IsShaded({}));
    EXPECT_EQ(CountPixels(DrawnFrame(), Color::Red), 0);

    ground->SetReceivesShadows(false);
    EXPECT_FALSE(IsShaded({}));
    // Switched back on before the caster is tested, or the last check would pass whatever the cube
    // did.
    ground->SetReceivesShadows(true);
    cube->SetShadowCasting(ShadowCastingMode::Off);
    EXPECT_FALSE(IsShaded({}));
}

TEST_F(LightingTest, LampsReachAsFarAsTheirRangeAndCone)
{
    sun->SetEnabled(false);
    // What remains without the sun, used as the base for all the lamp checks.
    const int dark = BrightnessAt({});
    const Ref<Light> lamp = Scene::Create("Lamp")->AddComponent<Light>();
    // The lamp hangs 3 above the origin and points straight down. (3, 0, 0) is about 4.2 away and
    // within the range of 8; (9, 0, 0) is about 9.5 away and beyond it.
    lamp->GetTransform().SetLocalPlacement({0, 3, 0}, FromEuler(90, 0, 0), Vector3(1));
    lamp->range = 8;
    EXPECT_GT(BrightnessAt({3, 0, 0}), dark + 30);
    EXPECT_NEAR(BrightnessAt({9, 0, 0}), dark, 2);

    // As a spot it still lights the origin below it, but (3, 0, 0) is 45 degrees off its axis and
    // outside the cone.
    lamp->type = LightType::Spot;
    EXPECT_GT(BrightnessAt({}), dark + 30);
    EXPECT_NEAR(BrightnessAt({3, 0, 0}), dark, 2);

    lamp->type = LightType::Point;
    lamp->renderMode = LightRenderMode::ForceVertex;
    EXPECT_NEAR(BrightnessAt({}), dark, 2) << "the ground's corners are out of reach";
    // A vertex lamp is worked out at the corners and interpolated between them. Shrinking the
    // ground brings the corners within range, so the middle brightens too.
    ground->GetTransform().SetLocalScale(Vector3(4));
    EXPECT_GT(BrightnessAt({}), dark + 30);
}

TEST_F(LightingTest, EveryLampThatReachesAVertexCounts)
{
    sun->SetEnabled(false);
    ground->GetTransform().SetLocalScale(Vector3(4));
    int before = BrightnessAt({});
    // The lamps stay in place and add up, and each round compares with the one before. The low
    // intensity leaves room for the last lamp to make a visible difference.
    for (int count = 1; count <= gl::ViewLights::MaxVertexLamps; ++count) {
        const Ref<Light> lamp = Scene::Create("Lamp")->AddComponent<Light>();
        lamp->GetTransform().SetPosition({0, 3, 0});
        lamp->range = 8;
        lamp->intensity = 0.1f;
        lamp->renderMode = LightRenderMode::ForceVertex;
        const int now = BrightnessAt({});
        EXPECT_GT(now, before + 3) << "with " << count << " lamps";
        before = now;
    }
}

TEST_F(LightingTest, FogThickensWithDistance)
{
    const Color clear = Seen({}).ToColor();
    settings.fog = true;
    settings.fogColor = Color::Red;
    settings.fogStartDistance = 17;
    settings.fogEndDistance = 23;

    EXPECT_THAT(Seen({0, 0, -7}), LooksLike(clear));
    // The camera is 17 up and 10 back, so this point is about 20 away, halfway between 17 and 23,
    // and half the colour is fog. The nearer point is still clear and the farther one is past the
    // end.
    EXPECT_THAT(Seen({0, 0, 0.6f}), LooksLike(Lerp(clear, Color::Red, 0.5f), 12));
    EXPECT_THAT(Seen({0, 0, 10}), LooksLike(Color::Red));
}

TEST_F(LightingTest, TheSkyShowsBehindThingsAndColoursTheShadeAndReflections)
{
    sun->SetEnabled(false);
    // Works on a copy, so the tint does not change the loaded material.
    settings.skybox = Assets::Load<Material>("Materials/Sky")->Copy();
    settings.skybox->SetColor("_SkyTint", Color::Green);
    const Color32 plain = Seen({});

    settings.ambientMode = AmbientMode::Skybox;
    // Called once the sky and the mode are set, since the ambient light is now derived from them.
    // The plain colour was measured with the sky already in place, so the gain in green is due to
    // the ambient light.
    settings.UpdateEnvironment();
    EXPECT_GT(Seen({}).g, plain.g + 4);

    grey->SetFloat("_Glossiness", 1);
    // Measured after the gloss is raised, so that the next gain comes from the probe and not from
    // the material.
    const Color32 before = Seen({});
    Quality::Settings().realtimeReflectionProbes = true;
    Scene::Create("Probe")->AddComponent<ReflectionProbe>()->RenderProbe();
    EXPECT_GT(Seen({}).g, before.g + 4);

    camera->GetTransform().LookAt({0, 100, 0});
    EXPECT_THAT(Seen({0, 100, 0}), LooksLike(Color::Green, 20));
}

TEST_F(LightingTest, CloudsDarkenPatchesOfTheGround)
{
    // The single ground gives way to 17 by 17 tiles, set 4 apart from -32 to 32 along both axes.
    ground->SetEnabled(false);
    for (int x = -8; x <= 8; ++x) {
        for (int z = -8; z <= 8; ++z)
            Place(MeshShape::Plane, grey, Vector3(x, 0, z) * 4.0f, Vector3(4));
    }
    const Color sunny = Seen({}).ToColor();
    const int clearArea = CountPixels(DrawnFrame(), sunny);

    settings.cloudShadows.visible = true;
    // Between a quarter and nine tenths of the sunny area must keep its colour: the clouds have to
    // darken some of the ground, but not nearly all of it.
    EXPECT_THAT(CountPixels(DrawnFrame(), sunny),
                testing::AllOf(testing::Gt(clearArea / 4), testing::Lt(clearArea * 0.9)));
}

} // namespace
} // namespace engine::test
