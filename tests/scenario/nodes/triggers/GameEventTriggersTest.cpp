/*
 * Checks the script nodes that wait for a game event and then start their children. A test plays
 * one trigger with Await, raises events through the shared Events(), and asks Fired whether the
 * children were started. A trigger is tied to the behaviour script of a character and lets go of
 * its event when that script stops, so many tests also look at whether the event still has
 * listeners. Near misses are usually raised before the matching event, so that a filter that lets
 * too much through would be noticed.
 */
#include "foundation/entities/Entity.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/containers/DoorComponent.h"
#include "rules/items/Item.h"
#include "scenario/nodes/triggers/TriggerTest.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

using Command = GameEvents::CommunicationEventType;
using test::trail;
using testing::Contains;
using testing::HasSubstr;

class GameEventTriggersTest : public test::TriggerTest {
protected:
    // The two prototypes differ in nothing but their names, so a trigger that tells them apart
    // must be comparing prototypes.
    GameEventTriggersTest()
    {
        WriteContent("Entities/Item/Nail.asset.json", R"({"class": "ItemProto"})");
        WriteContent("Entities/Item/Pipe.asset.json", R"({"class": "ItemProto"})");
    }

    // Each call creates a new entity. The item in an event is therefore not the object named in
    // the trigger's keys, and a match must rest on the prototype.
    static Shared<Item> Make(std::string_view name)
    {
        return LoadPrototype<EntityProto>("Entities/Item/", name)->CreateEntity().As<Item>();
    }
    // Saves a real item to get the JSON that the node will load. The result is one key with its
    // value and no outer braces, ready to be joined to the other keys.
    static std::string ItemKey(std::string_view name) { return "\"item\": " + Entity::Save(Make(name)).ToString(); }

    /// Stops the owner's behaviour script, which lets go of its triggers.
    void StopScript() const { behavior->StopPrevBehavior(); }
};

// One row of the table below. The lambdas capture nothing, so they convert to plain function
// pointers.
struct PlainEvent {
    const char* node;
    void (*raise)();
    bool (*listening)();
    // Set for the inventory event alone, which gives up its subscription when it fires; the others
    // keep theirs until the script stops.
    bool unsubscribesOnFiring;
};

TEST_F(GameEventTriggersTest, AnEventFiresItsTriggerAtTheNextPollAndAStoppedScriptLetsGoOfIt)
{
    const PlainEvent events[] = {
        {"OnInvetoryOpenEventNode", [] { Events().OnInvetoryOpen(); }, [] { return !Events().onInvetoryOpen.Empty(); },
         true},
        {"StunEventNode", [] { Events().OnStun(); }, [] { return !Events().onStun.Empty(); }, false},
        {"OnMinuteTimeEventNode", [] { Events().OnMinuteTime(); }, [] { return !Events().onMinuteTimeEvent.Empty(); },
         false},
        {"OnChangeDaytimeEventNode", [] { Events().DoChangeDaytime(); },
         [] { return !Events().onChangeDaytime.Empty(); }, false},
        {"OnVehicleVehicleFuelFinishedNode", [] { Events().OnVehicleFuelFinished(); },
         [] { return !Events().onVehicleFuelFinished.Empty(); }, false},
    };
    for (const PlainEvent& event : events) {
        SCOPED_TRACE(event.node);
        Await(fmt::format(R"("class": "{}")", event.node));
        ASSERT_TRUE(event.listening());
        EXPECT_FALSE(Fired()) << "nothing happened yet";
        // Raising the event just marks the trigger. Its children start at the next poll, which
        // Fired makes, so the trail must still be empty in between.
        event.raise();
        EXPECT_EQ(trail, "") << "the children wait for the runner";
        EXPECT_TRUE(Fired());
        EXPECT_EQ(event.listening(), !event.unsubscribesOnFiring);
        StopScript();
        EXPECT_FALSE(event.listening());

        // The second round stops the script before anything is raised. The trigger must be gone by
        // then, and nothing may be left running that a late event could wake.
        Await(fmt::format(R"("class": "{}")", event.node));
        StopScript();
        EXPECT_FALSE(event.listening());
        event.raise();
        EXPECT_FALSE(Fired()) << "a stopped trigger starts nothing";
        EXPECT_EQ(Running(), 0);
    }
}

