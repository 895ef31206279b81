/*
 * Drives doors, chests and plain interactive objects through uses, hits, pins, keys and blasts,
 * then checks the lock, damage, doorway cells and action points that result. The fixture writes
 * the gate's prototype and subscribes to the lock event before a test body runs, so tests can
 * compare the exact order of events raised. Doors come from a bare scene object or from a template
 * with children; both ways set the entity and run one frame before the door is used. The gate has
 * a threshold of 5 and 40 hit points, so the door damage expected below is the hit less 5.
 */
#include "combat/battle/Battle.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"

using namespace Zelk;

namespace {

class ContainersTest : public test::PathTest {
protected:
    ContainersTest()
    {
        WriteContent("Entities/Door/Gate.asset.json",
                     R"({"class": "DoorProto", "DamageTreshold": 5, "HitPoints": 40, "RemoveOnDestroy": false})");
        Game::World()->gameEvents().onLockInteractEvent.Add(
            this,
            [this](const Ref<LockerComponent>&, GameEvents::LockInteractEventType type) { heard.push_back(type); });
    }

    // Leaving out Openable gives a door with nothing to swing it. The order matters: Openable is
    // there before the DoorComponent, and the lock level is set before SetEntity, so the component
    // is handed a door that is already locked.
    Ref<DoorComponent> PlaceDoor(bool withOpenable, int lockLevel = 0)
    {
        const Ref<SceneObject> object = engine::Scene::Create("Gate");
        if (withOpenable)
            object->AddComponent<Openable>();
        Ref<DoorComponent> component = object->AddComponent<DoorComponent>();
        const Shared<Door> door = LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity().As<Door>();
        door->lockLevel = lockLevel;
        component->SetEntity(door);
        RunFrames(1);
        return component;
    }

    /// A gate built from a template, so that its leaf, doorway and spots are its children.
    Ref<DoorComponent> BuildDoor(std::string_view components, std::string_view children = "[]")
    {
        // Doubled braces are literal braces to fmt. Passing "Openable": {} gives {"components":
        // {"Openable": {}}, "children": []}, so components is the inside of an object while
        // children must be a whole array.
        const Ref<SceneObject> object =
            Build(fmt::format(R"({{"components": {{{}}}, "children": {}}})", components, children));
        Ref<DoorComponent> component = object->AddComponent<DoorComponent>();
        component->SetEntity(LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity());
        RunFrames(1);
        return component;
    }

    void Visit(DoorComponent& door)
    {
        // Each visit brings a new visitor on which no character entity is set, so the door has to
        // swing without one.
        door.OnUseEvent(*engine::Scene::Create("Visitor")->AddComponent<CharacterComponent>());
    }

    // The locker that raised an event is not kept, so a test with two doors gets both doors'
    // events in one list.
    std::vector<GameEvents::LockInteractEventType> heard;
};

TEST_F(ContainersTest, OnlyThePartOfAHitAboveTheThresholdCounts)
{
    DoorProto gate;
    gate.DamageTreshold = 5;
    gate.HitPoints = 40;
    // A hit equal to the threshold counts for nothing; 12 leaves 12 - 5 = 7.
    EXPECT_EQ(CountedDamage(gate, 5), 0);
    EXPECT_EQ(CountedDamage(gate, 12), 7);
    gate.HitPoints = 0;
    // Zero hit points mean that no damage counts, even though 100 is far above the threshold.
    EXPECT_EQ(CountedDamage(gate, 100), 0);

    // Below half of 40 breaks the lock; exactly half does not; destroyed, it breaks nothing here.
    EXPECT_TRUE(LockBreaks(19, 40, true));
    EXPECT_FALSE(LockBreaks(20, 40, true));
    EXPECT_FALSE(LockBreaks(19, 40, false));
    EXPECT_FALSE(LockBreaks(0, 40, true));
}

TEST_F(ContainersTest, ADoorThatCannotSwingRaisesNoOpenEvent)
{
    const Ref<DoorComponent> stuck = PlaceDoor(false);
    stuck->OnUseEvent(*engine::Scene::Create("Visitor")->AddComponent<CharacterComponent>());
    EXPECT_FALSE(stuck->door()->m_Open);
    EXPECT_TRUE(heard.empty());

    const Ref<DoorComponent> door = PlaceDoor(true);
    door->OnUseEvent(*engine::Scene::Create("Visitor")->AddComponent<CharacterComponent>());
    // The second use shuts the door again, so m_Open ends false just as it did for the stuck door.
    // The two events are what tell a door that swung twice from one that never moved.
    door->OnUseEvent(*engine::Scene::Create("Visitor")->AddComponent<CharacterComponent>());
    EXPECT_FALSE(door->door()->m_Open);
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockOpen,
                                            GameEvents::LockInteractEventType::LockClose));
}

