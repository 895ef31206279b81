#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;

constexpr int KeptSlot = 4;
/// Long enough for a body to fall and lie still.
constexpr int FallFrames = 150;
constexpr int HurtBy = 7;
constexpr std::uint8_t FogOfWarSeen = 0;

/// What the camp should hold after the player changed it, read from the scene as it stands.
struct CampState {
    bool potFishLies = false;
    bool storeBoxOpen = false;
    bool storeBoxTouched = false;
    bool storeBoxLocked = false;
    int storeBoxItems = 0;
    bool yardGateOpen = false;
    /// Degrees that the leaf stands turned from closed, as drawn.
    int yardGateLeafTurn = 0;
    int cookHP = 0;
    bool netmenderDead = false;
    bool droppedFishLies = false;
    Vector3 droppedFishAt{0};
    int fogCellsSeen = 0;

    bool operator==(const CampState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CampState& state)
{
    return out << "fish lies " << state.potFishLies << ", box open " << state.storeBoxOpen << " touched "
               << state.storeBoxTouched << " locked " << state.storeBoxLocked << " holding " << state.storeBoxItems
               << ", gate open " << state.yardGateOpen << " leaf at " << state.yardGateLeafTurn << ", cook HP "
               << state.cookHP << ", mender dead " << state.netmenderDead << ", dropped fish " << state.droppedFishLies
               << " at (" << state.droppedFishAt.x << ", " << state.droppedFishAt.z << ")";
}

/// Whole degrees, so that a pose drawn anew compares equal.
engine::Vector3Int TurnOf(const SceneObject& object, std::string_view part)
{
    const Ref<SceneObject> node = object.Find(part);
    return node ? engine::Vector3Int(glm::round(node->GetTransform().LocalEulerAngles())) : engine::Vector3Int(0);
}

template<class T>
Ref<T> FindIn(std::string_view name)
{
    const Ref<SceneObject> object = engine::Scene::Find(std::string(name));
    return object ? object->GetComponent<T>() : nullptr;
}

class LevelsKept : public GameTest {
protected:
    LevelsKept()
    {
        RunFrames(1);
        Game::World()->SetPaused(true);
        StartNewGame(*this);
    }

    static CharacterComponent& Player() { return *Game::PlayerCharacter(); }

    /// The player takes the fish by the pot, picks the store box's lock, opens it and takes a stack out of it, swings
    /// the yard gate open, hurts the cook, kills the net mender, drops the fish at the fire and has seen a far corner
    /// of the map.
    void ChangeTheCamp()
    {
        const Ref<ItemComponent> fish = FindIn<ItemComponent>("PotFish");
        ASSERT_TRUE(fish);
        fish->Take(Player());

        const Ref<ChestComponent> box = FindIn<ChestComponent>("StoreBox");
        ASSERT_TRUE(box);
        box->chest()->lockLevel = 0;
        box->Open();
        Inventory& boxItems = box->chest()->Inventory();
        const Shared<Item> taken = boxItems.GetItems().front();
        boxItems.Remove(taken);
        Player().GetCharacter()->GetInventory().Add(taken);

        const Ref<DoorComponent> gate = FindIn<DoorComponent>("YardGate");
        ASSERT_TRUE(gate);
        ASSERT_TRUE(gate->OpenOrClose());

        Character& cook = *FindIn<CharacterComponent>("Cook")->GetCharacter();
        cook.SetHP(cook.HP() - HurtBy);
        FindIn<CharacterComponent>("Netmender")->GetCharacter()->SetHP(0);
        // The body falls, and the leaf swings to its end.
        Game::World()->SetPaused(false);
        RunFrames(FallFrames);
        Game::World()->SetPaused(true);

        // A corner of the map far from the entrance, as if the player had been there.
        Game::World()->FogOfWar().front() = FogOfWarSeen;

        const Shared<Item> carried = Player().GetCharacter()->GetInventory().FindByName("DriedFish");
        ASSERT_TRUE(carried);
        Player().GetCharacter()->GetInventory().Remove(carried);
        Player().DropItemAtPosition(carried, droppedAt);
        RunFrames(1);
    }