TEST_F(GameEventTriggersTest, ATriggerWhoseOwnerHasNoBehaviourIsLoggedAndStops)
{
    // A bare object has no BehaviorComponent, so there is no script whose end could release the
    // trigger. The node logs this, subscribes to nothing and ends.
    Await(R"("class": "StunEventNode")", engine::Scene::Create("Rock"));
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("StunEventNode"), HasSubstr("BehaviorComponent"))));
    EXPECT_TRUE(Events().onStun.Empty());
    EXPECT_EQ(Running(), 0);
}

TEST_F(GameEventTriggersTest, ItemTriggersWaitForTheirPrototypeAndTheirOwner)
{
    Await(R"("class": "PlayerTakeItemEventNode", )" + ItemKey("Nail"));
    Events().OnPlayerTakeItem(Make("Pipe"));
    EXPECT_FALSE(Fired());
    Events().OnPlayerTakeItem(Make("Nail"));
    EXPECT_TRUE(Fired());
    EXPECT_TRUE(Events().onPlayerTakeItem.Empty());

    // The two events that follow each meet one condition and fail the other: the right item with
    // the wrong owner, then the right owner with the wrong item. Both conditions must hold at
    // once.
    Await(R"("class": "OnTakeItemEventNode", "ownerNameFilter": "Ada", )" + ItemKey("Nail"));
    Events().OnTakeItem("Bo", Make("Nail"));
    Events().OnTakeItem("Ada", Make("Pipe"));
    EXPECT_FALSE(Fired());
    Events().OnTakeItem("Ada", Make("Nail"));
    EXPECT_TRUE(Fired());

    // Without an item there is nothing to wait for. The error names the node and the missing key,
    // and no subscription is made.
    Await(R"("class": "PlayerTakeItemEventNode")");
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("PlayerTakeItemEventNode"), HasSubstr("item"))));
    EXPECT_TRUE(Events().onPlayerTakeItem.Empty());
}

TEST_F(GameEventTriggersTest, AConsumableTriggerListensForTheNamedCharacterAndStopsWithItsScript)
{
    const Ref<CharacterComponent> ada = Person("Ada");
    const Ref<CharacterComponent> bo = Person("Bo");
    const std::string keys = R"("class": "CharacterConsumableApplyNode", "objectName": "Ada", )" + ItemKey("Nail");
    Await(keys);
    // The consumer and the item are each wrong once before both are right.
    Events().OnPlayerConsumableApply(Make("Nail"), bo);
    Events().OnPlayerConsumableApply(Make("Pipe"), ada);
    EXPECT_FALSE(Fired());
    Events().OnPlayerConsumableApply(Make("Nail"), ada);
    EXPECT_TRUE(Fired());

    Await(keys);
    StopScript();
    EXPECT_FALSE(Events().onPlayerConsumableApply.Empty()) << "the owner's script is not the one it listens for";
    // The subscription belongs to the script of the character named in objectName, so stopping
    // Ada's script is what ends it.
    ada->StopPrevBehavior();
    EXPECT_TRUE(Events().onPlayerConsumableApply.Empty());
}

TEST_F(GameEventTriggersTest, KillAndBattleTriggersFilterByNameAndFaction)
{
    const Ref<CharacterComponent> boss = Person("Boss");
    const Ref<CharacterComponent> guard = Person("Guard");
    boss->GetCharacter()->SetFraction("raiders");
    guard->GetCharacter()->SetFraction("guards");
    struct Case {
        std::string keys;
        Ref<CharacterComponent> victim;
        Ref<CharacterComponent> aggressor;
        bool fires;
    };
    // A row gives the keys, the victim, the aggressor and the expected answer. Where name and
    // faction are both set, both must match: Boss has the right name but belongs to the raiders,
    // so asking for guards does not fire. With filterMode set to Aggressor the victim keys are
    // applied to the attacker, so raiders fires when Boss attacks and not when he is attacked.
    const Case cases[] = {
        {R"("class": "CharacterKillEventNode")", guard, boss, true},
        {R"("class": "CharacterKillEventNode", "targetFractionName": "raiders")", guard, boss, false},
        {R"("class": "CharacterKillEventNode", "targetFractionName": "raiders")", boss, guard, true},
        {R"("class": "CharacterKillEventNode", "targetName": "Boss", "targetFractionName": "guards")", boss, guard,
         false},
        {R"("class": "OnCharacterWantBattleEventNode", "victimName": "Guard")", guard, boss, true},
        {R"("class": "OnCharacterWantBattleEventNode", "filterMode": "Aggressor", "victimFractionName": "raiders")",
         guard, boss, true},
        {R"("class": "OnCharacterWantBattleEventNode", "filterMode": "Aggressor", "victimFractionName": "raiders")",
         boss, guard, false},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.keys);
        Await(given.keys);
        // Both events are raised for every row, whichever one the trigger waits for, so a row that
        // must stay silent also shows that the other event does not wake it.
        Events().OnCharacterKill(given.victim, given.aggressor);
        Events().OnCharacterWantBattle(given.victim, given.aggressor);
        EXPECT_EQ(Fired(), given.fires);
        // Rows that did not fire are still listening, and without this a trigger left over from
        // one row could answer for the next.
        StopScript();
    }
}

