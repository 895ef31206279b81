#include "combat/battle/Battle.h"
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
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class ContainersTest : public test::GameTest {
protected:
    ContainersTest()
    {
        WriteContent("Entities/Door/Gate.asset.json",
                     R"({"class": "DoorProto", "DamageTreshold": 5, "HitPoints": 40, "RemoveOnDestroy": false})");
        Game::World()->gameEvents().onLockInteractEvent.Add(
            this,
            [this](const Ref<LockerComponent>&, GameEvents::LockInteractEventType type) { heard.push_back(type); });
    }

    Ref<DoorComponent> PlaceDoor(bool withOpenable, int lockLevel = 0)
    {
        const Ref<SceneObject> object = engine::Scene::Create("Gate");
        if (withOpenable)
            object->AddComponent<Openable>();
        const Ref<DoorComponent> component = object->AddComponent<DoorComponent>();
        const Shared<Door> door = LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity().As<Door>();
        door->lockLevel = lockLevel;
        component->SetEntity(door);
        RunFrames(1);
        return component;
    }

    std::vector<GameEvents::LockInteractEventType> heard;
};

TEST_F(ContainersTest, OnlyThePartOfAHitAboveTheThresholdCounts)
{
    DoorProto gate;
    gate.DamageTreshold = 5;
    gate.HitPoints = 40;
    EXPECT_EQ(CountedDamage(gate, 5), 0);
    EXPECT_EQ(CountedDamage(gate, 12), 7);
    gate.HitPoints = 0;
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
    door->OnUseEvent(*engine::Scene::Create("Visitor")->AddComponent<CharacterComponent>());
    EXPECT_FALSE(door->door()->m_Open);
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockOpen,
                                            GameEvents::LockInteractEventType::LockClose));
}

TEST_F(ContainersTest, HitsBreakALockedDoorsLockBelowHalfItsHitPoints)
{
    const Ref<DoorComponent> door = PlaceDoor(true, 30);
    door->ProxyDamage(25);
    EXPECT_EQ(door->door()->damage, 20);
    EXPECT_TRUE(door->door()->IsLocked());
    door->ProxyDamage(6);
    EXPECT_FALSE(door->door()->IsLocked());
    EXPECT_TRUE(door->door()->m_Open);
    EXPECT_THAT(heard, testing::ElementsAre(GameEvents::LockInteractEventType::LockCrack));
}

TEST_F(ContainersTest, AWrongPinKeepsTheLockAndTheRightOneOpensIt)
{
    const Ref<DoorComponent> door = PlaceDoor(true, 12);
    door->door()->pinCode = 4711;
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
    character->MainItem[1] = LoadPrototype<EntityProto>("Entities/Item/", "Key")->CreateEntity().As<Item>();

    box->OnUseEvent(*visitor);
    EXPECT_TRUE(chest->IsLocked());
    EXPECT_EQ(character->AP(), 3);
    EXPECT_EQ(chest->Inventory().OwnerName, "Box");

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

    Game::World()->battle().mInBattle = true;
    lever->OnUsed(*user);
    EXPECT_EQ(character->AP(), 5);
    Game::World()->battle().mInBattle = false;
    lever->OnUsed(*user);
    EXPECT_EQ(character->AP(), 3);
}

TEST_F(ContainersTest, AnObjectWithoutHitPointsCannotBeTargetedOrDamaged)
{
    WriteContent("Entities/Interactive/Pump.asset.json", R"({"class": "InteractiveProto"})");
    const Ref<InteractiveComponent> pump = engine::Scene::Create("Pump")->AddComponent<InteractiveComponent>();
    pump->SetEntity(LoadPrototype<EntityProto>("Entities/Interactive/", "Pump")->CreateEntity());
    EXPECT_FALSE(pump->CanTargetable());
    EXPECT_FALSE(pump->Damage(50));
    EXPECT_EQ(pump->interactive()->damage, 0);
}

} // namespace
