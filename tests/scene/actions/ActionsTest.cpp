/*
 * Checks what characters do to things in the world: picking up, opening, closing, picking locks,
 * fishing and talking. An order puts an action in the character's single slot, DoAction performs
 * it if the character is near enough, and the effect waits for OnUse, the use event of the
 * gesture. AnimReady then ends the gesture so that another can begin. The tests call these steps
 * by hand in that order, and check action points, lock events and the state of the thing between
 * them.
 */
#include "combat/battle/Battle.h"
#include "engine/scene/Scene.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "scene/actions/ActionTest.h"
#include "scene/actions/CharacterActions.h"
#include "scene/actions/FishAction.h"

using namespace Zelk;

namespace {

using LockEvent = GameEvents::LockInteractEventType;

/// Counts its turns; on its turn it may queue the next action.
class Errand : public CharacterAction {
public:
    // The counter is held by reference and must outlive the action. Range 0 asks for the same
    // cell, and -1 sets no limit.
    Errand(Vector3 point, int range, int& done, Shared<CharacterAction> next = nullptr)
        : _done(done), _next(std::move(next))
    {
        _activationPoint = point;
        _activationRange = range;
    }

    // The point and the range are fixed in the constructor, so nothing is left to work out here.
    void Activate(CharacterComponent&) override {}
    void Do(CharacterComponent& owner) override
    {
        ++_done;
        // DoAction has emptied the slot before this runs, so the action queued here stays for the
        // next arrival.
        if (_next)
            owner.SetAction(_next);
    }

private:
    int& _done;
    Shared<CharacterAction> _next;
};

class ActionsTest : public test::ActionTest {
protected:
    // Makes a new door on each call, so one test may hold several with different locks; level 0 is
    // an unlocked door. The state is set up before it is handed to the component, and the frame
    // that follows lets the new components start.
    Ref<DoorComponent> Gate(int lockLevel)
    {
        WriteContent("Entities/Door/Gate.asset.json", R"({"class": "DoorProto"})");
        const Ref<SceneObject> object = engine::Scene::Create("Gate");
        object->AddComponent<Openable>();
        Ref<DoorComponent> door = object->AddComponent<DoorComponent>();
        const Shared<Zelk::Door> state =
            LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity().As<Zelk::Door>();
        state->lockLevel = lockLevel;
        door->SetEntity(state);
        RunFrames(1);
        return door;
    }

