/*
 * Plays every action of a character's controller on a model and checks what comes of it: one clip
 * event for each action, a return to Idle, a body that stays down, and a foot that moves back as
 * fast as the ground. SetUp builds one pairing of model and controller for each parameter. PlayFor
 * then moves the animator on by hand, and the tests read the state's name, the places of bones and
 * the events that CueCounter has counted.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scene/SceneModule.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace engine::test {
namespace {

/// Counts the clip events that the rules wait for.
class CueCounter : public Component {
public:
    static void Describe(Type<CueCounter>& type)
    {
        // All five names lead to one counter, so an action that fires two different events counts
        // 2 and fails just like one that fires the same event twice.
        type.Operation("Attack", &CueCounter::Effect)
            .Operation("Use", &CueCounter::Effect)
            .Operation("Reload", &CueCounter::Effect)
            .Operation("SwitchWeapon", &CueCounter::Effect)
            .Operation("Dead", &CueCounter::Effect);
    }

    // Set to zero before each action in the first test, but not in the second, where it counts
    // from SetUp on.
    int effects = 0;

private:
    void Effect() { ++effects; }
};

struct Body {
    const char* model;
    const char* controller;
};

// GoogleTest finds this by the type of its argument and names the parameter with it in messages.
void PrintTo(const Body& body, std::ostream* out)
{
    *out << body.model << " with " << body.controller;
}

class CharacterModelsTest : public EngineTest, public testing::WithParamInterface<Body> {
protected:
    void SetUp() override
    {
        // Must come before Build, whose JSON names this class.
        Types::Register<CueCounter>();
        // The controllers name the state scripts of characters.
        Zelk::RegisterSceneClasses();
        // Doubled braces stand for single ones in fmt; only the two plain pairs are filled, so
        // "Dog/Dog" gives the template "Models/Characters/Dog/Dog".
        body = Build(fmt::format(R"({{"template": "Models/Characters/{}", "components": {{
            "Animator": {{"controller": "Models/Characters/{}"}}, "CueCounter": {{}}}}}})",
                                 GetParam().model, GetParam().controller));
        // A failure here leaves SetUp, and GoogleTest then skips the test's body, so nothing goes
        // on to use an empty reference.
        ASSERT_TRUE(body);
        animator = body->GetComponent<Animator>();
        cues = body->GetComponent<CueCounter>();
    }

    void PlayFor(float seconds)
    {
        // Goes in whole frames, so it may play up to one frame more than was asked.
        for (float played = 0; played < seconds; played += FrameSeconds)
            animator->Advance(FrameSeconds);
    }

    Vector3 PositionOf(std::string_view bone) const { return body->FindDescendant(bone)->GetTransform().Position(); }
    std::string_view State() const { return animator->CurrentState().name; }

    // Seconds within which an action must have had its effect and be back in Idle.
    static constexpr float LongestAction = 5;

    Ref<SceneObject> body;
    Ref<Animator> animator;
    Ref<CueCounter> cues;
};

// A battle stands still for ever if an action never takes effect or never ends.
TEST_P(CharacterModelsTest, EveryActionTakesEffectOnceAndEndsInIdle)
{
    const auto perform = [this](const char* trigger) {
        SCOPED_TRACE(trigger);
        cues->effects = 0;
        animator->SetTrigger(trigger);
        PlayFor(LongestAction);
        EXPECT_EQ(cues->effects, 1);
        EXPECT_EQ(State(), "Idle");
    };

    for (const char* trigger :
         {"Punch", "Kick", "Melee", "Melee_2", "Nindzutsu_hand", "Nindzutsu_Leg", "Use", "Pickup"})
        perform(trigger);
    // Controllers without this parameter answer only for the eight triggers above.
    if (!animator->HasParameter("WeaponType"))
        return;

    for (const char* trigger :
         {"Punch_2", "Punch_3", "Punch_4", "Punch_5", "Punch_6", "Kick_2", "Kick_3", "Kick_4", "Kick_5", "Kick_6",
          "Stomp", "Punch_Stomp", "Throw", "Fishing", "Reload", "WeaponSwitch"})
        perform(trigger);
    // The number of rounds must not change the number of effects: ten rounds still count as one.
    for (const int rounds : {1, 3, 10}) {
        animator->SetInteger("ShootCount", rounds);
        perform("Shoot");
        perform("Shoot_2");
    }
}

TEST_P(CharacterModelsTest, TheStunnedStayDownUntilWokenAndTheDeadForEver)
{
    // Measured before any trigger, as the height that the fallen are compared with: hips standing
    // at 0.9 must sink below 0.3.
    const float standing = PositionOf("Hips").y;
    // "Hit" starts from the Stun_Idle that "Stun" has led to, so a blow to a stunned body must
    // leave it down too.
    for (const char* trigger : {"Stun", "Hit"}) {
        animator->SetTrigger(trigger);
        PlayFor(LongestAction);
        EXPECT_EQ(State(), "Stun_Idle");
        EXPECT_LT(PositionOf("Hips").y, standing / 3);
    }

    animator->SetTrigger("Wakeup");
    PlayFor(LongestAction);
    EXPECT_EQ(State(), "Idle");

    // No time is played between the two calls, so the fade to death has to win over a hit that was
    // set just before.
    animator->SetTrigger("Hit");
    animator->CrossFade("Die", 0.25f);
    PlayFor(LongestAction);
    // Nothing resets the counter in this test, so this is the one event of the whole course from
    // the stun to the death.
    EXPECT_EQ(cues->effects, 1);
    EXPECT_LT(PositionOf("Hips").y, standing / 3);
}

TEST_P(CharacterModelsTest, APlantedFootKeepsPaceWithTheGround)
{
    constexpr float Step = 0.005f;
    // The foot counts as planted while it is less than 0.02 above its height at rest.
    const float plantedHeight = PositionOf("RightFoot").y + 0.02f;
    for (const float speed : {2.6f, 9.0f}) {
        animator->SetFloat("Speed", speed);
        PlayFor(1);

        float pushed = 0;
        float seconds = 0;
        for (int i = 0; i < 400; ++i) {
            const Vector3 before = PositionOf("RightFoot");
            animator->Advance(Step);
            // Only steps that begin with the foot planted are measured; movement towards lower z
            // counts as pushing.
            if (before.y < plantedHeight) {
                pushed += before.z - PositionOf("RightFoot").z;
                seconds += Step;
            }
        }
        // The mean over 400 steps, or two seconds: at 2.6 anything from 1.95 to 3.25 passes. A
        // foot that never came down would give 0/0, which fails as well.
        EXPECT_NEAR(pushed / seconds, speed, speed / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, CharacterModelsTest,
                         testing::Values(Body{"Male/Male", "Male/MaleAnimTree"}, Body{"Male/Male", "Male/Melee"},
                                         Body{"Female/Female", "Male/Pistol"}, Body{"Female/Female", "Male/Rifle"},
                                         Body{"Dog/Dog", "Dog/DogAnimTree"}));

using ModelLibraryTest = EngineTest;

TEST_F(ModelLibraryTest, EveryModelAndSkinLoads)
{
    EXPECT_THAT(Assets::LoadAll<Template>("Models"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(Assets::LoadAll<Template>("Entities/Appearance"), testing::Not(testing::IsEmpty()));
    for (const Shared<Material>& skin : Assets::LoadAll<Material>("Models/Skins"))
        EXPECT_TRUE(skin->MainTexture()) << skin->Name();
}

} // namespace
} // namespace engine::test
