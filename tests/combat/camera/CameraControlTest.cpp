/*
 * Builds small scenes around a camera and checks what the control does to its distance, pivot,
 * transform and full-screen effect. The control reaches the scene in two ways: directly through
 * its methods, or through pointer events sent to a CustomInput. Most results show only after
 * frames have run, so the tests change a setting, run frames and then read. In the first fixture
 * the player is an optional bare object, while the later ones stand a real character on a walk
 * grid, because hallucination and walking need one.
 */
#include "combat/camera/CameraControl.h"

#include "combat/control/PlayerControl.h"
#include "combat/effects/ScreenEffects.h"
#include "combat/input/CustomInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "game/Game.h"
#include "rules/conditions/Addictions.h"
#include "scene/character/CharacterTest.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class CameraControlTest : public test::GameTest {
protected:
    void SetUp() override
    {
        // Camera sits on the same object as the control, where the isometric test looks it up. The
        // pivot is a separate object and is assigned before the first frames run.
        const Ref<SceneObject> object = Build(R"({
            "name": "GameCamera", "tag": "MainCamera",
            "components": {"Camera": {}, "CameraControl": {}}
        })");
        ASSERT_TRUE(object);
        control = object->GetComponent<CameraControl>();
        pivot = Build(R"({"name": "Pivot"})")->GetTransform();
        control->m_CameraPivot = pivot;
        RunFrames();
    }

    // Makes a player out of nothing but a PlayerControl, with no character behind it. Call it
    // before changing the zoom or sending input.
    void WithPlayer()
    {
        const Ref<SceneObject> player = Build(R"({"name": "Player"})");
        Game::World()->SetPlayer(player->AddComponent<PlayerControl>());
    }

    Ref<CameraControl> control;
    Ref<Transform> pivot;
};

TEST_F(CameraControlTest, TheZoomIsHeldWithinItsLimitsWiderOnTheWorldMap)
{
    WithPlayer();
    struct Case {
        bool worldView;
        float asked;
        float held;
    };
    // Asking for 5 and for 100 overshoots the range on either side. A level allows 15 to 30; the
    // world map allows 1.25 times that, so 15 becomes 18.75 and 30 becomes 37.5.
    const Case cases[] = {{false, 5, 15}, {false, 100, 30}, {true, 5, 18.75f}, {true, 100, 37.5f}};
    for (const Case& c : cases) {
        control->SetWorldViewMode(c.worldView);
        control->SetDistance(c.asked);
        RunFrames();
        EXPECT_FLOAT_EQ(control->Distance(), c.held) << c.asked << (c.worldView ? " on the world map" : "");
    }
    TakeInfos();
}

TEST_F(CameraControlTest, ThePivotGlidesFasterTheFartherItHasToGo)
{
    struct Case {
        float distance;
        float perSecond;
    };
    // For 10 units the speed is 40 a second, four times the distance. The same ratio would give
    // only 2 a second for 0.5 units, yet 4 is expected, so the last stretch does not slow to a
    // crawl.
    for (const Case c : {Case{0.5f, 4}, Case{10, 40}}) {
        pivot->SetPosition({0, 2, 0});
        // The call itself moves the pivot by one frame's worth, with no frame run in between, and
        // returns false because the target is not reached yet. The target's height of 7 differs
        // from the pivot's 2 so that a change of height would show.
        EXPECT_FALSE(control->MoveToPoint({c.distance, 7, 0}, true));
        const Vector3 moved = pivot->Position();
        EXPECT_NEAR(moved.x, c.perSecond * FreshEngine::FrameSeconds, 1e-4f) << c.distance;
        EXPECT_FLOAT_EQ(moved.y, 2) << "the pivot keeps its height";
    }
    pivot->SetPosition({0, 2, 0});
    control->MoveToPoint({0.02f, 2, 0}, true);
    EXPECT_FLOAT_EQ(pivot->Position().x, 0.02f) << "a step near the target stops on it rather than past it";
    // Without gliding, a single call covers the whole way and reports the arrival. The target's
    // height of 0 is ignored here too, so the pivot ends at 2.
    EXPECT_TRUE(control->MoveToPoint({3, 0, 3}, false));
    EXPECT_EQ(pivot->Position(), (Vector3{3, 2, 3}));
}