    // Built after the base fixture's constructor has run, so the fist weapon that its body refers
    // to has already been written. It stands at the origin, from which the tests below measure
    // their distances.
    Ref<CharacterComponent> walker = Person("Walker", Character::CharacterCaps::Player);
};

TEST_F(ActionsTest, TheUseEventRunsItsCallbackOnceEvenWhenTheCallbackRaisesItAgain)
{
    int ran = 0;
    walker->UseAnim(CharacterComponent::UseCallabck(this,
                                                    [&] {
                                                        // The count goes up before the event is raised
                                                        // again, so a callback that was still pending at
                                                        // that moment would run without end.
                                                        ++ran;
                                                        walker->OnUse();
                                                    }),
                    "Use");
    walker->OnUse();
    walker->OnUse();
    EXPECT_EQ(ran, 1);

    // Once the gesture is over, the next use waits for its own event.
    walker->AnimReady();
    // The three callbacks add 1, 10 and 100, so the sum tells which of them ran: 11 means the
    // first two, once each.
    walker->UseAnim(CharacterComponent::UseCallabck(this, [&] { ran += 10; }), "Pickup");
    walker->OnUse();
    EXPECT_EQ(ran, 11);

    // Without an animator there is no use event to wait for, and the use is lost.
    const Ref<CharacterComponent> still = engine::Scene::Create("Still")->AddComponent<CharacterComponent>();
    still->UseAnim(CharacterComponent::UseCallabck(this, [&] { ran += 100; }), "Use");
    still->OnUse();
    EXPECT_EQ(ran, 11);
}

TEST_F(ActionsTest, StoppingDropsTheQueuedActionAndThePendingUse)
{
    int done = 0;
    // The errand lies where the walker stands, so DoAction would carry it out if StopAction had
    // not dropped it.
    walker->SetAction(MakeShared<Errand>(Vector3(0), 0, done));
    bool used = false;
    walker->UseAnim(CharacterComponent::UseCallabck(this, [&] { used = true; }), "Use");
    walker->StopAction();
    walker->DoAction();
    walker->OnUse();
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(used);
}

TEST_F(ActionsTest, AnActionIsDoneOnlyWithinItsRangeAndLeavesTheSlotFirst)
{
    // The grid distance is the horizontal distance and a half, halved and truncated; the height does not count.
    struct Case {
        float x;
        int range;
        bool done;
    };
    // At 1.4 the sum is 1.9, half of it 0.95, which gives 0 and is in range 0; at 1.5 it is
    // exactly 1 and is not. At 4 it is 2.25, which gives 2: too far for range 1, near enough for
    // range 2. The last case is 20 cells off, and -1 lets it pass.
    for (const Case& test : {Case{0, 0, true}, Case{1.4f, 0, true}, Case{1.5f, 0, false}, Case{3.4f, 1, true},
                             Case{4, 1, false}, Case{4, 2, true}, Case{40, -1, true}}) {
        int done = 0;
        walker->SetAction(MakeShared<Errand>(Vector3(test.x, 5, 0), test.range, done));
        walker->DoAction();
        // A second arrival must not repeat the action, so the count stays at 1.
        walker->DoAction();
        EXPECT_EQ(done, test.done ? 1 : 0) << test.x << " cells away, range " << test.range;
    }

    // Doing it may queue another, which the next arrival does.
    int done = 0;
    // Both errands share one counter, which shows that the queued one waits for its own DoAction
    // and does not run inside the first.
    walker->SetAction(MakeShared<Errand>(Vector3(0), 0, done, MakeShared<Errand>(Vector3(0), 0, done)));
    walker->DoAction();
    EXPECT_EQ(done, 1);
    walker->DoAction();
    EXPECT_EQ(done, 2);
}

TEST_F(ActionsTest, WhatLiesTwoUnitsAboveOrBelowIsReachedWithTheUseGestureAndTheRestByBendingDown)
{
    // The walker stands at height 0, so the height given is the difference. Exactly 2.0 already
    // takes the use gesture, and the sign does not matter.
    for (const auto& [height, gesture] : {std::pair{0.0f, "Pickup"}, std::pair{1.9f, "Pickup"},
                                          std::pair{-1.9f, "Pickup"}, std::pair{2.0f, "Use"}, std::pair{-2.5f, "Use"}})
        EXPECT_EQ(ReachGesture(*walker, Vector3(4, height, 4)), gesture) << height;
}

TEST_F(ActionsTest, PickingUpCostsTwoActionPointsAndTakesTheItemAtTheUseEvent)
{
    WriteContent("Entities/Item/Stone.asset.json", R"({"class": "ItemProto"})");
    const Ref<SceneObject> lying = engine::Scene::Create("Stone");
    const Ref<ItemComponent> component = lying->AddComponent<ItemComponent>();
    const Shared<Item> stone = LoadPrototype<EntityProto>("Entities/Item/", "Stone")->CreateEntity().As<Item>();
    component->SetEntity(stone);

    // Two reach for it at once; the first gesture to its use event takes it.
    const Ref<CharacterComponent> rival = Person("Rival");
    // Both gestures are under way before either use event, so the second event comes when the
    // stone is already gone.
    component->Use(*walker);
    walker->DoAction();
    component->Use(*rival);
    rival->DoAction();
    // The points are paid when the gesture starts, 10 - 2 = 8, and not when the item is taken.
    EXPECT_EQ(AP(*walker), StartAP - 2);
    EXPECT_FALSE(walker->GetCharacter()->GetInventory().ContainsByRef(stone)) << "not before the use event";
    walker->OnUse();
    rival->OnUse();
    EXPECT_TRUE(walker->GetCharacter()->GetInventory().ContainsByRef(stone));
    EXPECT_TRUE(rival->GetCharacter()->GetInventory().IsEmpty()) << "one item lies in one place";
    EXPECT_FALSE(lying->ActiveSelf());

    // A pick-up that arrives after the item went does nothing and costs nothing.
    component->Use(*walker);
    walker->DoAction();
    EXPECT_EQ(AP(*walker), StartAP - 2);
}

TEST_F(ActionsTest, ADoorActionSwingsTheDoorAtTheUseEventAndALockedDoorHolds)
{
    const Ref<DoorComponent> door = Gate(0);
    door->Use(*walker);
    walker->DoAction();
    EXPECT_FALSE(door->door()->m_Open) << "not before the use event";
    walker->OnUse();
    // The gesture has to be over before the second door can be used with a gesture of its own.
    walker->AnimReady();
    EXPECT_TRUE(door->door()->m_Open);
    EXPECT_EQ(AP(*walker), StartAP - 2);

    const Ref<DoorComponent> locked = Gate(5);
    locked->Use(*walker);
    walker->DoAction();
    walker->OnUse();
    EXPECT_FALSE(locked->door()->m_Open);
    EXPECT_EQ(AP(*walker), StartAP - 4) << "trying costs the same";
    // The list covers both doors, so just one of the two attempts raised this event.
    EXPECT_THAT(heard, testing::ElementsAre(LockEvent::LockOpen));
}

TEST_F(ActionsTest, ACellOfADoorwayLeadsToItsDoor)
{
    WriteContent("Entities/Door/Gate.asset.json", R"({"class": "DoorProto"})");
    // The door's cell is given by a child object that PathPoints names, so the sill is placed at
    // the position of cell (2, 1).
    const Vector3 sill = At(2, 1);
    const Ref<SceneObject> object = Build(fmt::format(
        R"({{"components": {{"Openable": {{}}, "PathPoints": {{"Points": ["Sill"]}}}},
            "children": [{{"name": "Sill", "position": [{}, 0, {}]}}]}})",
        sill.x, sill.z));
    const Ref<DoorComponent> door = object->AddComponent<DoorComponent>();
    door->SetEntity(LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity());
    RunFrames(1);

    EXPECT_EQ(CharacterComponent::FindDoorByLockable(*grid.FindNodeByCell(2, 1)), door);
    // The cell with its coordinates swapped has no door, so mixing up column and row would show
    // here.
    EXPECT_FALSE(CharacterComponent::FindDoorByLockable(*grid.FindNodeByCell(1, 2)));
}

