/*
 * Drives a PlayerControl through theft, a request for lockpicking help and the alertness check, in
 * a scene with a thief and whatever people a test adds. The fixture writes tiny prototypes for a
 * purse and a shed door, and its helpers build the thief, the purse and the locked door from them
 * on request. Tests that add people run a frame afterwards, before they question the player.
 * Outcomes are read from return values and from the state left on characters and items.
 */
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/items/Item.h"
#include "scene/actions/ActionTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;

class PlayerMenusTest : public ActionTest {
protected:
    PlayerMenusTest()
    {
        // LoadPrototype looks these up by folder and name, so both must exist before Purse() or
        // LockedShed() is called.
        WriteContent("Entities/Item/Purse.asset.json", R"({"class": "ItemProto"})");
        WriteContent("Entities/Door/Shed.asset.json", R"({"class": "DoorProto"})");
    }

    Ref<PlayerControl> Thief(Vector3 position = {1, 0, 1})
    {
        const Ref<CharacterComponent> person = Person("Thief", Caps::Player, position);
        // The new component gets a frame to start before its controller is asked for.
        RunFrames(1);
        return person->GetController().As<PlayerControl>();
    }

    Shared<Item> Purse()
    {
        Shared<Item> purse = LoadPrototype<EntityProto>("Entities/Item/", "Purse")->CreateEntity().As<Item>();
        // The theft tests compare this owner afterwards to see whether an attempt has marked the
        // purse.
        purse->fraction = "Farmers";
        return purse;
    }

    Ref<DoorComponent> LockedShed()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Shed");
        object->AddComponent<Openable>();
        Ref<DoorComponent> door = object->AddComponent<DoorComponent>();
        const Shared<Zelk::Door> state =
            LoadPrototype<EntityProto>("Entities/Door/", "Shed")->CreateEntity().As<Zelk::Door>();
        // The lock level goes onto the entity before the door receives it, so the door starts its
        // first frame already locked.
        state->lockLevel = 5;
        door->SetEntity(state);
        RunFrames(1);
        return door;
    }
};

TEST_F(PlayerMenusTest, ATheftFailsSilentlyWithoutAVictimOrOutOfReach)
{
    const Ref<PlayerControl> player = Thief();
    const Shared<Item> purse = Purse();
    EXPECT_FALSE(player->TrySteal(purse, true));

    // The thief stands at x = 1, so this farmer is 10 units away and out of reach; the prologue
    // test puts him only 2 away.
    const Ref<CharacterComponent> farmer = Person("Farmer", Caps::None, {11, 0, 1});
    RunFrames(1);
    player->stealInteractive = farmer;
    // Taken before the attempt, because a theft that fails for want of reach must cost no trust.
    const int trust = farmer->GetCharacter()->GetRelationshipToPlayer();
    EXPECT_FALSE(player->TrySteal(purse, true));
    EXPECT_EQ(farmer->GetCharacter()->GetRelationshipToPlayer(), trust);
    EXPECT_EQ(purse->fraction, "Farmers");
}

TEST_F(PlayerMenusTest, TheProloguesThiefIsNeverCaughtAndMarksNothing)
{
    const Ref<PlayerControl> player = Thief();
    player->GetCharacterComponent()->GetCharacter()->ProtoStats().PerksObservable.Add(Perk::Prologue);
    const Ref<CharacterComponent> farmer = Person("Farmer", Caps::None, {3, 0, 1});
    RunFrames(1);
    player->stealInteractive = farmer;
    const Shared<Item> purse = Purse();
    EXPECT_TRUE(player->TrySteal(purse, true));
    EXPECT_EQ(purse->fraction, "Farmers");
}

TEST_F(PlayerMenusTest, TheFirstHumanTeamMateOfTheBestSkillPicksTheLock)
{
    const Ref<PlayerControl> player = Thief();
    const Ref<CharacterComponent> dog = Person("Dog", Caps::TeamMate, {3, 0, 1});
    // The dog joins before the two humans, so an answer that merely took the first team mate would
    // choose it and fail the test.
    dog->GetCharacter()->SetCreatureProto(BodyOf(CreatureProto::CreatureType::BigCreature));
    const Ref<CharacterComponent> first = Person("First", Caps::TeamMate, {3, 0, 3});
    const Ref<CharacterComponent> second = Person("Second", Caps::TeamMate, {3, 0, 5});
    RunFrames(1);
    // Equal skills above zero leave only the order of joining to decide between the two.
    ASSERT_GT(first->GetCharacter()->Stats().Lockpick(), 0);
    ASSERT_EQ(first->GetCharacter()->Stats().Lockpick(), second->GetCharacter()->Stats().Lockpick());

    EXPECT_TRUE(player->AskHelpToTeamMateWithLockpick(*LockedShed()));
    EXPECT_FALSE(dog->IsSpecialOrderActive());
    EXPECT_TRUE(first->IsSpecialOrderActive());
    EXPECT_FALSE(second->IsSpecialOrderActive());
}

TEST_F(PlayerMenusTest, NoLockpickingHelpWithoutAHumanTeamMate)
{
    const Ref<PlayerControl> player = Thief();
    const Ref<CharacterComponent> dog = Person("Dog", Caps::TeamMate, {3, 0, 1});
    dog->GetCharacter()->SetCreatureProto(BodyOf(CreatureProto::CreatureType::BigCreature));
    RunFrames(1);
    EXPECT_FALSE(player->AskHelpToTeamMateWithLockpick(*LockedShed()));
    EXPECT_FALSE(dog->IsSpecialOrderActive());
}

TEST_F(PlayerMenusTest, TheAlertnessOfALivingTeamMateCountsForThePlayer)
{
    const Ref<PlayerControl> player = Thief();
    EXPECT_FALSE(player->HasAlertness());
    const Ref<CharacterComponent> mate = Person("Scout", Caps::TeamMate, {3, 0, 1});
    mate->GetCharacter()->ProtoStats().PerksObservable.Add(Perk::SP_Alertness);
    RunFrames(1);
    EXPECT_TRUE(player->HasAlertness());
    // No frame runs after the death: the perk must stop counting at the very next question, not at
    // the next update.
    mate->GetCharacter()->SetInDead(true);
    EXPECT_FALSE(player->HasAlertness());
}

} // namespace
} // namespace Zelk::test
