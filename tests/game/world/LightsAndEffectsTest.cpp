/*
 * Exercises small scene effects by setting a component's public fields, stepping the game a known
 * number of frames and reading back the light, material or transform it drives. The fixture makes
 * a lamp object and can hang the effect under test on it, keeping the light in a field so a test
 * can watch it. Effects that need no lamp get an object of their own, built from JSON or made
 * empty. The blend mode test stands apart: it runs no frames and checks one material after
 * successive setups.
 */
#include "game/world/LightsAndEffects.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

class LightsAndEffectsTest : public GameTest {
protected:
    // Makes a fresh lamp object, adds the effect beside its light and returns the effect. A later
    // call replaces the remembered lamp, so a test that makes two can watch just the second.
    template<class Kind>
    Ref<Kind> OnLamp()
    {
        lamp = engine::Scene::Create("Lamp")->AddComponent<engine::Light>();
        return lamp->GetSceneObject().AddComponent<Kind>();
    }

    Ref<engine::Light> OnLampOnly()
    {
        lamp = engine::Scene::Create("Lamp")->AddComponent<engine::Light>();
        return lamp;
    }

    Ref<engine::Light> lamp;
};

} // namespace

TEST_F(LightsAndEffectsTest, ASinePulseRunsRoundItsCircleBetweenBaseAndBasePlusFlicker)
{
    const Ref<BlinkingLight> fire = OnLamp<BlinkingLight>();
    fire->campfireMethod = BlinkingLight::campfireMethods::Range;
    fire->campfireRangeStyle = BlinkingLight::campfireRangeStyles::Sine;
    const float intensity = lamp->intensity;
    std::vector<float> phases;
    // The phase grows by 5 a frame, so index n holds 5 * (n + 1): index 71 is 360, index 72 wraps
    // to 0 and index 73 is 5 again. 75 frames therefore cover the whole circle and the wrap.
    for (int frame = 0; frame < 75; ++frame) {
        RunFrames();
        phases.push_back(fire->CampfireSineCycleRange);
        // The test sets no range values, so the bounds of 10 and 12 rest on the component's
        // defaults. The small slack allows for rounding in the sine.
        EXPECT_GE(lamp->range, 10 - 1e-4f);
        EXPECT_LE(lamp->range, 12 + 1e-4f);
    }
    EXPECT_EQ(phases[0], 5);
    EXPECT_EQ(phases[71], 360);
    EXPECT_EQ(phases[72], 0) << "365 is past the circle";
    EXPECT_EQ(phases[73], 5);
    EXPECT_EQ(lamp->intensity, intensity) << "the method is the range alone";

    fire->campfireMethod = BlinkingLight::campfireMethods::Both;
    fire->CampfireIntensityBaseValue = 3;
    // The last recorded phase is 10, near the steep part of a sine, so a single further step moves
    // the range enough to be seen.
    const float range = lamp->range;
    RunFrames();
    EXPECT_GE(lamp->intensity, 3);
    EXPECT_LE(lamp->intensity, 3.1f);
    EXPECT_NE(lamp->range, range) << "both move in the same frame";
}

TEST_F(LightsAndEffectsTest, ATubeDimsItsGlowAndItsLightTogether)
{
    const Ref<SceneObject> tube = Build(
        R"({"components": {"MeshRenderer": {"shape": "Cube", "material": "Materials/Flat"}, "AudioSource": {}}})");
    const Ref<FluorescentFlicker> flicker = tube->AddComponent<FluorescentFlicker>();
    const Ref<engine::AudioSource> buzz = tube->GetComponent<engine::AudioSource>();
    // Looks the material up again at every call, so it reads whichever material the renderer holds
    // at that moment.
    const auto glow = [&] {
        return tube->GetComponent<engine::Renderer>()->GetMaterial()->GetColor(FluorescentFlicker::EmissionProperty);
    };
    // A threshold of 2 is never passed by a draw from 0 to 1; one of -1 always is.
    flicker->Percent = 2;
    RunFrames();
    EXPECT_EQ(glow(), Color(0.5f, 0.5f, 0.5f, 1));
    flicker->Percent = -1;
    RunFrames();
    EXPECT_EQ(glow(), Color(0.4f, 0.4f, 0.4f, 1)) << "without a light only the glow changes";
    EXPECT_FALSE(buzz->IsPlaying()) << "and without a clip nothing sounds";

    // Percent is still -1 here, so the next frame dims again, this time with a clip to play and a
    // light to halve.
    flicker->_audioClip = engine::Assets::Load<engine::AudioClip>("Sounds/UI/Tick");
    flicker->_light = OnLampOnly();
    RunFrames();
    EXPECT_TRUE(buzz->IsPlaying());
    EXPECT_EQ(lamp->intensity, 0.5f);
    flicker->Percent = 2;
    RunFrames();
    EXPECT_EQ(lamp->intensity, 1);
}

