/*
 * Runs HeadLookSolver on a bare chain of bones without an animator and checks how its effect fades
 * and how far the head turns. Each simulated frame first restores the neutral pose and then lets
 * the solver add its look, in the order a real frame would use.
 */
#include "scene/body/HeadLookSolver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

class HeadLookSolverTest : public GameTest {
protected:
    void SetUp() override
    {
        // The heights add up to 1 + 0.3 + 0.3 + 0.1 = 1.7, the height of the look target, so the
        // head has only to turn sideways.
        body = Build(R"({"name": "Body", "children": [{"name": "Spine", "position": [0, 1, 0], "children": [
            {"name": "Chest", "position": [0, 0.3, 0], "children": [
                {"name": "Neck", "position": [0, 0.3, 0], "children": [{"name": "Head", "position": [0, 0.1, 0]}]}]}]}]})");
        ASSERT_TRUE(body);
        const auto bone = [&](std::string_view path) { return Ref<Transform>(body->Find(path)->GetTransform()); };
        solver = std::make_unique<HeadLookSolver>(
            body->GetTransform(),
            std::vector{
                HeadLookSolver::Segment{bone("Spine"), bone("Spine/Chest"), 2.5f, 30, 0.6f, 90, 40},
                HeadLookSolver::Segment{bone("Spine/Chest/Neck"), bone("Spine/Chest/Neck/Head"), 4, 0, 0.7f, 30, 80}});
    }

    /// How far the head turns to the right of the body.
    float HeadYaw() const
    {
        const Vector3 forward = body->Find("Spine/Chest/Neck/Head")->GetTransform().Forward();
        return engine::SignedAngle(engine::Axis::Forward, forward, engine::Axis::Up);
    }

    /// One frame: the pose as the animation left it, then the look.
    void Frame(float weight)
    {
        // Without restoring the pose, the rotation from the last frame would still be in the bones
        // when the solver runs again.
        for (std::string_view path : {"Spine", "Spine/Chest", "Spine/Chest/Neck", "Spine/Chest/Neck/Head"})
            body->Find(path)->GetTransform().SetLocalRotation(engine::NoRotation);
        solver->Drive({10, 1.7f, 0}, weight, 0.02f);
    }

    Ref<SceneObject> body;
    std::unique_ptr<HeadLookSolver> solver;
};

TEST_F(HeadLookSolverTest, TheLookFadesInAndOutAtTwoASecond)
{
    Frame(1);
    // At two a second, a step of 0.02 s adds 0.04. Full effect takes 25 frames, and the hundred
    // that follow show that it stops at 1.
    EXPECT_NEAR(solver->effect, 0.04f, 1e-5f);
    for (int frame = 0; frame < 100; ++frame)
        Frame(1);
    EXPECT_EQ(solver->effect, 1);
    const float looking = HeadYaw();
    EXPECT_GT(looking, 45) << "towards a point to the right";
    // The target lies exactly 90 degrees to the right, so the head must not turn beyond that.
    EXPECT_LT(looking, 90 + 1e-3f);

    for (int frame = 0; frame < 10; ++frame)
        Frame(0);
    // Ten frames take away 0.4, leaving 0.6; the next 40 are more than the 15 needed to reach 0.
    EXPECT_NEAR(solver->effect, 0.6f, 1e-5f);
    EXPECT_LT(HeadYaw(), looking);
    for (int frame = 0; frame < 40; ++frame)
        Frame(0);
    EXPECT_EQ(solver->effect, 0);
    EXPECT_NEAR(HeadYaw(), 0, 1e-3f) << "the animation's own pose";
}

} // namespace
} // namespace Zelk::test
