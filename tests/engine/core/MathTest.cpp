/*
 * Checks the number helpers, rotations, geometry, curves, colours and random draws against values
 * worked out by hand. Many cases sit at the edge of a rule: overflow, a zero vector, opposite
 * directions, or an empty range. Rotations are compared through the directions or angles they
 * produce, with a small tolerance, except where an exact arrival is promised.
 */
#include "engine/core/Math.h"

#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) < 1e-3f;
}

TEST(MathTest, ConversionsAndDivisionsNeverTrap)
{
    // In plain C++, converting a float that does not fit in an int is undefined; here it stops at
    // the nearest limit, and NaN becomes 0.
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(-Infinity), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToLong(1e30), INT64_MAX);
    // Halves go to the even neighbour, so 2.5 becomes 2 and -3.5 becomes -4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(Divide(7, 0), 0);
    // The true quotient is one more than INT_MAX, and the plain division traps on some processors.
    EXPECT_EQ(Divide(INT_MIN, -1), INT_MIN);
    // When the bounds are the wrong way round, the lower one wins.
    EXPECT_EQ(Clamp(0, 5, 1), 5);
    EXPECT_EQ(Normalized(Vector3()), Vector3());
}

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_THAT(Forward(FromEuler(0, 90, 0)), IsNear(Axis::Right));
    EXPECT_THAT(Forward(FromEuler(90, 0, 0)), IsNear(Axis::Down));
    // Followed step by step, right turns to up about Z, up to forward about X, and forward to
    // right about Y; another order would end elsewhere.
    EXPECT_THAT(Right(FromEuler(90, 90, 90)), IsNear(Axis::Right));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90, 1e-3);

    // At 90 and 270 degrees about X, the Y and Z turns share one axis and cannot be told apart;
    // the expected angles put it all into Y.
    for (const Vector3& angles :
         {Vector3(), Vector3(10, 200, 350), Vector3(300, 180, 45), Vector3(90, 30, 0), Vector3(270, 30, 0)})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
}

TEST(MathTest, RotationsReachEveryDirection)
{
    // Up and down are parallel to the usual up direction, and back is opposite to forward, so in
    // these cases the turning axis is not determined by the vectors alone.
    for (const Vector3& direction : {Vector3(1, 2, -3), Axis::Up, Axis::Down, Axis::Back, Axis::Forward}) {
        EXPECT_THAT(Forward(LookRotation(direction)), IsNear(Normalized(direction)));
        EXPECT_THAT(Forward(FromToRotation(Axis::Forward, direction)), IsNear(Normalized(direction)));
    }
    EXPECT_THAT(Up(LookRotation(Axis::Back)), IsNear(Axis::Up));
    EXPECT_EQ(LookRotation({}), NoRotation);
}

TEST(MathTest, TurnsTakeTheShortWayAndArriveExactly)
{
    const Quaternion target = FromEuler(0, 10, 0);
    // From 340 to 10 the short way is 30 degrees through 0, so a step of 15 ends at 355.
    EXPECT_THAT(ToEuler(RotateTowards(FromEuler(0, 340, 0), target, 15)), IsNear(Vector3(0, 355, 0)));
    // A step of 31 exceeds the remaining 30 and must return the target itself, hence the exact
    // comparison.
    EXPECT_EQ(RotateTowards(FromEuler(0, 340, 0), target, 31), target);
    // Rotations only 0.05 degrees apart count as equal.
    EXPECT_EQ(Angle(target, FromEuler(0, 10.05f, 0)), 0);
    // 730 is 10 after two full turns, and from 350 to 10 is 20.
    EXPECT_EQ(DeltaAngle(350, 730), 20);
}

TEST(MathTest, SmoothDampSettlesWithoutOvershooting)
{
    float position = 0;
    // The starting speed would carry the value far past 10 in the first frame, 500 * 0.02 = 10
    // already, if nothing held it back.
    float velocity = 500;
    for (int frame = 0; frame < 100; ++frame) {
        position = SmoothDamp(position, 10, velocity, 0.2f, 0.02f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(GeometryTest, RaysAndFrustumsFindBoxes)
{
    const Bounds box = Bounds::FromSize({0, 0, 10}, Vector3(2));
    // A size of 2 reaches 1 to each side of the centre, so the near face is at 10 - 1 = 9.
    EXPECT_EQ(box.Raycast({{}, Axis::Forward}), 9);
    EXPECT_EQ(box.Raycast({{}, Axis::Back}), std::nullopt);
    EXPECT_EQ(box.Raycast({{2, 0, 0}, Axis::Forward}), std::nullopt);
    EXPECT_EQ(Plane().Raycast({{0, 4, 0}, Axis::Down}), 4);
    EXPECT_EQ(Plane().Raycast({{0, 4, 0}, Axis::Right}), std::nullopt);

    const Frustum view = Frustum::FromMatrix(glm::perspectiveLH_NO(Pi / 2, 1.0f, 1.0f, 50.0f));
    // The view is 90 degrees wide, so at depth 10 it reaches 10 to the side. This box starts at 10
    // and touches it, while one centred at 13 starts at 12 and stays outside.
    EXPECT_TRUE(view.Intersects({{11, 0, 10}, Vector3(1)}));
    for (const Vector3& center : {Vector3(13, 0, 10), Vector3(0, 0, -10), Vector3(0, 0, 52)})
        EXPECT_FALSE(view.Intersects({center, Vector3(1)}));
}

TEST(CurveTest, KeysWithoutSlopesAreJoinedByStraightLines)
{
    // A key is time and value, optionally followed by two slopes. Between the flat keys at 4 and
    // 5, a quarter of the way gives 3/16 - 2/64 = 0.15625. Outside the keys the nearest end value
    // holds.
    const Curve curve = Curve::FromJson(Json::Parse("[[0, 0], [2, 4], [4, 0, 0, 0], [5, 1, 0, 0]]"));
    for (const auto& [time, value] : {std::pair{-1.0f, 0.0f}, {0.5f, 1}, {2, 4}, {4.25f, 0.15625f}, {9, 1}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_THROW(Curve::FromJson(Json::Parse("[1, 2]")), JsonError);
}

TEST(ColorTest, ColoursAreReadPrintedAndBlended)
{
    EXPECT_EQ(Color::Parse("#bd250c")->ToHexRGBA(), "BD250CFF");
    // In the short form each digit is doubled, so f808 reads as FF 88 00 88.
    EXPECT_EQ(Color::Parse("#f808")->ToHexRGBA(), "FF880088");
    for (const char* text : {"", "#", "#12345", "#12345g", "#-1-1-1", "123456"})
        EXPECT_EQ(Color::Parse(text), std::nullopt) << text;
    EXPECT_EQ(Gradient::FromJson(Json::Parse(R"([[0, "black"], [2, [1, 1, 1]]])")).Evaluate(1), Color::Gray);
}

TEST(RandomTest, RangesExcludeTheirTopAndAStateRepeatsItsDraws)
{
    Random::Seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);

    const Random::State state = Random::GetState();
    // The width of this range does not fit in an int, so it also tests the arithmetic inside
    // Range.
    const int first = Random::Range(INT_MIN, INT_MAX);
    EXPECT_NE(Random::Range(INT_MIN, INT_MAX), first);
    // Putting the state back must repeat the draw made right after it was taken, even though
    // another draw came in between.
    Random::SetState(state);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), first);
}

} // namespace
} // namespace engine