TEST_F(GameEventTriggersTest, ADialogTriggerComparesWithItsExpandedNameAndWaitsForItsType)
{
    const Ref<CharacterComponent> boss = Person("Boss");
    const Ref<CharacterComponent> guard = Person("Guard");
    Keywords().AddKeyValue("PARTNER", "Boss");
    // The keyword stands for Boss. The first event below has the right name and the wrong type,
    // the second the right type and the wrong name.
    Await(R"("class": "OnDialogEventNode", "filterName": "$PARTNER$", "dialogType": "DialogEnd")");
    Events().OnDialog(boss, GameEvents::DialogEventType::DialogBegin);
    Events().OnDialog(guard, GameEvents::DialogEventType::DialogEnd);
    EXPECT_FALSE(Fired());
    Events().OnDialog(boss, GameEvents::DialogEventType::DialogEnd);
    EXPECT_TRUE(Fired());
}

TEST_F(GameEventTriggersTest, ALockTriggerWaitsForACrackOfItsLockUnlessToldOtherwise)
{
    const Ref<LockerComponent> chest = engine::Scene::Create("Chest")->AddComponent<LockerComponent>();
    const Ref<LockerComponent> door = engine::Scene::Create("Door")->AddComponent<LockerComponent>();
    using Type = GameEvents::LockInteractEventType;
    // No interactType is given, so the trigger falls back to waiting for a crack; opening the same
    // chest does not count, nor does a crack of another lock.
    Await(R"("class": "OnLockInteractEventNode", "targetName": "Chest")");
    Events().OnLockInteract(chest, Type::LockOpen);
    Events().OnLockInteract(door, Type::LockCrack);
    EXPECT_FALSE(Fired());
    Events().OnLockInteract(chest, Type::LockCrack);
    EXPECT_TRUE(Fired());
    StopScript();

    Await(R"("class": "OnLockInteractEventNode", "interactType": "LockPick")");
    Events().OnLockInteract(door, Type::LockPick);
    EXPECT_TRUE(Fired()) << "without a name any lock will do";
}

TEST_F(GameEventTriggersTest, ADestructibleTriggerWantsANameOrItsOwnLocksFaction)
{
    const Ref<LockerComponent> door = engine::Scene::Create("Door")->AddComponent<LockerComponent>();
    const Ref<LockerComponent> gate = engine::Scene::Create("Gate")->AddComponent<LockerComponent>();
    Keywords().AddKeyValue("TARGET", "Gate");
    Await(R"("class": "DestroyDestructibleNode", "targetName": "$TARGET$")");
    Events().OnDestroyDestructible(door);
    EXPECT_FALSE(Fired());
    Events().OnDestroyDestructible(gate);
    EXPECT_TRUE(Fired());
    StopScript();

    // The faction alone is not compared with the destroyed object by itself: the filter needs a
    // lock on the owner, and this owner has none, so the gate that fired the trigger above does
    // nothing here.
    Await(R"("class": "DestroyDestructibleNode", "targetFractionName": "guards")");
    Events().OnDestroyDestructible(gate);
    EXPECT_FALSE(Fired()) << "the owner carries no lock";
    StopScript();
    Await(R"("class": "DestroyDestructibleNode")");
    Events().OnDestroyDestructible(gate);
    EXPECT_FALSE(Fired()) << "with neither key it never fires";
}