TEST_F(LightsAndEffectsTest, FlickerAndMotionLeaveTheRulesDiceAlone)
{
    // A lamp more or less in a level must not change how its fights go.
    OnLamp<BlinkingLight>();
    const Ref<SceneObject> tube = Build(R"({"components": {"MeshRenderer": {"shape": "Cube"}}})");
    tube->AddComponent<FluorescentFlicker>();
    tube->AddComponent<BobberAnim>();
    // Read after the components are added and compared for equality, so a single draw from the
    // shared generator in the ten frames fails the test.
    const engine::Random::State before = engine::Random::GetState();
    RunFrames(10);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST_F(LightsAndEffectsTest, AFlashFlickersForItsTimeAndThenGoesOut)
{
    const Ref<LightingFlicker> flash = OnLamp<LightingFlicker>();
    // Stops just short of one second, while the flash must still be alive; the two frames that
    // follow carry it past its end.
    RunSeconds(0.98f);
    EXPECT_TRUE(lamp->Enabled());
    // Exact comparison works because 0.5 and 1 have exact float values and the flicker jumps
    // between them without blending.
    EXPECT_TRUE(lamp->intensity == 0.5f || lamp->intensity == 1);
    RunFrames(2);
    EXPECT_FALSE(lamp->Enabled());
    EXPECT_FALSE(flash->Enabled());

    const Ref<SceneObject> shell = engine::Scene::Create("Shell");
    shell->AddComponent<AutoDestroy>()->_waitTime = 0.5f;
    // 0.4 seconds is before the limit of 0.5, and the further 0.2 brings the total to 0.6, past
    // it.
    RunSeconds(0.4f);
    EXPECT_TRUE(shell);
    RunSeconds(0.2f);
    EXPECT_FALSE(shell) << "gone half a second after it started";
}

TEST_F(LightsAndEffectsTest, ABobberOnlyDipsBelowWhereItWasPut)
{
    const Ref<SceneObject> buoy = engine::Scene::Create("Float");
    // A start away from the origin, with a different number on each axis, shows that the motion is
    // relative to where the object was put.
    buoy->GetTransform().SetLocalPosition(Vector3(2, 5, 1));
    const Ref<BobberAnim> bobber = buoy->AddComponent<BobberAnim>();
    // A negative amplitude must still give a dip and not a rise.
    bobber->_amplitudeY = -0.5f;
    bobber->_omegaY = 7;
    float lowest = 5;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        const Vector3 at = buoy->GetTransform().LocalPosition();
        EXPECT_LE(at.y, 5);
        EXPECT_NEAR(at.z, 1, 1e-5f);
        EXPECT_LE(std::abs(at.x - 2), 1 + 1e-5f);
        lowest = std::min(lowest, at.y);
    }
    // The amplitude of 0.5 allows a dip to 4.5, so going under 4.6 proves that most of it is used
    // and that the object did not simply stay still.
    EXPECT_LT(lowest, 4.6f);
}

