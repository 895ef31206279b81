/*
 * Drives a character's animator through UpdateAnimState and PlayAnim and reads the result back
 * through Anim(). The tests change the record or the component first, then call UpdateAnimState,
 * since that call carries the change over to the animator. Values and triggers stay in the
 * animator between calls, so a test resets a trigger by hand before it looks for the next one.
 */
#include "combat/camera/CameraControl.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "scene/body/AnimationFixture.h"
#include "scene/control/CharacterControl.h"

namespace Zelk::test {
namespace {

using testing::ElementsAre;

/// A controller that has lost its nerve.
class PanickedControl final : public CharacterControl {
public:
    static void Describe(engine::Type<PanickedControl>&) {}
    bool HasPanic() const override { return true; }
};

class CharacterAnimationTest : public AnimationFixture {
protected:
    // The constructor runs before the test body, so the type is registered by the time a test adds
    // the component.
    CharacterAnimationTest() { engine::Types::Register<PanickedControl>(); }
};

TEST_F(CharacterAnimationTest, ParametersFollowTheCharacterAndAreWrittenOnlyWhenTheyChange)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    person->directioanlRequest.x = 1;
    character->SetInBattle(true);
    // HasPanic() of this controller is what turns the Panic parameter to 1 below.
    person->SetController(person->GetSceneObject().AddComponent<PanickedControl>());
    person->UpdateAnimState();

    EXPECT_TRUE(Anim().GetBool("JoyMovement"));
    EXPECT_TRUE(Anim().GetBool("BattleMode"));
    EXPECT_FLOAT_EQ(Anim().GetFloat("Panic"), 1);
    EXPECT_FALSE(Anim().GetBool("HasPath"));
    EXPECT_FLOAT_EQ(Anim().GetFloat("Speed"), 0) << "a standing character";

    // Nothing changed for the character, so what the animator holds is left alone.
    Anim().SetBool("JoyMovement", false);
    // Both values contradict the character's state, so a needless rewrite would show: JoyMovement
    // would return to true and Panic to 1.
    Anim().SetFloat("Panic", 0.5f);
    person->UpdateAnimState();
    EXPECT_FALSE(Anim().GetBool("JoyMovement"));
    EXPECT_FLOAT_EQ(Anim().GetFloat("Panic"), 0.5f);

    person->directioanlRequest.x = 0;
    person->UpdateAnimState();
    EXPECT_FALSE(Anim().GetBool("JoyMovement"));
    EXPECT_TRUE(person->HasAnimatorParameter("RotationSpeed"));
    // Parameter names are told apart by case.
    EXPECT_FALSE(person->HasAnimatorParameter("rotationspeed"));
}

TEST_F(CharacterAnimationTest, LeavingBattleLowersTheWeaponAndEndsAShortStun)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    character->SetInBattle(true);
    person->UpdateAnimState();
    EXPECT_FALSE(Anim().GetBool("BattleOut"));

    character->SetInBattle(false);
    person->UpdateAnimState();
    EXPECT_TRUE(Anim().GetBool("BattleOut"));
    Anim().ResetTrigger("BattleOut");
    character->SetInBattle(true);
    // This update has to see the character in battle; without it the next one would find no change
    // from battle to peace.
    person->UpdateAnimState();

    character->SetInBattle(false);
    // A stun of 3 is short enough to end with the battle: it drops to 0, and Wakeup fires in place
    // of BattleOut.
    character->SetStunLeft(3);
    character->SetAP(0);
    person->UpdateAnimState();
    EXPECT_FALSE(Anim().GetBool("BattleOut")) << "a stunned body gets up instead";
    EXPECT_TRUE(Anim().GetBool("Wakeup"));
    EXPECT_EQ(character->StunLeft(), 0);
    EXPECT_EQ(character->AP(), character->Stats().ActionPoints()) << "out of battle the points fill up";

    // A trigger left set from the step before would make the last check fail.
    Anim().ResetTrigger("Wakeup");
    character->SetStunLeft(100);
    person->UpdateAnimState();
    EXPECT_EQ(character->StunLeft(), 100) << "an unlimited stun stays";
    EXPECT_FALSE(Anim().GetBool("Wakeup"));
}

TEST_F(CharacterAnimationTest, InBattleFarFromTheCameraAnimatesFiveTimesAsFast)
{
    const Ref<SceneObject> camera = Build(R"({"name": "Camera"})");
    const Ref<CameraControl> control = camera->AddComponent<CameraControl>();
    Game::World()->SetCameraControl(control);
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    character->SetInBattle(true);

    // The camera was built without a position of its own. At 49 units the speed is still 1 and at
    // 51 it is 5, so the limit lies between the two.
    person->GetTransform().SetPosition({0, 0, 49});
    person->UpdateAnimState();
    EXPECT_FLOAT_EQ(Anim().Speed(), 1);
    person->GetTransform().SetPosition({0, 0, 51});
    person->UpdateAnimState();
    EXPECT_FLOAT_EQ(Anim().Speed(), 5);
    // The far-off factor multiplies the speed that was asked for, 0.5 * 5 = 2.5, and that speed is
    // kept: once the battle ends, 0.5 is left.
    person->SetAnimSpeed(0.5f);
    EXPECT_FLOAT_EQ(Anim().Speed(), 2.5f);

    character->SetInBattle(false);
    person->UpdateAnimState();
    EXPECT_FLOAT_EQ(Anim().Speed(), 0.5f);
    // Takes the test's camera out of the world again, so that the world does not go on naming it
    // after the test.
    Game::World()->SetCameraControl(nullptr);
}

TEST_F(CharacterAnimationTest, PlayAnimNeedsAnAnimatorAndAnActiveCharacter)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    person->lastRandomIdleTimer = 5;
    person->PlayAnim("Talk");
    EXPECT_TRUE(Anim().CurrentState().IsName("Talk"));
    EXPECT_EQ(person->lastRandomIdleTimer, 0);

    person->PlayAnim("Idle");
    person->SetEnabled(false);
    person->lastRandomIdleTimer = 5;
    // On a disabled component the animation stays as it was, yet the idle timer is still set back
    // from 5 to 0.
    person->PlayAnim("Talk");
    EXPECT_TRUE(Anim().CurrentState().IsName("Idle"));
    EXPECT_EQ(person->lastRandomIdleTimer, 0);

    // Made with an empty argument, this person has no animator; PlayAnim then logs exactly one
    // error and returns.
    const Ref<CharacterComponent> statue = MakePerson("");
    ASSERT_TRUE(statue);
    statue->PlayAnim("Talk");
    EXPECT_THAT(TakeErrors(), ElementsAre("PlayAnim: 'Person' trying to play 'Talk' but Animator is null"));
}

} // namespace
} // namespace Zelk::test
