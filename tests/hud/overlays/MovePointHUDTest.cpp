/*
 * Drives a walk marker, built from JSON with a ring and two arrows, through its placing, its arrow
 * animation and its hiding. The tests call the marker's methods, run frames so that it can update,
 * and read the result from the scene objects below it. The animation also depends on a static game
 * setting, which the fixture puts back after each test.
 */
#include "hud/overlays/MovePointHUD.h"
#include "combat/camera/CameraControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class MovePointHUDTest : public GameTest {
protected:
    MovePointHUDTest()
    {
        marker =
            Build(
                R"({"name": "Marker", "components": {"MovePointHUD": {"_circle": "Ring", "m_ArrowLeft": "Left", "m_ArrowUp": "Up"}},
            "children": [{"name": "Ring"}, {"name": "Left"}, {"name": "Up"}]})")
                ->GetComponent<MovePointHUD>();
    }

    // The setting is static and outlives the fixture, so a test that turns it off would leave the
    // arrows hidden for the tests that run after it in the same process.
    ~MovePointHUDTest() override { GameSettings::MovePointAnimation = true; }

    SceneObject& Arrow(std::string_view name) const { return *marker->GetSceneObject().Find(name); }

    Ref<MovePointHUD> marker;
};

TEST_F(MovePointHUDTest, TheArrowsSwingOutAndBackOnceTheWalkIsConfirmed)
{
    marker->SetPosition({3, 0, 4});
    // The marker is lifted 0.1 above the point that it is given: y 0 becomes 0.1, while x and z
    // pass through unchanged.
    EXPECT_EQ(marker->GetTransform().Position(), Vector3(3, 0.1f, 4));
    marker->SetActive(true);
    EXPECT_FALSE(Arrow("Left").ActiveSelf()) << "still until the walk starts";

    marker->StartBlinking();
    float nearest = 1;
    float farthest = 0;
    // One frame shows only one point of the swing, so the extremes are gathered over 40 frames.
    // The distance is -z, because the Up arrow lies on the negative side of z.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(Arrow("Up").ActiveSelf());
        const Vector3 up = Arrow("Up").GetTransform().LocalPosition();
        EXPECT_EQ(up.x, 0);
        EXPECT_LT(up.z, 0) << "each arrow keeps to its own side";
        nearest = std::min(nearest, -up.z);
        farthest = std::max(farthest, -up.z);
    }
    EXPECT_NEAR(nearest, MovePointHUD::ARROW_DIST_MIN, 0.02f);
    EXPECT_NEAR(farthest, MovePointHUD::ARROW_DIST_MAX, 0.02f);

    GameSettings::MovePointAnimation = false;
    RunFrames(1);
    EXPECT_FALSE(Arrow("Left").ActiveSelf()) << "the option keeps them hidden";
}

TEST_F(MovePointHUDTest, AMarkerStaysHiddenWhileTheCameraPlaysAScene)
{
    const Ref<CameraControl> camera =
        Build(R"({"name": "Camera", "components": {"CameraControl": {}}})")->GetComponent<CameraControl>();
    Game::World()->SetCameraControl(camera);
    marker->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(marker->GetSceneObject().ActiveSelf());
    camera->cinematicMode = true;
    RunFrames(1);
    EXPECT_FALSE(marker->GetSceneObject().ActiveSelf()) << "it hides itself";
    // Activation is refused as well: no frame runs between this call and the check, so the marker
    // cannot merely have been hidden again by its next update.
    marker->SetActive(true);
    EXPECT_FALSE(marker->GetSceneObject().ActiveSelf());
}

} // namespace

} // namespace Zelk::test
