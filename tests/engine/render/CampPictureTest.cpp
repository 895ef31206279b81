/*
 * Draws a whole camp of animated people at 1280 by 720 and checks the cost and the broad look of
 * the result. Camp supplies the scene, and the tests alter its people, camera, light and settings
 * before drawing. The named pictures are accompanied by loose checks on counts, bounds and
 * colours, as a scene this rich has no exact expected pixels.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Camp.h"
#include "support/DrawingTest.h"

namespace engine::test {
namespace {

class CampPictureTest : public DrawingTest {
protected:
    CampPictureTest() : DrawingTest(1280, 720) {}

    Ref<Renderer> Body(int person) const { return camp.people[person]->GetComponentInChildren<SkinnedMeshRenderer>(); }

    Camp camp;
};

TEST_F(CampPictureTest, PeopleWalkShootAndFallWithinTheBudgetOfAView)
{
    RunSeconds(0.5f);
    camp.people[1]->Play("Shoot");
    camp.people[8]->Play("DieTorso0");
    DrawnFrame("Camp");
    const DrawStatistics drawn = Graphics::Statistics();
    EXPECT_LE(drawn.drawCalls, 150);
    // Shadow triangles are subtracted, so this limit covers what the view itself draws.
    EXPECT_LE(drawn.triangles - drawn.shadowTriangles, 25'000);
    // The fall has only just begun, so the bounds still reach above 3. After more than two further
    // seconds they must be below 2, which shows that they follow the animation.
    EXPECT_GT(Body(8)->GetBounds().Max().y, 3);

    RunSeconds(2);
    // Played again shortly before the second picture, to catch the movement under way.
    camp.people[1]->Play("Shoot");
    RunSeconds(0.2f);
    // The body keeps its own material in first place; the outline is drawn in addition.
    Body(4)->SetSharedMaterials({Body(4)->SharedMaterial(), Assets::Load<Material>("Materials/Outline"),
                                 Assets::Load<Material>("Materials/StencilWrite")});
    Body(4)->EditPropertyBlock().SetColor("_OutlineColor", Color::Red);
    camp.camera->GetTransform().SetPosition({2, 9, -20});
    camp.camera->GetTransform().LookAt({0, 3, 0});
    Quality::SetLevel(5);
    Quality::SetTier(2);
    EXPECT_GT(CountPixels(DrawnFrame("CampFromTheSide"), Color::Red, 40), 100);
    EXPECT_LT(Body(8)->GetBounds().Max().y, 2);
}

TEST_F(CampPictureTest, AtNightTheFireLightsThoseAroundIt)
{
    camp.sun->color = {0.5f, 0.65f, 1};
    camp.sun->intensity = 0.3f;
    RenderSettings::Current().ambientSkyColor = {0.13f, 0.18f, 0.28f};
    RenderSettings::Current().fogColor = {0.11f, 0.13f, 0.17f};

    const Picture picture = DrawnFrame("CampAtNight");
    // The dimmed sun and the ambient light are bluish, so strong red in the middle has to come
    // from the fire. The lower edge of the picture serves as the comparison.
    EXPECT_GT(PixelAt(picture, 0.56f, 0.5f).r, 2 * PixelAt(picture, 0.5f, 0.05f).r);
}

} // namespace
} // namespace engine::test