TEST_F(ActionsTest, ClosingABoxShutsItAtTheUseEvent)
{
    WriteContent("Entities/Chest/Box.asset.json", R"({"class": "ChestProto"})");
    const Ref<SceneObject> object = engine::Scene::Create("Box");
    object->AddComponent<Openable>();
    const Ref<ChestComponent> box = object->AddComponent<ChestComponent>();
    const Shared<Chest> chest = LoadPrototype<EntityProto>("Entities/Chest/", "Box")->CreateEntity().As<Chest>();
    // The chest is opened directly in its state, so no lock event is heard before the closing one.
    chest->open = true;
    box->SetEntity(chest);
    RunFrames(1);

    walker->CloseBox(*box);
    walker->DoAction();
    EXPECT_TRUE(chest->open);
    walker->OnUse();
    EXPECT_FALSE(chest->open);
    EXPECT_EQ(AP(*walker), StartAP - 2);
    EXPECT_THAT(heard, testing::ElementsAre(LockEvent::LockClose));
}

TEST_F(ActionsTest, PickingALockNeedsHalfItsLevelInSkillAndThePerkOpensIt)
{
    const Shared<Character> picker = walker->GetCharacter();
    const int skill = picker->Stats().Lockpick();
    // The easy lock below has level 2 and needs a skill of 1, so the skill must lie above that for
    // the test to mean anything.
    ASSERT_GT(skill, 1);

    // Far beyond the skill: the attempt is over at once, and the lock holds.
    const Ref<DoorComponent> hard = Gate(skill * 2 + 2);
    walker->Lockpick(*hard);
    EXPECT_TRUE(walker->IsSpecialOrderActive());
    walker->DoAction();
    // The order ends with DoAction, before the use event, although the attempt has still been paid
    // for.
    EXPECT_FALSE(walker->IsSpecialOrderActive());
    walker->OnUse();
    walker->AnimReady();
    EXPECT_TRUE(hard->door()->IsLocked());
    EXPECT_EQ(AP(*walker), StartAP - 2);
    EXPECT_THAT(heard, testing::ElementsAre(LockEvent::LockPick));

    heard.clear();
    picker->ProtoStats().PerksObservable.Add(Perk::SP_Lockpick);
    const Ref<DoorComponent> easy = Gate(2);
    walker->Lockpick(*easy);
    walker->DoAction();
    walker->OnUse();
    EXPECT_FALSE(easy->door()->IsLocked());
    EXPECT_THAT(heard, testing::ElementsAre(LockEvent::LockPick, LockEvent::LockCrack));

    // An open lock asks for nothing.
    walker->Lockpick(*easy);
    walker->DoAction();
    // The two attempts took 2 points each, 10 - 4 = 6, and the third, on the lock that is now
    // open, took none.
    EXPECT_EQ(AP(*walker), StartAP - 4);
}

