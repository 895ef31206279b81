/*
 * Feeds AnimTurnHelper a current and a wanted rotation frame by frame and checks how far the body
 * has turned, which way the animation parameter points and where the head looks. The expected
 * behaviour depends on the angle: tiny differences are ignored, moderate ones only move the head,
 * and large or forced ones start a timed body turn. The helper keeps its progress between updates,
 * so successive Turn calls with the same target continue one turn.
 */
#include "scene/body/AnimTurnHelper.h"
#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"
#include "scene/body/AnimationFixture.h"

namespace Zelk::test {
namespace {

Quaternion Yaw(float degrees)
{
    return engine::AngleAxis(degrees, engine::Axis::Up);
}

class AnimTurnHelperTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        person = MakePerson();
        ASSERT_TRUE(person);
        RunFrames(1);
        helper().SetCharacter(*person);
        // Gives every test a known zero; TurnedBy measures from this same rotation.
        helper().Reset(engine::NoRotation);
    }

    AnimTurnHelper& helper() const { return person->TurnHelper(); }

    /// Asks for the facing, then keeps asking for `seconds` as the character's frame would.
    void Turn(const Quaternion& desired, float seconds)
    {
        // Asks once before any frame has passed, so the turn is already under way when the first
        // frame runs.
        helper().Update(Anim(), helper().CurrenRotation(), desired);
        // The small allowance keeps rounding in the summed frame times from adding an extra frame.
        for (float passed = 0; passed < seconds - 1e-4f; passed += FrameSeconds) {
            RunFrames(1);
            helper().Update(Anim(), helper().CurrenRotation(), desired);
        }
    }

    float TurnedBy() const { return engine::Angle(engine::NoRotation, helper().CurrenRotation()); }

    Ref<CharacterComponent> person;
};

// For 120 degrees the share is (120 - 90) / 90 = 1/3, giving 1.333 + 0.667 / 3 = 1.555 s. At 80
// degrees the share stays at 0, and at 180 it reaches 1.
struct LargeTurn {
    float degrees;
    /// Lerp(1.333, 2) by the share beyond a quarter turn.
    float seconds;
};

class LargeTurnTest : public AnimTurnHelperTest, public testing::WithParamInterface<LargeTurn> {};

TEST_P(LargeTurnTest, FollowsTheCurvesAndEndsOnTime)
{
    // Linear curves make the angle proportional to time, so half the time should give half the
    // angle, within 3 percent.
    helper().SetCurves(engine::Curve::Linear(0, 0, 1, 1), engine::Curve::Linear(0, 0, 1, 1));
    const float degrees = GetParam().degrees;
    const float seconds = GetParam().seconds;

    Turn(Yaw(degrees), seconds / 2);
    EXPECT_TRUE(Anim().GetBool("StartRotate"));
    EXPECT_NEAR(TurnedBy(), degrees / 2, degrees * 0.03f);
    if (degrees < 180) {
        EXPECT_GT(helper().RotAnimParam(), 0) << "a turn to the right; a half turn may go either way";
    }

    // Stops about 0.05 s early. For 120 degrees that leaves nearly 4 degrees, well beyond the half
    // degree demanded; the next call then runs past the end.
    Turn(Yaw(degrees), seconds / 2 - 0.05f);
    EXPECT_LT(TurnedBy(), degrees - 0.5f) << "not yet at the end";
    Turn(Yaw(degrees), 0.1f);
    EXPECT_NEAR(TurnedBy(), degrees, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(QuarterToHalf, LargeTurnTest,
                         testing::Values(LargeTurn{80, 1.333f}, LargeTurn{120, 1.555f}, LargeTurn{180, 2}));

TEST_F(AnimTurnHelperTest, AQuarterTurnToTheLeftAsksForTheLeftTurn)
{
    Turn(Yaw(-90), 0.5f);
    EXPECT_TRUE(Anim().GetBool("StartRotate"));
    EXPECT_LT(helper().RotAnimParam(), 0);
}

TEST_F(AnimTurnHelperTest, WithoutCurvesTheBodyWaitsThenSnaps)
{
    // A turn of 100 degrees takes about 1.41 s. After 1 s nothing has moved, and after 1.6 s the
    // whole angle is there.
    Turn(Yaw(100), 1);
    EXPECT_EQ(TurnedBy(), 0);
    Turn(Yaw(100), 0.6f);
    EXPECT_NEAR(TurnedBy(), 100, 0.01f);
}

TEST_F(AnimTurnHelperTest, ASmallTurnOnlyLooksAndATinyOneIsIgnored)
{
    Turn(Yaw(8), 0.5f);
    EXPECT_FALSE(Anim().GetBool("StartRotate"));
    EXPECT_EQ(person->HeadLookTarget(), Vector3(0));

    Turn(Yaw(40), 2);
    EXPECT_FALSE(Anim().GetBool("StartRotate"));
    EXPECT_EQ(TurnedBy(), 0) << "the body stays";
    // The look target lies ten units from the eyes in the wanted direction.
    const Vector3 expected = person->GetEyePosition() + engine::Forward(Yaw(40)) * 10.0f;
    EXPECT_NEAR(engine::Distance(person->HeadLookTarget(), expected), 0, 1e-4f);
    // Repeated reads let a value that eases a little with each read settle before it is compared
    // with zero.
    for (int frame = 0; frame < 100; ++frame)
        helper().RotAnimParam();
    EXPECT_LT(std::abs(helper().RotAnimParam()), 0.01f) << "no turn animation for a look";
}

TEST_F(AnimTurnHelperTest, AForcedTurnMovesTheBodyEvenForASmallAngle)
{
    helper().SetCurves(engine::Curve::Linear(0, 0, 1, 1), engine::Curve::Linear(0, 0, 1, 1));
    helper().SetForceRotation();
    Turn(Yaw(40), 1.4f);
    EXPECT_TRUE(Anim().GetBool("StartRotate"));
    EXPECT_NEAR(TurnedBy(), 40, 0.01f);
}

TEST_F(AnimTurnHelperTest, ABodyTurnedFromOutsideIsFollowed)
{
    helper().SetCurves(engine::Curve::Linear(0, 0, 1, 1), engine::Curve::Linear(0, 0, 1, 1));
    Turn(Yaw(120), 0.5f);
    // Passes a current rotation that differs from the helper's own in the middle of a turn; the
    // helper must adopt it rather than carry on from its old one.
    helper().Update(Anim(), Yaw(-30), Yaw(120));
    EXPECT_NEAR(engine::Angle(helper().CurrenRotation(), Yaw(-30)), 0, 0.01f);
}

} // namespace
} // namespace Zelk::test