TEST_F(GameEventTriggersTest, ATheftTriggerFiresForItsVictimAndItemAndRefusesWhenToldTo)
{
    const Ref<CharacterComponent> boss = Person("Boss");
    const Ref<CharacterComponent> guard = Person("Guard");
    // The value returned by OnTrySteal is the refusal: true means that the theft is denied. Each
    // of the first three attempts fails one filter, so it is neither refused nor noticed.
    Await(R"("class": "OnTryStealEventNode", "filterName": "Boss", "filterItemName": "Nail", "denySteal": "true")");
    EXPECT_FALSE(Events().OnTrySteal(boss, nullptr)) << "an attempt without an item";
    EXPECT_FALSE(Events().OnTrySteal(boss, Make("Pipe")));
    EXPECT_FALSE(Events().OnTrySteal(guard, Make("Nail")));
    EXPECT_FALSE(Fired());
    EXPECT_TRUE(Events().OnTrySteal(boss, Make("Nail")));
    EXPECT_TRUE(Fired());
    // The refusal is given at once and does not wait for a poll. Firing does not use the trigger
    // up, so a second attempt is refused as well.
    EXPECT_TRUE(Events().OnTrySteal(boss, Make("Nail"))) << "it goes on refusing until its script stops";
    StopScript();
    EXPECT_FALSE(Events().OnTrySteal(boss, Make("Nail")));

    // With no filters any attempt will do, even one without an item. Since denySteal is not set,
    // the trigger fires but the answer stays false.
    Await(R"("class": "OnTryStealEventNode")");
    EXPECT_FALSE(Events().OnTrySteal(guard, nullptr)) << "the theft goes on to its roll";
    EXPECT_TRUE(Fired());
}

TEST_F(GameEventTriggersTest, TwoCharactersLinkTalkAndCloseThroughTheirTriggers)
{
    const Ref<CharacterComponent> ada = Person("Ada");
    const Ref<CharacterComponent> bo = Person("Bo");
    const Ref<CharacterComponent> cy = Person("Cy");
    const Ref<SceneObject> boObject = &bo->GetSceneObject();
    // The link is kept as a value on each character's entity and holds the name of the other one,
    // so it has to be read on both sides.
    const auto linkOf = [](const Ref<CharacterComponent>& person) {
        return person->GetEntity()->GetValue("__COMMUNICATIONOBJ");
    };

    Await(R"("class": "OnCharacterCommunicationCommandEventNode", "command": "Connect")", boObject);
    // The command is addressed to Bo and comes from Ada. It is accepted at once, while the
    // children of the trigger start later, and it writes the link on both characters.
    EXPECT_TRUE(Events().OnCharacterCommunicationCommand(Command::Connect, bo, ada));
    EXPECT_TRUE(Fired());
    EXPECT_EQ(linkOf(ada), "Bo");
    EXPECT_EQ(linkOf(bo), "Ada");
    // Bo is still linked to Ada, so the request from Cy is refused and must leave no half-made
    // link on Cy.
    EXPECT_FALSE(Events().OnCharacterCommunicationCommand(Command::Connect, bo, cy))
        << "a linked character cannot be linked again";
    EXPECT_EQ(linkOf(cy), "");

    Await(R"("class": "OnCharacterCommunicationCommandEventNode", "command": "Talk")", boObject);
    // Plays the sending node with the given character as its owner and returns y when the command
    // was accepted and n when it was not. The node names no receiver, so it has to find one
    // through the sender's link. The exchange empties the trail as it hands it over, which the
    // last check of this test relies on.
    const auto send = [&](const Ref<CharacterComponent>& from, std::string_view command) {
        trail.clear();
        Play(fmt::format(R"({{"s": {{"class": "SendCommunicationCommandNode", "command": "{}", "child": ["y", "n"]}},
                              "y": {{"class": "ActorNode"}}, "n": {{"class": "ActorNode"}}}})",
                         command),
             &from->GetSceneObject());
        return std::exchange(trail, "");
    };
    EXPECT_EQ(send(cy, "Talk"), "n") << "an unlinked character has nobody to talk to";
    EXPECT_FALSE(Fired());
    EXPECT_EQ(send(ada, "Talk"), "y");
    EXPECT_TRUE(Fired());

    Await(R"("class": "OnCharacterCommunicationCommandEventNode", "command": "Close")", boObject);
    // Closing from one side must clear the link on both, or the other character could not be
    // linked again.
    EXPECT_EQ(send(ada, "Close"), "y");
    EXPECT_TRUE(Fired());
    EXPECT_EQ(linkOf(ada), "");
    EXPECT_EQ(linkOf(bo), "");
    Play(R"({"h": {"class": "HasCommunicationNode", "child": ["y", "n"]}, "y": {"class": "ActorNode"},
             "n": {"class": "ActorNode"}})",
         &ada->GetSceneObject());
    EXPECT_EQ(trail, "n");
}

} // namespace
} // namespace Zelk
