/*
 * Drives the combat effects one at a time in small scenes: the hit template chosen for a wound, a
 * rising blob, a fading pool and a quad placed before a camera. Each test builds its own objects
 * and sets public fields by hand, then either calls the component directly or lets RunFrames and
 * RunSeconds advance it. Where time matters, the expected values are computed from FrameSeconds,
 * so the number of frames run is part of each expectation.
 */
#include "combat/effects/Blood.h"
#include "combat/effects/ScreenEffects.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Projector.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

#include <cmath>

namespace Zelk::test {

namespace {

using Blood_ = CreatureProto::BloodType;

class EffectsTest : public GameTest {};

TEST_F(EffectsTest, AWoundShowsTheHitOfItsSizeAndBlood)
{
    const Ref<Blood> blood = engine::Scene::Create("Blood")->AddComponent<Blood>();
    // Keyed by address, so a returned hit is recognised by identity. The lists on the component
    // keep the templates alive while they are looked up.
    std::map<const engine::Template*, std::string> names;
    auto one = [&](const char* name) {
        const auto hit = MakeShared<engine::Template>(name);
        names[hit.Get()] = name;
        return std::vector{hit};
    };
    blood->HitSmall = one("small");
    blood->HitMedium = one("medium");
    blood->HitLarge = one("large");
    blood->HitSmallGreen = one("small green");
    blood->HitMediumGreen = one("medium green");
    blood->HitLargeGreen = one("large green");

    struct Case {
        int damage;
        bool crit;
        Blood_ type;
        const char* shown;
    };
    // The rows sit at the edges of each size: 9 is small, 10 and 19 are medium, 20 is large. A
    // critical hit of 3 is large at once. The sign counts too: -9 is small, but -10 is large. A
    // blood type outside the enum gives null.
    const Case cases[] = {
        {3, true, Blood_::Red, "large"},         {3, false, Blood_::Red, "small"},
        {-9, false, Blood_::Red, "small"},       {9, false, Blood_::Green, "small green"},
        {10, false, Blood_::Red, "medium"},      {19, false, Blood_::Green, "medium green"},
        {20, false, Blood_::Red, "large"},       {-10, false, Blood_::Red, "large"},
        {5, true, Blood_::Green, "large green"}, {5, false, static_cast<Blood_>(7), nullptr},
    };
    for (const Case& c : cases) {
        const Shared<engine::Template> hit = blood->GetHitByDamage(c.damage, c.crit, c.type);
        // The left side is a std::string, so the names are compared by content, not by pointer.
        EXPECT_EQ(hit ? names[hit.Get()] : "none", c.shown ? c.shown : "none") << c.damage << (c.crit ? " crit" : "");
    }
    blood->HitSmall.clear();
    // An empty list gives null; no other size or colour stands in for it.
    EXPECT_EQ(blood->GetHitByDamage(1, false, Blood_::Red), nullptr);
}

TEST_F(EffectsTest, ABlobRisesEachFrameAndStopsAtItsHeight)
{
    const Ref<BloodBloob> blob = engine::Scene::Create("Blob")->AddComponent<BloodBloob>();
    RunFrames(1);
    const float afterOne = blob->GetTransform().LocalPosition().y;
    EXPECT_NEAR(afterOne, FrameSeconds + blob->step, 1e-5f);
    RunFrames(20);
    // Exact equality holds because the last step lands on the height itself and does not overshoot
    // it.
    EXPECT_EQ(blob->GetTransform().LocalPosition().y, blob->value);

    // Starting above the height, at y = 3, one frame brings the blob down to 1, while x and z keep
    // their values.
    blob->GetTransform().SetLocalPosition({1, 3, 2});
    RunFrames(1);
    EXPECT_EQ(blob->GetTransform().LocalPosition(), (Vector3{1, 1, 2}));
}

TEST_F(EffectsTest, ABloodPoolFadesInFromNothingOverTwoSecondsAndThenStays)
{
    const Ref<SceneObject> pool = engine::Scene::Create("Pool");
    const Ref<engine::Projector> projector = pool->AddComponent<engine::Projector>();
    const auto shared = MakeShared<engine::Material>();
    shared->SetColor("_MaskColor", Color{0.5f, 0.1f, 0.1f, 0.8f});
    projector->SetSharedMaterial(shared);
    const Ref<BloodBloobFadeOut> fade = pool->AddComponent<BloodBloobFadeOut>();
    RunFrames(1);
    // The alpha starts from zero, not from the material's 0.8, and grows by half a unit a second,
    // so it is full after two seconds.
    EXPECT_NEAR(projector->GetMaterial()->GetColor("_MaskColor").a, FrameSeconds * 0.5f, 1e-5f);
    EXPECT_EQ(shared->GetColor("_MaskColor").a, 0.8f) << "the pool's own copy fades, not the shared material";
    // A little more than two seconds, so that rounding in the summed frame times cannot leave the
    // fade unfinished.
    RunSeconds(2.1f);
    EXPECT_FALSE(fade);
    EXPECT_EQ(projector->GetMaterial()->GetColor("_MaskColor"), (Color{0.5f, 0.1f, 0.1f, 1}));
}

TEST_F(EffectsTest, TheScreenQuadFillsTheViewJustBeforeTheFarPlane)
{
    const Ref<SceneObject> eye = engine::Scene::Create("Eye");
    const Ref<engine::Camera> camera = eye->AddComponent<engine::Camera>();
    camera->farClipPlane = 100;
    camera->fieldOfView = 60;
    // The 200 by 100 target gives the camera an aspect of 2, which makes the quad twice as wide as
    // it is high.
    camera->targetTexture = MakeShared<engine::RenderTexture>(200, 100);
    const Ref<SceneObject> quad = engine::Scene::Create("Scan");
    const Ref<engine::MeshRenderer> renderer = quad->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(MakeShared<engine::Material>());
    const Ref<ScanEffect> scan = quad->AddComponent<ScanEffect>();
    scan->Radius = 7;
    scan->Position = {1, 2, 3};
    scan->PlaceQuad(*camera);

    // The quad sits 0.1 before the far plane at 100. Its height there is 2 * 99.9 * tan(30
    // degrees), about 115.4, and its width is double that, about 230.7.
    EXPECT_NEAR(quad->GetTransform().Position().z, 99.9f, 1e-3f);
    const Vector3 scale = quad->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 230.7f, 0.05f);
    EXPECT_NEAR(scale.y, 115.4f, 0.05f);
    EXPECT_EQ(scale.z, 0);
    EXPECT_EQ(renderer->SharedMaterial()->GetFloat("_Radius"), 7);
    EXPECT_EQ(renderer->SharedMaterial()->GetVector("_Center"), (engine::Vector4{1, 2, 3, 0}));

    RunFrames(1);
    EXPECT_FALSE(renderer->Enabled()) << "hidden until asked for";
    scan->SetVisible(true);
    RunFrames(1);
    EXPECT_TRUE(renderer->Enabled());
}

} // namespace

} // namespace Zelk::test