TEST_F(CameraControlTest, ACinematicMoveOfNoTimeArrivesAtOnceAndStays)
{
    const Ref<SceneObject> mark = Build(R"({"name": "Mark", "position": [4, 5, 6], "rotation": [0, 90, 0]})");
    control->cinematicMode = true;
    control->CinematicMoveTo(mark->GetTransform(), 0);
    // Several frames are checked, not just the first, because a later update could still pull the
    // camera off the mark.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_EQ(control->GetTransform().Position(), (Vector3{4, 5, 6}));
        const Quaternion turned = control->GetTransform().Rotation();
        const Quaternion wanted = mark->GetTransform().Rotation();
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1; its absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(turned, wanted)), 1, 1e-5f);
    }
}

TEST_F(CameraControlTest, TheIsometricViewStandsTwiceAsFarWithHalfTheDistanceAsItsSize)
{
    control->isometric = true;
    control->UpdateViewMode(true);
    // A distance of 30 gives 60 units from the pivot and a size of 15. An orthographic view shows
    // the same extent from any distance, so the zoom has to come from the size.
    const Vector3 position = control->GetCameraPosition(CameraControl::ISOMETRIC_POSITION_X, 0, 30);
    EXPECT_NEAR(engine::Distance(position, pivot->Position()), 60, 1e-3f);
    const Ref<engine::Camera> camera = control->GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15);
}

TEST_F(CameraControlTest, AShakeLiftsTheCameraAndRunsOut)
{
    control->cinematicMode = true;
    control->Shake(0.5f, 5, 1);
    // The height is read after the shake is requested but before a frame runs, so the comparison
    // below sees the lift of the first shaken frame.
    const float before = control->GetTransform().Position().y;
    RunFrames();
    EXPECT_GT(control->GetTransform().Position().y, before);
    // Together with the frame above this runs past half a second, by which time the shake must
    // have ended.
    RunSeconds(0.5f);
    EXPECT_FALSE(control->HasShake());
}

TEST_F(CameraControlTest, TwoPointersSpreadApartZoomWithoutTurning)
{
    WithPlayer();
    control->SetDistance(20);
    control->SetRotation(10);
    const Ref<SceneObject> surface = Build(R"({"name": "Surface", "components": {"CustomInput": {}}})");
    const Ref<CustomInput> input = surface->GetComponent<CustomInput>();
    engine::PointerEventData first;
    first.pointerId = 0;
    first.position = {300, 300};
    engine::PointerEventData second;
    second.pointerId = 1;
    second.position = {400, 300};
    // Both pointers go down before either is dragged, so that the first drag already belongs to a
    // two-pointer gesture.
    input->OnPointerDown(first);
    input->OnPointerDown(second);
    // Each pointer moves 100 pixels away from the centre.
    first.position = {200, 300};
    second.position = {500, 300};
    input->OnDrag(first);
    input->OnDrag(second);
    // The gap grows from 100 to 300 pixels, and those 200 pixels add 3 to the distance of 20. The
    // result stays inside the limits of 15 and 30, so no clamping can disguise a wrong step.
    EXPECT_FLOAT_EQ(control->Distance(), 23);
    EXPECT_FLOAT_EQ(control->Rotation(), 10) << "two opposite pointers always lie at 90 degrees on average";
    input->OnPointerUp(first);
    input->OnPointerUp(second);
}

class CameraEffectsTest : public test::CharacterTest {};