TEST_F(ContainersTest, HitsBreakALockedDoorsLockBelowHalfItsHitPoints)
{
    const Ref<DoorComponent> door = PlaceDoor(true, 30);
    // 25 - 5 = 20 damage leaves 20 of 40 hit points. That is exactly half, so the lock holds.
    door->ProxyDamage(25);
    EXPECT_EQ(door->door()->damage, 20);
    EXPECT_TRUE(door->door()->IsLocked());
    // 6 - 5 = 1 more leaves 19, which is below half. The lock breaks and the door comes open in
    // the same step, and LockCrack is the one event raised: this opening adds no LockOpen.
    door->ProxyDamage(6);
    EXPECT_FALSE(door->door()->IsLocked());
    EXPECT_TRUE(door->door()->m_Open);
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockCrack));
}

TEST_F(ContainersTest, AWrongPinKeepsTheLockAndTheRightOneOpensIt)
{
    const Ref<DoorComponent> door = PlaceDoor(true, 12);
    door->door()->pinCode = 4711;
    // Both wrong pins, the negative one included, must leave the lock as it was. The right pin
    // unlocks and opens the door at once, with no further use needed.
    door->OnPIN(-1);
    door->OnPIN(1234);
    EXPECT_TRUE(door->door()->IsLocked());
    door->OnPIN(4711);
    EXPECT_FALSE(door->door()->IsLocked());
    EXPECT_TRUE(door->door()->m_Open);
}

TEST_F(ContainersTest, OnlyTheKeyInTheActiveHandOpensALockedChest)
{
    WriteContent("Entities/Item/Key.asset.json", R"({"class": "ItemProto", "Collectable": false})");
    WriteContent("Entities/Chest/Box.asset.json", R"({"class": "ChestProto", "lockerKey": "Entities/Item/Key"})");
    const Ref<ChestComponent> box = engine::Scene::Create("Box")->AddComponent<ChestComponent>();
    const Shared<Chest> chest = LoadPrototype<EntityProto>("Entities/Chest/", "Box")->CreateEntity().As<Chest>();
    chest->lockLevel = 20;
    box->SetEntity(chest);
    const Ref<CharacterComponent> visitor = engine::Scene::Create("Visitor")->AddComponent<CharacterComponent>();
    const Shared<Character> character = test::MakeCharacter();
    visitor->SetEntity(character);
    character->SetAP(5);
    // The key goes into hand 1 before MainItemIndex points there, so the first use shows that
    // merely carrying the key is not enough.
    character->MainItem[1] = LoadPrototype<EntityProto>("Entities/Item/", "Key")->CreateEntity().As<Item>();

    // The vain try still costs 2 of the 5 action points. The inventory bears the object's name
    // although the chest is still locked.
    box->OnUseEvent(*visitor);
    EXPECT_TRUE(chest->IsLocked());
    EXPECT_EQ(character->AP(), 3);
    EXPECT_EQ(chest->Inventory().OwnerName, "Box");

    // With the key in the active hand the chest opens for free: the points stay at 3. The single
    // LockOpen also shows that the first try raised no event.
    character->MainItemIndex = 1;
    box->OnUseEvent(*visitor);
    EXPECT_FALSE(chest->IsLocked());
    EXPECT_TRUE(chest->touched);
    EXPECT_EQ(character->AP(), 3);
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockOpen));
}

TEST_F(ContainersTest, UsingAnObjectCostsTwoActionPointsUnlessABattleForbidsIt)
{
    WriteContent("Entities/Interactive/Lever.asset.json", R"({"class": "InteractiveProto", "ShowUseAnim": false})");
    const Ref<InteractiveComponent> lever = engine::Scene::Create("Lever")->AddComponent<InteractiveComponent>();
    lever->SetEntity(LoadPrototype<EntityProto>("Entities/Interactive/", "Lever")->CreateEntity());
    const Ref<CharacterComponent> user = engine::Scene::Create("User")->AddComponent<CharacterComponent>();
    const Shared<Character> character = test::MakeCharacter();
    user->SetEntity(character);
    character->SetAP(5);

    // In battle the use is refused and all 5 points remain. The flag belongs to the shared world,
    // so it is cleared again before the second use, which then pays 5 - 2 = 3.
    Game::World()->battle().mInBattle = true;
    lever->OnUsed(*user);
    EXPECT_EQ(character->AP(), 5);
    Game::World()->battle().mInBattle = false;
    lever->OnUsed(*user);
    EXPECT_EQ(character->AP(), 3);
}

TEST_F(ContainersTest, AnObjectWithoutHitPointsCannotBeTargetedOrDamaged)
{
    // The prototype names no HitPoints. A hit of 50 would destroy the gate, but here Damage
    // returns false and records nothing.
    WriteContent("Entities/Interactive/Pump.asset.json", R"({"class": "InteractiveProto"})");
    const Ref<InteractiveComponent> pump = engine::Scene::Create("Pump")->AddComponent<InteractiveComponent>();
    pump->SetEntity(LoadPrototype<EntityProto>("Entities/Interactive/", "Pump")->CreateEntity());
    EXPECT_FALSE(pump->CanTargetable());
    EXPECT_FALSE(pump->Damage(50));
    EXPECT_EQ(pump->interactive()->damage, 0);
}

