/*
 * Plays single states of the game's male body, draws a picture of each and checks that a telling
 * bone has moved away from where it was in Idle. The measurement is a rough guard that the state
 * animates at all, while the picture shows the pose itself. Each case names a state, a moment
 * within it, a bone and, where the state blends, a parameter to set.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

/// A state of the person's controller, how long into it to look, and the bone that the action moves most.
struct Pose {
    std::string state;
    // Must fall inside the state's running time, since the test requires the state to be current
    // still when it looks.
    float seconds;
    std::string bone;
    /// A float that the state blends by, and its value.
    std::string parameter = {};
    float value = 0;
};

// GoogleTest finds this by its name and uses it to print the parameter, so a failing case shows
// its state.
void PrintTo(const Pose& pose, std::ostream* out)
{
    *out << pose.state;
}

class PosePictureTest : public GameTest, public testing::WithParamInterface<Pose> {
protected:
    void SetUp() override
    {
        scene = Build(R"({"name": "Scene", "children": [
            {"name": "Camera", "position": [4.5, 3.4, 5], "rotation": [20, -140, 0], "components": {"Camera": {}}},
            {"name": "Sun", "rotation": [42, 55, 0], "components": {"Light": {"type": "Directional", "shadows": "Soft"}}},
            {"name": "Tile", "template": "Scenes/Tests/CampTile"},
            {"name": "Person", "template": "Entities/Creature/BaseMale11"}]})");
        ASSERT_TRUE(scene);
        animator = scene->Find("Person")->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator);
        // Gives the freshly built person a couple of frames before a test takes over its animator.
        RunFrames(2);
    }

    Vector3 BonePosition(const std::string& name) const
    {
        return scene->Find("Person")->FindDescendant(name)->GetTransform().Position();
    }

    // A member, so it is constructed before SetUp builds the scene and remains until the test is
    // over.
    engine::test::OffScreenDevice device{480, 360};
    Ref<SceneObject> scene;
    Ref<engine::Animator> animator;
};

TEST_P(PosePictureTest, TheStateShowsItsAction)
{
    const Pose& pose = GetParam();
    animator->Play("Idle");
    RunSeconds(0.5f);
    // Taken after half a second of Idle, so the comparison starts from the animated stance and not
    // from the model's bind pose.
    const Vector3 standing = BonePosition(pose.bone);

    // Set before Play, so the state blends with the right value from its first frame.
    if (!pose.parameter.empty())
        animator->SetFloat(pose.parameter, pose.value);
    animator->Play(pose.state);
    RunSeconds(pose.seconds);
    ASSERT_TRUE(animator->CurrentState().IsName(pose.state));
    engine::test::DrawnFrame("Pose" + pose.state);
    // A tenth of a unit is the least movement that counts. Without it, a state with no working
    // clip would still draw a picture and pass.
    EXPECT_GT(engine::Distance(BonePosition(pose.bone), standing), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Person, PosePictureTest,
                         testing::Values(Pose{"Movement", 0.3f, "LeftFoot", "Speed", 2.6f},
                                         Pose{"Turn", 0.25f, "RightFoot", "RotationSpeed", 1},
                                         Pose{"Use", 0.5f, "RightHand"}, Pose{"Pickup", 0.6f, "Head"},
                                         Pose{"Fishing", 0.8f, "RightHand"}, Pose{"Bed", 0.3f, "Head"},
                                         Pose{"Punch", 0.25f, "RightHand"}, Pose{"Kick", 0.3f, "RightFoot"},
                                         Pose{"Melee_2", 0.35f, "RightHand"}, Pose{"Throw", 0.5f, "RightHand"},
                                         Pose{"Reload", 0.6f, "LeftHand"}, Pose{"Hit", 0.15f, "Head"},
                                         Pose{"Stun_Idle", 0.5f, "Head"}, Pose{"Stun_Death", 1.2f, "Head"}));

} // namespace
} // namespace Zelk::test
