/*
 * Plays small scripts whose trigger waits for something in the world (the player's distance, the
 * clock, a rest, the way out of the level, a key let go) and checks when its child starts. Await
 * starts the trigger, the test then changes the world, and the child's actor leaves its name in
 * the shared trail. Distance and date triggers are polled, so Pass has to run before a later
 * change shows; the level exit starts its children inside the call that raises it. Trail and
 * waiting triggers carry over from step to step, so the tests clear the one and end the others in
 * between.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "frontend/gamepad/GamepadLayout.h"
#include "game/time/WorldTime.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/nodes/triggers/TriggerTest.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using test::trail;
using testing::Contains;
using testing::HasSubstr;

constexpr std::int64_t Hour = WorldTime::HourInMs;

class WorldTriggersTest : public test::TriggerTest {
protected:
    WorldTriggersTest()
    {
        player = Person("Player", Caps::Player);
        // Frames have to pass between creating the player and asking the world for the control,
        // which comes with the character.
        RunFrames();
        // The player's character brings its own control.
        control = Game::World()->Player();
    }
    // The input type is static and outlasts the fixture, so the switch to Xbox in the key test is
    // undone here for the tests that follow.
    ~WorldTriggersTest() override { InputManager::SetInputType(InputType::KeyMouse); }

    static void Place(const Ref<CharacterComponent>& person, const Vector3& position)
    {
        person->GetSceneObject().GetTransform().SetPosition(position);
    }

    /// The length that a rest of eight hours has after the owner's triggers had their say, and whether it goes on.
    static std::pair<std::int64_t, bool> Rest()
    {
        // The handlers change the length in place: eight hours go in, and what they left of them
        // comes back. With no trigger listening the result is eight hours and true.
        std::int64_t length = 8 * Hour;
        const bool goesOn = Game::World()->onScrollTime().AskAll(length);
        return {length, goesOn};
    }

    Ref<CharacterComponent> player;
    Ref<PlayerControl> control;
};

TEST_F(WorldTriggersTest, ADistanceTriggerFiresWhenThePlayerIsStrictlyNearerOrFarther)
{
    const Ref<CharacterComponent> guard = Person("Guard");
    struct Case {
        std::string keys;
        Vector3 player;
        bool fires;
    };
    // Distances are taken from the guard, which is never moved, and equality never fires: (3, 0,
    // 4) is exactly 5 away and fails both "nearer than 5" and, as (0, 3, 4), "farther than 5".
    // Height counts too: (0, 4, 3) would be 3 away on the ground and fire, but is 5 away in space.
    // (0, 3, 5) is about 5.83 away and so is farther.
    const Case cases[] = {
        {R"("distance": 5)", {3, 0, 0}, true},
        {R"("distance": 5)", {3, 0, 4}, false},
        {R"("distance": 5)", {0, 4, 3}, false},
        {R"("distance": 0)", {0, 0, 0}, false},
        {R"("distance": 0, "distanceCondition": "GreaterThan")", {0, 0.01f, 0}, true},
        {R"("distance": 0, "distanceCondition": "GreaterThan")", {0, 0, 0}, false},
        {R"("distance": 5, "distanceCondition": "GreaterThan")", {0, 3, 4}, false},
        {R"("distance": 5, "distanceCondition": "GreaterThan")", {0, 3, 5}, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.keys);
        Place(player, given.player);
        Await(R"("class": "CharacterDistanceTriggerNode", "objectName": "Guard", )" + given.keys);
        // Read without a Pass in between: a condition that holds at the start fires at once.
        EXPECT_EQ(trail == "a", given.fires);
        trail.clear();
        // The wait belongs to the object it names, so stopping the guard ends it. Left running,
        // the unmet "nearer than 5" of the second case would be met when the fourth puts the
        // player at the guard's feet, and its "a" would spoil a later check.
        guard->StopPrevBehavior();
        Pass();
        EXPECT_EQ(Running(), 0) << "the guard's script ends the wait";
    }
}

TEST_F(WorldTriggersTest, ADistanceTriggerWaitsThroughABattleAndEndsWithItsObject)
{
    const Ref<CharacterComponent> guard = Person("Guard");
    Place(player, {1, 0, 0});
    // The flag is set by hand, without a real fight. The player is already near enough, so the
    // empty trail shows that the battle holds the trigger back, and the later "a" that it was kept
    // waiting and not dropped.
    Game::World()->battle().mInBattle = true;
    Await(R"("class": "CharacterDistanceTriggerNode", "objectName": "Guard", "distance": 2)");
    Pass();
    EXPECT_EQ(trail, "");
    Game::World()->battle().mInBattle = false;
    Pass();
    EXPECT_EQ(trail, "a");
    trail.clear();

    // At 9 the condition is unmet, so the trigger is still waiting when its guard is destroyed.
    // Moving the player to 0 afterwards would satisfy it, which proves that the wait is gone and
    // not merely unmet.
    Place(player, {9, 0, 0});
    Await(R"("class": "CharacterDistanceTriggerNode", "objectName": "Guard", "distance": 2)");
    engine::Destroy(&guard->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(Running(), 0);
    Place(player, {0, 0, 0});
    Pass();
    EXPECT_EQ(trail, "");

    // The guard no longer exists, so the start fails: the error names the node and the object, and
    // nothing is left in the runner.
    Await(R"("class": "CharacterDistanceTriggerNode", "objectName": "Guard", "distance": 2)");
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("CharacterDistanceTriggerNode"), HasSubstr("Guard"))));
    EXPECT_EQ(Running(), 0);
}

TEST_F(WorldTriggersTest, ADateTriggerWaitsForTheStoredTimePlusItsSpan)
{
    test::SetWorldTime(10 * Hour);
    Await(R"("class": "TimeDateTriggerNode", "time": 9, "mode": "Hour")");
    EXPECT_EQ(trail, "a") << "without a stored time the span counts from the clock's start";
    trail.clear();

    // The stamp is text in milliseconds. 9 h stored plus a span of 2 h is due at 11 h: not at 10
    // h, not one millisecond before 11 h, but at 11 h exactly.
    Keywords().AddKeyValue("_SEEN", std::to_string(9 * Hour));
    Await(R"("class": "TimeDateTriggerNode", "time": 2, "mode": "Hour", "offsetValue": "_SEEN")");
    Pass();
    EXPECT_EQ(trail, "");
    test::SetWorldTime(11 * Hour - 1);
    Pass();
    EXPECT_EQ(trail, "");
    test::SetWorldTime(11 * Hour);
    Pass();
    EXPECT_EQ(trail, "a");
    trail.clear();

    // The new value replaces the stamp under the same key. Read as 0 it makes the trigger due at 2
    // h, long past at 11 h, and the script goes on with a warning instead of an error.
    Keywords().AddKeyValue("_SEEN", "soon");
    Await(R"("class": "TimeDateTriggerNode", "time": 2, "mode": "Hour", "offsetValue": "_SEEN")");
    EXPECT_EQ(trail, "a") << "a stamp that is no number counts as the clock's start";
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Failed to parse time(soon)")));

    // The mode has no default: without it the load itself fails.
    EXPECT_FALSE(StateNode::LoadSequenceFromString(
        R"({"entry": "t", "states": {"t": {"class": "TimeDateTriggerNode", "time": 2}}})"));
    TakeErrors();
}

TEST_F(WorldTriggersTest, ARaidCutsTheRestShortUnlessADogKeepsWatch)
{
    // A chance of -1 strikes at the very start of the rest and leaves none of it, unlike the -100
    // further down, which never strikes.
    Await(R"("class": "OffenseRestNode", "chance": -1)");
    EXPECT_EQ(Rest(), std::make_pair(std::int64_t{0}, false));
    // The rest is cut inside the question itself, but the child starts at the runner's next poll,
    // which Fired makes.
    EXPECT_TRUE(Fired());
    EXPECT_EQ(Rest(), std::make_pair(std::int64_t{0}, false)) << "it judges every rest until its script stops";
    behavior->StopPrevBehavior();
    EXPECT_EQ(Rest(), std::make_pair(8 * Hour, true));

    // This chance strikes for sure, at a random moment between a tenth and nine tenths of the
    // rest: from 48 minutes to 7 hours 12 minutes of the eight hours. Twenty rests sample that
    // range, and as no poll comes between them, the child still starts just once.
    Await(R"("class": "OffenseRestNode", "chance": 1000)");
    for (int rest = 0; rest < 20; ++rest) {
        const auto [length, goesOn] = Rest();
        EXPECT_FALSE(goesOn);
        EXPECT_GE(length, 8 * Hour / 10);
        EXPECT_LE(length, 8 * Hour * 9 / 10);
    }
    EXPECT_TRUE(Fired());
    behavior->StopPrevBehavior();

    Await(R"("class": "OffenseRestNode", "chance": -100)");
    EXPECT_EQ(Rest(), std::make_pair(8 * Hour, true));
    behavior->StopPrevBehavior();

    // The chance of 1000 that struck in all twenty rests above now leaves the rest whole, so the
    // perk of a team mate outweighs even a sure raid.
    const Ref<CharacterComponent> dog = Person("Rex", Caps::TeamMate);
    dog->GetCharacter()->CharProto()->Stats.PerksObservable.Add(Perk::SP_DOG_Watchdog);
    RunFrames();
    Await(R"("class": "OffenseRestNode", "chance": 1000)");
    EXPECT_EQ(Rest(), std::make_pair(8 * Hour, true));
    EXPECT_FALSE(Fired());
}

TEST_F(WorldTriggersTest, ARaidBreaksOffTheRestWhateverTheOtherWatchesSay)
{
    // The quiet camp starts listening after the raiding one, so its consent comes on top of a
    // refusal already given and must not overwrite it.
    const Ref<SceneObject> quiet = engine::Scene::Create("QuietCamp");
    quiet->AddComponent<InteractiveComponent>()->SetEntity(MakeShared<Behavior>());
    Await(R"("class": "OffenseRestNode", "chance": -1)");
    Await(R"("class": "OffenseRestNode", "chance": -100)", quiet);

    Game::World()->ScrollTime(8 * Hour, true);
    EXPECT_TRUE(Fired()) << "the camp that never strikes does not call off the raid of the other";
}

TEST_F(WorldTriggersTest, TheLevelExitStartsTheChildrenOnceAndOnlyWhileTheOwnerIsThere)
{
    Await(R"("class": "PlayerLevelOutNode")");
    // A second node on the same owner: both hear the one exit, in the order they were started.
    Play(R"({"again": {"class": "PlayerLevelOutNode", "child": ["b"]}, "b": {"class": "ActorNode"}})", owner);
    EXPECT_EQ(Running(), 0) << "it is never in the runner";
    control->LevelOut();
    EXPECT_EQ(trail, "ab") << "each started node fires once, at once";

    trail.clear();
    const Ref<SceneObject> chest = engine::Scene::Create("Chest");
    Await(R"("class": "PlayerLevelOutNode")", chest);
    // The trigger goes with its owner. The empty trail also shows that the two nodes fired above
    // do not answer a second exit.
    engine::Destroy(chest);
    RunFrames();
    control->LevelOut();
    EXPECT_EQ(trail, "");
}

TEST_F(WorldTriggersTest, KeyTriggersFireWhenTheirKeyIsLetGo)
{
    // Frames run after each change, so that a press and its release are handled apart and the
    // trail can be read between them.
    const auto press = [this](engine::KeyCode key, bool down) {
        engine::Input::Push(engine::ButtonChanged{key, down});
        RunFrames();
    };
    Await(R"("class": "KeyboardEventNode", "keycode": "Escape")");
    press(engine::KeyCode::Space, true);
    press(engine::KeyCode::Space, false);
    press(engine::KeyCode::Escape, true);
    EXPECT_EQ(trail, "");
    press(engine::KeyCode::Escape, false);
    EXPECT_EQ(trail, "a");

    trail.clear();
    InputManager::SetInputType(InputType::Xbox);
    // Actions are numbered from 1 and the layout's table from 0, hence the step back by one.
    const auto button = [](InputManager::GamepadAction action) {
        return InputManager::GetGamepadLayout()->actionKeyCode.at(static_cast<std::size_t>(engine::ToInt(action) - 1));
    };
    Await(R"("class": "GamepadEventNode", "action": "B")");
    press(button(InputManager::GamepadAction::A), true);
    press(button(InputManager::GamepadAction::A), false);
    press(button(InputManager::GamepadAction::B), true);
    EXPECT_EQ(trail, "");
    press(button(InputManager::GamepadAction::B), false);
    EXPECT_EQ(trail, "a");

    EXPECT_FALSE(
        StateNode::LoadSequenceFromString(R"({"entry": "k", "states": {"k": {"class": "KeyboardEventNode"}}})"));
    TakeErrors();
}

} // namespace
} // namespace Zelk