TEST_F(ContainersTest, AShutDoorHoldsItsDoorwayAndDoesNotSwingOntoSomeoneInIt)
{
    Pathfinder& grid = Grid({"...", "..."});
    // The child at (1, 0, 1) falls into cell (0, 0), and PathPoints names it as the doorway. The
    // grid is built first because a shut door claims its cell while it is being set up.
    const Ref<DoorComponent> door = BuildDoor(R"("Openable": {}, "PathPoints": {"Points": ["Sill"]})",
                                              R"([{"name": "Sill", "position": [1, 0, 1]}])");
    Node& sill = *grid.FindNodeByCell(0, 0);
    EXPECT_TRUE(sill.lockable) << "shut from the start";
    EXPECT_TRUE(door->HasLockPoint(At(0, 0)));
    EXPECT_FALSE(door->HasLockPoint(At(2, 1)));

    Visit(*door);
    EXPECT_TRUE(door->door()->m_Open);
    EXPECT_FALSE(sill.lockable);

    // An occupied doorway refuses the whole closing, not just a part of it: the door stays open,
    // the cell stays free and no LockClose is raised. Once busyId is 0 again, the next visit shuts
    // the door and the cell is held once more.
    sill.busyId = Walker;
    Visit(*door);
    EXPECT_TRUE(door->door()->m_Open) << "someone stands in the doorway";
    EXPECT_FALSE(sill.lockable);
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockOpen));

    sill.busyId = 0;
    Visit(*door);
    EXPECT_FALSE(door->door()->m_Open);
    EXPECT_TRUE(sill.lockable);
}

TEST_F(ContainersTest, ADestroyedShutDoorFreesItsDoorwayAndItsLockCracks)
{
    Pathfinder& grid = Grid({"..."});
    const Ref<DoorComponent> door = BuildDoor(R"("Openable": {}, "PathPoints": {"Points": ["Sill"]})",
                                              R"([{"name": "Sill", "position": [1, 0, 1]}])");
    door->door()->lockLevel = 10;
    // 50 - 5 = 45 exceeds the 40 hit points, so one hit destroys the gate. LockBreaks is false at
    // 0 hit points, so this LockCrack comes from the destruction and not from the rule about half
    // the hit points. The cell has to be released too, or a destroyed door would go on holding it.
    door->ProxyDamage(50);
    EXPECT_FALSE(grid.FindNodeByCell(0, 0)->lockable);
    EXPECT_FALSE(door->door()->m_Open) << "a destroyed door does not swing";
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockCrack));
}

TEST_F(ContainersTest, ASwingTurnedRoundMidwayGoesBackWithoutRestarting)
{
    // Keys at 0 and 1 make a clip of length 1, so the times below read as fractions of the swing.
    WriteContent("Open.clip.json", R"({"tracks": [{"object": "Leaf", "property": "position",
        "keys": [[0, 0], [1, [0, 0, 1]]]}]})");
    const Ref<DoorComponent> door =
        BuildDoor(R"("ClipAnimation": {"clips": ["Open"]}, "Openable": {})", R"([{"name": "Leaf"}])");
    const Ref<engine::ClipAnimation> clips = door->GetComponent<engine::ClipAnimation>();
    const Shared<engine::ClipState> swing = clips->State("Open");

    door->OpenOrClose();
    EXPECT_TRUE(clips->IsPlaying("Open"));
    clips->Advance(0.5f);
    // Turning round only flips the speed to -1; the time stays at 0.5. A restart would make the
    // leaf jump to one end of the clip.
    door->OpenOrClose();
    EXPECT_TRUE(clips->IsPlaying("Open"));
    EXPECT_EQ(swing->speed, -1);
    EXPECT_EQ(swing->time, 0.5f) << "turned round where it stood";
    // Going back 0.6 from 0.5 runs past the start, so the clip stops there and the door counts as
    // shut.
    clips->Advance(0.6f);
    EXPECT_FALSE(clips->IsPlaying("Open"));
    EXPECT_FALSE(door->door()->m_Open);

    // Init puts the leaf at the end of the clip directly, without playing the swing.
    door->GetComponent<Openable>()->Init(true);
    EXPECT_EQ(swing->time, swing->Length()) << "a door saved open shows open";
}

TEST_F(ContainersTest, ABlastReachesAnObjectAtItsUseSpot)
{
    // The gate stands at the origin; the spot from which it is used lies three cells away.
    const Ref<DoorComponent> door =
        BuildDoor(R"("PlacePoints": {"_points": ["Spot"]})", R"([{"name": "Spot", "position": [7, 0, 1]}])");
    // The blast is 1 unit from the spot but more than 7 from the gate, so the spot alone brings it
    // within reach; 10 - 5 adds 5. The next blast is 1 unit from the gate itself and adds another
    // 5.
    door->OnExplosion({7, 0, 2}, 10, 1);
    EXPECT_EQ(door->door()->damage, 5);
    door->OnExplosion({1, 0, 0}, 10, 1);
    EXPECT_EQ(door->door()->damage, 10) << "at the gate itself";
    // This point is 5 units from the spot and over 6 from the gate, out of reach of both, so the
    // damage stays at 10.
    door->OnExplosion({4, 0, 5}, 10, 1);
    EXPECT_EQ(door->door()->damage, 10);
}

} // namespace