    CampState Camp() const
    {
        CampState state;
        state.potFishLies = static_cast<bool>(engine::Scene::Find("PotFish"));
        if (const Ref<ChestComponent> box = FindIn<ChestComponent>("StoreBox")) {
            state.storeBoxOpen = box->chest()->open;
            state.storeBoxTouched = box->chest()->touched;
            state.storeBoxItems = box->chest()->Inventory().Count();
            state.storeBoxLocked = box->chest()->IsLocked();
        }
        if (const Ref<DoorComponent> gate = FindIn<DoorComponent>("YardGate")) {
            state.yardGateOpen = gate->door()->m_Open;
            state.yardGateLeafTurn = TurnOf(gate->GetSceneObject(), "Leaf").y;
        }
        if (const Ref<CharacterComponent> cook = FindIn<CharacterComponent>("Cook"))
            state.cookHP = cook->GetCharacter()->HP();
        if (const Ref<CharacterComponent> mender = FindIn<CharacterComponent>("Netmender"))
            state.netmenderDead = mender->IsDead();
        for (const Ref<ItemComponent>& lying : engine::Scene::FindAll<ItemComponent>()) {
            const Shared<Item> item = lying->item();
            if (item && item->Prototype()->Name() == "DriedFish" && lying->GetSceneObject().Name() != "PotFish") {
                state.droppedFishLies = true;
                state.droppedFishAt = lying->GetTransform().Position();
            }
        }
        state.fogCellsSeen =
            static_cast<int>(std::ranges::count(Game::World()->FogOfWar(), std::uint8_t{FogOfWarSeen}));
        return state;
    }

    /// A scrap of metal from the player's hand, which lies there as an object of its own.
    void DropScrapAt(const Vector3& point)
    {
        const Shared<Item> scrap =
            LoadPrototype<EntityProto>("Entities/Item/", "ScrapMetal")->CreateEntity().As<Item>();
        ASSERT_TRUE(scrap);
        Player().GetCharacter()->GetInventory().Add(scrap);
        Player().DropItemAtPosition(scrap, point);
    }

    static int ScrapsLying()
    {
        int lying = 0;
        for (const Ref<ItemComponent>& item : engine::Scene::FindAll<ItemComponent>())
            lying += item->item() && item->item()->Prototype()->Name() == "ScrapMetal" &&
                     item->GetSceneObject().Name() != "ScrapHeap";
        return lying;
    }

    void ToTheShoreAndBack()
    {
        Game::World()->NextLevel("Beginning", "EnterPoint", false, false);
        RunFrames(LevelSwitchFrames);
        Game::World()->NextLevel("TrainingCamp", "EnterPoint", false, false);
        RunFrames(LevelSwitchFrames);
    }

    const Vector3 droppedAt{57, 0, 55};
};

} // namespace

TEST_F(LevelsKept, ACampThatWasChangedIsAsItWasLeftWhenThePlayerComesBackAndAfterASaveAndALoad)
{
    ASSERT_EQ(Game::World()->LevelName(), "TrainingCamp");
    ChangeTheCamp();
    const CampState left = Camp();
    EXPECT_FALSE(left.potFishLies);
    EXPECT_TRUE(left.storeBoxOpen && left.storeBoxTouched && !left.storeBoxLocked);
    EXPECT_TRUE(left.yardGateOpen);
    EXPECT_NE(left.yardGateLeafTurn, 0) << "the leaf is drawn open";
    EXPECT_TRUE(left.netmenderDead);
    EXPECT_TRUE(left.droppedFishLies);

    ToTheShoreAndBack();
    EXPECT_EQ(Camp(), left) << "after leaving for the shore and coming back";

    ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), KeptSlot, false));
    RestartGame(*this);
    ASSERT_TRUE(LoadGameLogic::LoadGame(*Game::World(), KeptSlot));
    RunFrames(LevelSwitchFrames);
    ASSERT_EQ(Game::World()->LevelName(), "TrainingCamp");
    EXPECT_EQ(Camp(), left) << "after a save and a load";

    ToTheShoreAndBack();
    EXPECT_EQ(Camp(), left) << "after the load, leaving and coming back";
    TakeWarnings();
}

// The clock stands still while the game is paused or in battle, and after a load it starts from the saved time, so
// the same moment can come twice.
TEST_F(LevelsKept, ThingsDroppedAtTheSameMomentOfTheClockBeforeAndAfterALoadAreBothKept)
{
    DropScrapAt(droppedAt);
    ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), KeptSlot, false));
    RestartGame(*this);
    ASSERT_TRUE(LoadGameLogic::LoadGame(*Game::World(), KeptSlot));
    RunFrames(LevelSwitchFrames);
    DropScrapAt(droppedAt + Vector3(2, 0, 0));
    EXPECT_EQ(ScrapsLying(), 2);

    ToTheShoreAndBack();
    EXPECT_EQ(ScrapsLying(), 2);
    TakeWarnings();
}

} // namespace Zelk::test