TEST_F(CameraEffectsTest, TheFullScreenEffectRunsExactlyWhileThePlayerHallucinates)
{
    Grid(std::vector<std::string>(4, std::string(4, '.')));
    const Ref<SceneObject> object = Build(R"({
        "name": "GameCamera", "tag": "MainCamera",
        "components": {"Camera": {}, "PostProcess": {}, "CameraControl": {}}
    })");
    object->GetComponent<CameraControl>()->m_CameraPivot = Build(R"({"name": "Pivot"})")->GetTransform();
    const Ref<CharacterComponent> player = MakePerson(Character::CharacterCaps::Player);
    RunFrames(2);
    const Ref<PostProcess> effect = object->GetComponent<PostProcess>();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Enabled()) << "a sober player sees the world as it is";
    // The effect follows the condition from frame to frame: a frame has to run after the condition
    // is raised, and again after it is cleared, before the component changes.
    player->GetCharacter()->Hallucinating()->Bulk();
    RunFrames();
    EXPECT_TRUE(effect->Enabled());
    player->GetCharacter()->Hallucinating()->Reset();
    RunFrames();
    EXPECT_FALSE(effect->Enabled());
}

} // namespace

namespace {

/// A camera over a walk grid with the player standing in it.
class CameraSnapTest : public test::CharacterTest {
protected:
    // The order matters: the controller is asked for only after a frame has run, and the pivot is
    // moved once the player is set. Hero and pivot then stand seven columns apart in the middle
    // row.
    CameraSnapTest()
    {
        Grid({"..........", "..........", ".........."});
        hero = MakePerson(Character::CharacterCaps::Player, At(8, 1));
        control = Build(R"({"name": "GameCamera", "tag": "MainCamera",
                            "components": {"Camera": {}, "CameraControl": {}}})")
                      ->GetComponent<CameraControl>();
        pivot = Build(R"({"name": "Pivot"})")->GetTransform();
        control->m_CameraPivot = pivot;
        RunFrames(1);
        Game::World()->SetPlayer(hero->GetController().As<PlayerControl>());
        pivot->SetPosition(At(1, 1));
        RunFrames(1);
    }

    Ref<CharacterComponent> hero;
    Ref<CameraControl> control;
    Ref<Transform> pivot;
};

TEST_F(CameraSnapTest, TheSnapButtonBringsTheCameraBackToAPlayerWhoStandsStill)
{
    RunSeconds(1);
    // This distance is the precondition of the test: had the camera already drifted to the hero,
    // the snap below would prove nothing.
    ASSERT_GT(engine::Distance(pivot->Position(), hero->GetTransform().Position()), 5.0f)
        << "a standing player does not pull the camera";
    control->RequestSnapToPlayer();
    RunSeconds(3);
    const Vector3 pivotAt = pivot->Position();
    const Vector3 heroAt = hero->GetTransform().Position();
    EXPECT_NEAR(pivotAt.x, heroAt.x, 0.1f);
    EXPECT_NEAR(pivotAt.z, heroAt.z, 0.1f);
}

TEST_F(CameraSnapTest, OnTheWorldMapTheCameraGoesAlongWithATappedWalk)
{
    for (const bool worldView : {false, true}) {
        // Hero and pivot go back to their places for each mode, so that the same walk is compared
        // and only the mode differs.
        hero->GetTransform().SetPosition(At(8, 1));
        pivot->SetPosition(At(1, 1));
        control->SetWorldViewMode(worldView);
        RunFrames(1);
        // The walk is one diagonal step away from the pivot, so a view that stays put ends far
        // from the hero and the two outcomes cannot be confused.
        hero->GetController().As<PlayerControl>()->MoveTo(At(9, 2), 0, false);
        RunSeconds(5);
        const Vector3 pivotAt = pivot->Position();
        const Vector3 heroAt = hero->GetTransform().Position();
        if (worldView) {
            EXPECT_NEAR(pivotAt.x, heroAt.x, 0.1f) << "the view keeps the travelling party in sight";
            EXPECT_NEAR(pivotAt.z, heroAt.z, 0.1f);
        } else {
            EXPECT_NEAR(pivotAt.x, At(1, 1).x, 0.01f) << "in a level a tapped walk leaves the view where it is";
        }
    }
    control->SetWorldViewMode(false);
}

} // namespace