TEST_F(ActionsTest, ATeamMateThatPicksALockEarnsAThirdOfItsLevel)
{
    const Ref<CharacterComponent> mate = Person("Mate", Character::CharacterCaps::TeamMate);
    const Shared<Character> picker = mate->GetCharacter();
    picker->ProtoStats().PerksObservable.Add(Perk::SP_Lockpick);
    CharacterProtoStats::Points& experience = picker->ProtoStats().ExperiencePointsObservable;
    // A third of the level, truncated, and never less than 1.
    for (const auto& [level, earned] : {std::pair{9, 3}, std::pair{2, 1}}) {
        // Experience adds up over the loop, so each lock is judged by the difference: 9 / 3 gives
        // 3, while 2 / 3 truncates to 0 and is raised to 1.
        const int before = experience.Value();
        const Ref<DoorComponent> door = Gate(level);
        mate->Lockpick(*door);
        mate->DoAction();
        mate->OnUse();
        mate->AnimReady();
        EXPECT_FALSE(door->door()->IsLocked());
        EXPECT_EQ(experience.Value() - before, earned) << "a lock of level " << level;
    }
}

TEST_F(ActionsTest, APlaceWithoutSpotsIsFishedFromTheNextCellAndOneWithSpotsFromTheNearest)
{
    const Ref<SceneObject> pond = Build(R"({"position": [9, 0, 9], "components": {"FishingComponent": {}}})");
    FishingComponent::FishAction plain(*pond->GetComponent<FishingComponent>());
    // Activate works out the point and the range for this character, so both are read only after
    // it.
    plain.Activate(*walker);
    EXPECT_EQ(plain.ActivationRange(), 1);
    EXPECT_EQ(plain.ActivationPoint(), Vector3(9, 0, 9));

    const Vector3 near = At(1, 1);
    const Ref<SceneObject> pier = Build(fmt::format(
        R"({{"components": {{"FishingComponent": {{}}, "PlacePoints": {{"_points": ["Far", "Near"]}}}},
            "children": [{{"name": "Far", "position": [11, 0, 11]}}, {{"name": "Near", "position": [{}, 0, {}]}}]}})",
        near.x, near.z));
    FishingComponent::FishAction spotted(*pier->GetComponent<FishingComponent>());
    spotted.Activate(*walker);
    // A spot is where the fisher stands, hence range 0, while the pond itself is fished from one
    // cell away. The walker at the origin is nearer to Near than to Far, although Far is listed
    // first.
    EXPECT_EQ(spotted.ActivationRange(), 0);
    EXPECT_EQ(spotted.ActivationPoint(), near);
}