TEST_F(LightsAndEffectsTest, AnOffsetPivotTakesTheChildrenWithoutMovingThem)
{
    // The arm is turned and has one child along each axis, so a mistake in the offset or the
    // rotation shows in at least one of them.
    const Ref<SceneObject> arm = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "children": [
        {"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [0, 1, 0]}, {"name": "C", "position": [0, 0, 1]}]})");
    // World positions, taken before the component exists, because the children's local ones change
    // once they hang under the pivot.
    std::vector<Vector3> before;
    for (const Ref<SceneObject>& child : arm->Children())
        before.push_back(child->GetTransform().Position());
    arm->AddComponent<AnimationOffset>()->_translate = Vector3(0, 0, 2);
    // More than one frame, so that a pivot made anew each frame would show up as a wrong child
    // count or a deeper tree.
    RunFrames(3);

    ASSERT_EQ(arm->ChildCount(), 1) << "one pivot, made once";
    const SceneObject& pivot = arm->Child(0);
    EXPECT_NEAR(glm::distance(pivot.GetTransform().LocalPosition(), Vector3(0, 0, 2)), 0, 1e-5f);
    ASSERT_EQ(pivot.ChildCount(), 3);
    for (int index = 0; index < 3; ++index) {
        const Vector3 at = pivot.Child(index).GetTransform().Position();
        EXPECT_NEAR(glm::distance(at, before[static_cast<std::size_t>(index)]), 0, 1e-4f) << index;
    }

    const Ref<SceneObject> big = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "children": [{"name": "D"}]})");
    big->AddComponent<AnimationOffset>()->_translate = Vector3(0, 0, 2);
    RunFrames(3);
    // Turning (0, 0, 2) by 90 degrees about y gives (2, 0, 0). The scale of 2 must not double it
    // to 4.
    const Vector3 moved = big->Child(0).GetTransform().Position() - Vector3(1, 2, 3);
    EXPECT_NEAR(glm::distance(moved, Vector3(2, 0, 0)), 0, 1e-4f) << "the offset is in world units, turned as the arm";
}

TEST_F(LightsAndEffectsTest, BlendModesSetUpAMaterial)
{
    // What a material must hold after one mode is set. A null keyword means that none of the three
    // is on, and a queue of -1 stands for the queue of an untouched material.
    struct Case { // NOLINT(clang-analyzer-optin.performance.Padding): in the order that the table reads
        BlendMode mode;
        std::string renderType;
        int src;
        int dst;
        int zWrite;
        const char* keyword;
        int queue;
    };
    const Case cases[] = {
        {BlendMode::Cutout, "TransparentCutout", 1, 0, 1, "_ALPHATEST_ON", 2450},
        {BlendMode::Fade, "Transparent", 5, 10, 0, "_ALPHABLEND_ON", 3000},
        {BlendMode::Transparent, "Transparent", 1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000},
        {BlendMode::Opaque, "", 1, 0, 1, nullptr, -1},
    };
    // One material goes through all the cases in turn, so each setup must also undo the tag,
    // keyword and queue left by the one before. Opaque comes last to show that everything is
    // cleared.
    engine::Material material;
    for (const Case& c : cases) {
        StandartShaderUtils::SetupMaterialWithBlendMode(material, c.mode);
        EXPECT_EQ(material.GetTag("RenderType"), c.renderType);
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.src);
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dst);
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite);
        // All three keywords are looked at for each mode. The null test comes first because
        // comparing a string_view with a null pointer is undefined.
        for (const char* keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
            EXPECT_EQ(material.IsKeywordEnabled(keyword), c.keyword && std::string_view(keyword) == c.keyword)
                << keyword;
        EXPECT_EQ(material.GetRenderQueue(), c.queue < 0 ? engine::Material().GetRenderQueue() : c.queue)
            << "Opaque gives the queue back to the shader";
    }
    // Opaque was set last, so the tag is already empty and has to stay that way.
    StandartShaderUtils::SetupMaterialWithBlendMode(material, static_cast<BlendMode>(7));
    EXPECT_EQ(material.GetTag("RenderType"), "") << "another mode changes nothing";
}

} // namespace Zelk::test
