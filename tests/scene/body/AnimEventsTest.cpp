/*
 * Drives short animator runs and hand-made animation events through a character and checks what
 * they leave behind: spawned objects, animator triggers, head look and idle state. Most tests
 * build a person on the small test controller, set a trigger, let frames pass and read the result
 * from the animator or from CharacterAnimEvent. The waits are matched to event times and exit
 * times in that controller's JSON, so changing either side means changing both. The parameterized
 * test at the end uses the game's own creature templates instead and sends the event by hand.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "scene/body/AnimationFixture.h"
#include "scene/body/CharacterSkeleton.h"

namespace Zelk::test {
namespace {

class AnimEventsTest : public AnimationFixture {
protected:
    // Dereferences the component without a check, so it suits only objects built with a
    // CharacterAnimEvent, as MakePerson's are.
    CharacterAnimEvent& Events(const CharacterComponent& person) const
    {
        return *person.GetSceneObject().GetComponent<CharacterAnimEvent>();
    }

    // Stands in for an event read from a clip. The name stays unset because the tests hand the
    // record straight to a handler rather than having it dispatched by name.
    static Shared<engine::AnimationEvent> Record(std::string path, int number, std::string object)
    {
        Shared<engine::AnimationEvent> event = MakeShared<engine::AnimationEvent>();
        event->stringParameter = std::move(path);
        event->intParameter = number;
        event->templatePath = std::move(object);
        return event;
    }
};

TEST_F(AnimEventsTest, WhatAClipSpawnsLastsUntilTheCharacterIsReady)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    RunFrames(1);
    Anim().SetTrigger("ToFlourish");
    // Flourish spawns at 0.1 s and 0.2 s and reports AnimReady at 0.5 s. Stopping near 0.3 s
    // therefore sees both sparks before the report clears them; the next 0.3 s carries the clip
    // past it.
    RunSeconds(0.3f);
    const std::vector<Ref<SceneObject>> sparks = Events(*person).DynamicObjects();
    ASSERT_EQ(sparks.size(), 2u);
    for (const Ref<SceneObject>& spark : sparks)
        EXPECT_EQ(spark->Parent(), person->GetSceneObject().Find("Hand").Get());

    RunSeconds(0.3f);
    EXPECT_TRUE(Events(*person).DynamicObjects().empty());
    for (const Ref<SceneObject>& spark : sparks)
        EXPECT_FALSE(spark);
    // A second report with nothing left to remove must be harmless.
    Events(*person).AnimReady();
    EXPECT_TRUE(Events(*person).DynamicObjects().empty());
}

TEST_F(AnimEventsTest, ATemplateOnABoneIsFoundAgainByItsName)
{
    const Ref<SceneObject> body = Build(R"({"name": "Body", "components": {"CharacterComponent": {},
        "CharacterAnimEvent": {}, "CharacterSkeleton": {"HipsLink": "Hips"}},
        "children": [{"name": "Hips", "children": [{"name": "Spine", "children": [{"name": "Hand"}]}]}]})");
    ASSERT_TRUE(body);
    CharacterAnimEvent& events = *body->GetComponent<CharacterAnimEvent>();

    // The path leaves out Hips, the bone that HipsLink names, yet the spark must end up under
    // Body/Hips/Spine/Hand.
    events.SpawnTemplate(Record("Spine/Hand", 1, "Tests/Anim/Spark"));
    EXPECT_TRUE(events.DynamicObjects().empty()) << "only int 0 spawns";
    events.SpawnTemplate(Record("Spine/Hand", 0, "Tests/Anim/Spark"));
    ASSERT_EQ(events.DynamicObjects().size(), 1u);
    const Ref<SceneObject> spark = events.DynamicObjects().front();
    EXPECT_EQ(spark->Path(), "Body/Hips/Spine/Hand/Spark");

    // Removal has to match the bone as well as the template, so a path that leads nowhere leaves
    // the spark alone.
    events.RemoveTemplate(Record("Spine/Nowhere", 0, "Tests/Anim/Spark"));
    EXPECT_EQ(events.DynamicObjects().size(), 1u);
    events.RemoveTemplate(Record("Spine/Hand", 0, "Tests/Anim/Spark"));
    EXPECT_TRUE(events.DynamicObjects().empty());
    // The list is emptied at once, but the object itself is only expected to be gone after a
    // frame.
    RunFrames(1);
    EXPECT_FALSE(spark);
}

TEST_F(AnimEventsTest, AProjectileNeedsItsMuzzle)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    // The person's only child is Hand, so the Muzzle lookup finds nothing and no child may be
    // added.
    const int before = person->GetSceneObject().ChildCount();
    Events(*person).SpawnProjectile(Record("Muzzle", 0, "Tests/Anim/Spark"));
    EXPECT_EQ(person->GetSceneObject().ChildCount(), before);
}

TEST_F(AnimEventsTest, ALoopEndsEverySecondAndTheHeadLookWaitsForTheStateToEnd)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    RunFrames(1);
    Anim().SetTrigger("ToTalk");
    RunFrames(1);
    ASSERT_TRUE(Anim().CurrentState().IsName("Talk"));
    EXPECT_FALSE(person->HeadLookState());

    // Talk has an exit time of 1 on a clip 2 long, so the exit is due twice per pass of the clip.
    // The waits add up to about 0.96, 1.02, 1.92 and 2.04 s, just before and just after each full
    // second.
    RunSeconds(0.96f);
    EXPECT_FALSE(Anim().GetBool("LoopExit"));
    RunSeconds(0.06f);
    EXPECT_TRUE(Anim().GetBool("LoopExit"));
    // Without this reset the trigger would still read true, and the second exit could not be told
    // from the first.
    Anim().ResetTrigger("LoopExit");
    RunSeconds(0.9f);
    EXPECT_FALSE(Anim().GetBool("LoopExit"));
    RunSeconds(0.12f);
    EXPECT_TRUE(Anim().GetBool("LoopExit"));

    Anim().SetTrigger("Wakeup");
    RunFrames(2);
    EXPECT_TRUE(Anim().CurrentState().IsName("Idle"));
    EXPECT_TRUE(person->HeadLookState());
}

TEST_F(AnimEventsTest, LoweringTheWeaponStopsForAnythingToDo)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    RunFrames(1);
    // No transition in the controller uses BattleOut, so finding it cleared in Lower shows that
    // something other than a transition took it back.
    Anim().SetTrigger("BattleOut");
    Anim().SetTrigger("ToLower");
    RunFrames(2);
    ASSERT_TRUE(Anim().CurrentState().IsName("Lower"));
    EXPECT_FALSE(Anim().GetBool("BattleOut"));
    EXPECT_FALSE(Anim().GetBool("StopAnimation"));

    // Any target will do, so the person serves as its own; the link is cleared again at the end of
    // the test.
    person->mTarget = person;
    RunFrames(1);
    EXPECT_TRUE(Anim().GetBool("StopAnimation"));
    // Cleared by hand so that a second request during the same visit would show up in the next
    // three frames.
    Anim().ResetTrigger("StopAnimation");
    RunFrames(3);
    EXPECT_FALSE(Anim().GetBool("StopAnimation")) << "once a visit";
    person->mTarget = nullptr;
}

TEST_F(AnimEventsTest, TheFirstIdleStartsAtARandomPointUnlessAPoseCameFirst)
{
    // A fixed seed makes the random start repeatable. On the 2 s Stand clip, 0.05 of normalized
    // time is 0.1 s.
    Random::Seed(7);
    const Ref<CharacterComponent> idler = MakePerson();
    ASSERT_TRUE(idler);
    RunFrames(1);
    EXPECT_GT(Anim().CurrentState().normalizedTime, 0.05f);
    EXPECT_FALSE(Events(*idler).randomIdle);

    // MakePerson points Anim() at the newest person, so every check on the idler's animator has to
    // come before this line.
    const Ref<CharacterComponent> poser = MakePerson("Tests/Anim/Posing");
    ASSERT_TRUE(poser);
    RunFrames(1);
    Anim().SetTrigger("Wakeup");
    RunFrames(1);
    ASSERT_TRUE(Anim().CurrentState().IsName("Idle"));
    EXPECT_LT(Anim().CurrentState().normalizedTime, 0.05f);
}

/// The game's own bodies, each as a level places it.
class GameBodyEventsTest : public AnimEventsTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(GameBodyEventsTest, TheCharacterHearsTheClipsOfItsBody)
{
    const Ref<SceneObject> body = Build(fmt::format(R"({{"template": "Entities/Creature/{}"}})", GetParam()));
    ASSERT_TRUE(body);
    const Ref<CharacterComponent> person = body->GetComponent<CharacterComponent>();
    person->SetEntity(MakeCharacter());
    RunFrames(3);
    ASSERT_TRUE(person->InIdleState());

    person->WaitAnimation();
    const Shared<engine::AnimationEvent> ready = MakeShared<engine::AnimationEvent>();
    ready->name = "AnimReady";
    // The event goes to the object that carries the animator, not to the character directly, so
    // the route between the two is tested as well.
    ready->SendTo(person->GetAnimator()->GetSceneObject());
    EXPECT_TRUE(person->InIdleState()) << "the clip's report reaches the character";
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("receives the animation event"))));
}

INSTANTIATE_TEST_SUITE_P(Bodies, GameBodyEventsTest, testing::Values("BaseMale11", "BaseFemale6", "SeabedDog"));

} // namespace
} // namespace Zelk::test