// The place's graph marks the place each time it runs: once as it comes alive, then on each cast.
TEST_F(ActionsTest, OnlyARodInTheActiveHandCastsAndNoCastIsMadeInBattle)
{
    WriteContent("Entities/Item/Rod.asset.json", R"({"class": "FishingRodProto"})");
    WriteContent("Entities/Interactive/Pond.asset.json",
                 R"({"class": "InteractiveProto", "Interact": "Entities/Interactive/Scripts/Pond"})");
    WriteContent("Entities/Interactive/Scripts/Pond.json",
                 R"({"entry": "cast", "states": {"cast": {"class": "AddKeyValueNode", "key": "CAST", "value": "1"}}})");
    const Ref<SceneObject> pond = Build(R"({"position": [9, 0, 9], "components": {"FishingComponent":
        {"mEntityData": {"class": "Interactive", "proto": "Pond"}}}})");
    FishingComponent& place = *pond->GetComponent<FishingComponent>();
    RunFrames(1);
    const Shared<Interactive> state = place.fishing();
    ASSERT_TRUE(state && state->HasKey("CAST"));
    // The mark left by the first run is removed, so finding the key again later proves a new cast.
    state->RemoveKey("CAST");

    Character& fisher = *walker->GetCharacter();
    // The rod lies in hand 1 while hand 0 is active, so the place gives the walker no action.
    fisher.MainItem[1] = LoadPrototype<EntityProto>("Entities/Item/", "Rod")->CreateEntity().As<Item>();
    fisher.MainItemIndex = 0;
    place.Use(*walker);
    EXPECT_FALSE(walker->HasAction()) << "the rod is in the other hand";

    fisher.MainItemIndex = 1;
    place.Use(*walker);
    EXPECT_TRUE(walker->HasAction());
    FishingComponent::FishAction cast(place);
    Game::World()->battle().mInBattle = true;
    // Do is called directly, because the walker stands too far from the pond for DoAction to be of
    // use here.
    cast.Do(*walker);
    walker->OnUse();
    EXPECT_FALSE(state->HasKey("CAST")) << "no cast while a battle runs";

    Game::World()->battle().mInBattle = false;
    cast.Do(*walker);
    walker->OnUse();
    EXPECT_TRUE(state->HasKey("CAST"));
    EXPECT_EQ(AP(*walker), StartAP) << "fishing costs no action points";
}

TEST_F(ActionsTest, ASpeakerWalksUpToItsListenerOutOfBattleOnly)
{
    const Ref<CharacterComponent> listener = Person("Listener", Character::CharacterCaps::None, At(5, 5));
    RunFrames(1);
    Game::World()->battle().mInBattle = true;
    // In battle the same call must leave the walker without a path.
    walker->Use(*listener);
    EXPECT_FALSE(walker->HasPath());

    Game::World()->battle().mInBattle = false;
    walker->Use(*listener);
    // The path must exist before its last node is read, since back() on an empty path is
    // undefined.
    ASSERT_TRUE(walker->HasPath());
    const Node& last = walker->Path().back();
    // The larger of the two cell differences counts, so a diagonal neighbour is also next to the
    // listener.
    EXPECT_LE(std::max(std::abs(last.x - 5), std::abs(last.y - 5)), 1) << "next to the listener";
}

TEST_F(ActionsTest, ADialogMarksItsSpeakerAndTellsTheScripts)
{
    std::vector<GameEvents::DialogEventType> told;
    Game::World()->gameEvents().onDialogEvent.Add(
        this, [&](const Ref<EntityComponent>&, GameEvents::DialogEventType type) { told.push_back(type); });
    const Ref<CharacterComponent> other = Person("Other");
    // The key ties two chatting characters together, each holding the name of the other. The
    // dialog begins on the walker alone, yet the key must go from both.
    walker->GetCharacter()->AddKeyValue("__COMMUNICATIONOBJ", "Other");
    other->GetCharacter()->AddKeyValue("__COMMUNICATIONOBJ", "Walker");

    walker->OnDialogBegin();
    EXPECT_TRUE(walker->InDialog);
    EXPECT_FALSE(walker->GetCharacter()->HasKey("__COMMUNICATIONOBJ")) << "a dialog ends a chat";
    EXPECT_FALSE(other->GetCharacter()->HasKey("__COMMUNICATIONOBJ"));
    walker->OnDialogEnd();
    EXPECT_FALSE(walker->InDialog);
    EXPECT_THAT(told,
                testing::ElementsAre(GameEvents::DialogEventType::DialogBegin, GameEvents::DialogEventType::DialogEnd));
}

} // namespace
