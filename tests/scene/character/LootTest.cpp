/*
 * Checks what happens to items as they pass between bodies, hands, inventories and the level. Body
 * makes a dead person with one loose item and perhaps one in its hand; DoPocket or BodyPocket then
 * gathers these for the looter, and whatever is not taken must return to a body. The other tests
 * cover stealing from the living, dropping items to the ground, and consuming from another
 * character's hand. Items are compared by reference where the very same piece must survive, and by
 * count where pieces may have stacked.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/conditions/Addictions.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/actions/ActionTest.h"
#include "scene/character/BodyPocket.h"

using namespace Zelk;

namespace {

using Caps = Character::CharacterCaps;

class LootTest : public test::ActionTest {
protected:
    LootTest()
    {
        // Stone can be stacked and has a template with an ItemComponent, so it can lie in the
        // level. Knife is not collectable, which keeps two of them apart in a pocket.
        WriteContent("Entities/Item/Stone.asset.json", R"({"class": "ItemProto"})");
        WriteContent("Entities/Item/Stone.template.json", R"({"components": {"ItemComponent": {}}})");
        WriteContent("Entities/Item/Knife.asset.json", R"({"class": "ItemProto", "Collectable": false})");
    }

    // Every call creates a new item from the prototype, so two stones are two objects until an
    // inventory stacks them. The folder must end with a slash.
    Shared<Item> Make(std::string_view folder, std::string_view name)
    {
        return LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<Item>();
    }

    Shared<Item> Stone() { return Make("Entities/Item/", "Stone"); }

    /// Looting then has no screen to show, and what the pocket held goes back at once.
    static void WithoutTradeScreen()
    {
        // Either the HUD or its barter screen may be absent, and then there is nothing to remove.
        // The screen is destroyed at once because the tests loot straight afterwards, without
        // running a frame.
        if (const Ref<PlayerHUD> hud = Game::WorldHUD(); hud && hud->Barter())
            engine::DestroyImmediate(Ref<SceneObject>(&hud->Barter()->GetSceneObject()));
    }
    /// What a body holds is no stack that a loose stone could join.
    Shared<Item> Knife() { return Make("Entities/Item/", "Knife"); }

    /// A body with one loose thing and one thing in its hand.
    Ref<CharacterComponent> Body(std::string_view name, const Shared<Item>& loose, Shared<Item> held)
    {
        // Created without a position, so bodies made this way lie on the same spot and share one
        // pocket.
        Ref<CharacterComponent> body = Person(name);
        const Shared<Character> record = body->GetCharacter();
        record->SetInDead(true);
        record->GetInventory().Add(loose);
        // The held item is in the hand and not in the inventory; a null leaves the hand empty.
        record->MainItem[0] = std::move(held);
        return body;
    }

    // Read before and after a repeated visit, to show that the same find is not counted twice.
    static std::int64_t Counted(const CharacterComponent& looter)
    {
        return looter.GetCharacter()->results().GetData(CharacterResults::Data::Items);
    }

    // Built after the base fixture but before the constructor body writes the item files, so it
    // must not depend on them.
    Ref<CharacterComponent> looter = Person("Looter", Caps::Player, At(3, 3));
};

TEST_F(LootTest, BodiesOnOneCellShareAPocketAndLoseNothingWhenNoScreenTakesIt)
{
    const Shared<Item> ring = Stone();
    const Shared<Item> knife = Knife();
    const Shared<Item> coin = Stone();
    const Shared<Item> club = Knife();
    const Ref<CharacterComponent> first = Body("First", ring, knife);
    const Ref<CharacterComponent> second = Body("Second", coin, club);
    ASSERT_TRUE(first->IsDead());

    WithoutTradeScreen();
    // Just the first body is named, yet the second one's loose item is gathered too.
    looter->DoPocket(*first, false);
    // The stones stack in the pocket; every loose piece is left with the first body, and each keeps its hand.
    const Inventory& kept = first->GetCharacter()->GetInventory();
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept.GetItems().front()->Count(), 2);
    EXPECT_TRUE(second->GetCharacter()->GetInventory().IsEmpty());
    EXPECT_EQ(first->GetCharacter()->MainItem[0], knife);
    EXPECT_EQ(second->GetCharacter()->MainItem[0], club);
    EXPECT_TRUE(looter->GetCharacter()->GetInventory().IsEmpty());
    EXPECT_EQ(Counted(*looter), 2);

    // A second visit counts nothing again.
    looter->DoPocket(*first, false);
    EXPECT_EQ(Counted(*looter), 2);
    // The inventory is held by reference, so this sees the state after the second visit.
    EXPECT_EQ(kept.GetItems().front()->Count(), 2);
}

TEST_F(LootTest, ACannibalFindsTwoPiecesOfMeatInAHumanBodyOnce)
{
    looter->GetCharacter()->ProtoStats().PerksObservable.Add(Perk::Cannibal);
    const auto meat = [](const CharacterComponent& body) {
        // Looks for the meat by its prototype, since the pieces are made during looting and the
        // test has no reference to them. Finding none counts as 0.
        const Shared<Item> found = body.GetCharacter()->GetInventory().FindSame(
            LoadPrototype<EntityProto>("Entities/Consumable/", "Meat").Get());
        return found ? found->Count() : 0;
    };
    WithoutTradeScreen();
    const Ref<CharacterComponent> hound = Body("Hound", Stone(), nullptr);
    const Shared<CreatureProto> animal = BodyOf(CreatureProto::CreatureType::BigCreature);
    // Makes this body an animal; the second body keeps the creature that Person gave it.
    hound->GetCharacter()->SetCreatureProto(animal);
    looter->DoPocket(*hound, false);
    EXPECT_EQ(meat(*hound), 0);

    const Ref<CharacterComponent> human = Body("Human", Stone(), nullptr);
    looter->DoPocket(*human, false);
    // The second visit must add nothing: the count stays at 2 and does not become 4.
    looter->DoPocket(*human, false);
    EXPECT_EQ(meat(*human), 2);
}

TEST_F(LootTest, AHallucinatingLooterSeesNoPocket)
{
    // Written before the hallucination is started below, which may look for this behavior by name.
    WriteContent("Entities/Behavior/Hallucinating_DogMeat.json", "");
    const Shared<Item> stone = Stone();
    const Ref<CharacterComponent> body = Body("Body", stone, nullptr);
    looter->GetCharacter()->Hallucinating()->Bulk();
    ASSERT_TRUE(looter->HasHallucinating());

    looter->DoPocket(*body, false);
    EXPECT_TRUE(body->GetCharacter()->GetInventory().ContainsByRef(stone));
    // The stone alone would prove little, as pieces that no screen takes go back to the body
    // anyway. The count of 0 shows that nothing was gathered.
    EXPECT_EQ(Counted(*looter), 0);
}

TEST_F(LootTest, APickpocketWaitsUntilTheVictimIsOutOfItsDialog)
{
    const Ref<CharacterComponent> victim = Person("Victim", Caps::None);
    victim->GetCharacter()->GetInventory().Add(Stone());
    // Set before both attempts, to show that a theft which goes through clears this refusal.
    victim->SetCloseBackpackByScript(true);
    const Ref<CharacterComponent> thief = Person("Thief", Caps::Player);
    victim->InDialog = true;
    // The three steps of a theft are called by hand, as no frames are run here.
    thief->Steal(*victim);
    thief->DoAction();
    thief->OnUse();
    EXPECT_EQ(victim->GetCharacter()->GetInventory().OwnerName, "");

    // Its pockets open on its own inventory, which stays its own; an earlier script's refusal does not hold.
    victim->InDialog = false;
    thief->Steal(*victim);
    thief->DoAction();
    thief->OnUse();
    EXPECT_EQ(victim->GetCharacter()->GetInventory().OwnerName, "Victim");
    // Opening the pockets has cleared the flag set at the start, while the stone is still there
    // because nobody took it.
    EXPECT_FALSE(victim->CloseBackpackByScript());
    EXPECT_EQ(victim->GetCharacter()->GetInventory().Count(), 1);
}

TEST_F(LootTest, WhatTheLooterTookIsGoneFromTheBodyAndWhatItLeftGoesBack)
{
    // Bone needs a prototype of its own: a second stone would stack with the ring, and the two
    // could not be taken apart.
    WriteContent("Entities/Item/Bone.asset.json", R"({"class": "ItemProto"})");
    const Shared<Item> ring = Stone();
    const Shared<Item> bone = Make("Entities/Item/", "Bone");
    const Shared<Item> knife = Knife();
    const Ref<CharacterComponent> body = Body("Body", ring, knife);
    body->GetCharacter()->GetInventory().Add(bone);
    {
        BodyPocket pocket(*looter);
        // Loose items move out of the body at once, but the held one is just listed, so the body
        // still looks armed while the looter chooses.
        pocket.Gather(*body, false);
        EXPECT_TRUE(body->GetCharacter()->GetInventory().IsEmpty());
        EXPECT_EQ(body->GetCharacter()->MainItem[0], knife) << "shown in the pocket, still in the hand";
        // The looter takes the knife and the bone; the ring is left.
        pocket.Items().Remove(knife);
        pocket.Items().Remove(bone);
        // Settle compares the pocket with what was gathered. The knife is missing, so the hand is
        // emptied; the bone is missing, so it does not return; the ring is still there and goes
        // back.
        pocket.Settle();
    }
    EXPECT_EQ(body->GetCharacter()->MainItem[0], nullptr);
    EXPECT_THAT(body->GetCharacter()->GetInventory().GetItems(), testing::ElementsAre(ring));
}

TEST_F(LootTest, ADroppedItemLiesOnTheCellUnderThePointAndLeavesTheInventory)
{
    const Shared<Item> stone = Stone();
    looter->GetCharacter()->GetInventory().Add(stone);
    // The point lies 0.6 and 0.7 off the middle of the cell but still on it. The stone ends up in
    // the middle, raised by 0.2.
    looter->DropItemAtPosition(stone, At(2, 4) + Vector3(0.6f, 0, -0.7f));

    EXPECT_FALSE(looter->GetCharacter()->GetInventory().ContainsByRef(stone));
    const Ref<EntityComponent> lying = stone->GetEntityComponent();
    ASSERT_TRUE(lying);
    EXPECT_EQ(lying->GetTransform().Position(), At(2, 4) + Vector3(0, 0.2f, 0));
    EXPECT_TRUE(stone->HasKey("__LOOTED")) << "the party dropped it";
}

TEST_F(LootTest, AnItemThatCannotLieInTheLevelStaysCarried)
{
    // Two ways to fail: an item without a prototype, and one whose template has no ItemComponent.
    const Shared<Item> nameless = MakeShared<Item>();
    WriteContent("Entities/Item/Ghost.asset.json", R"({"class": "ItemProto"})");
    WriteContent("Entities/Item/Ghost.template.json", R"({"components": {}})");
    const Shared<Item> ghost = Make("Entities/Item/", "Ghost");
    Inventory& carried = looter->GetCharacter()->GetInventory();
    carried.Add(nameless);
    carried.Add(ghost);

    looter->DropItem(nameless);
    looter->DropItem(ghost);
    EXPECT_TRUE(carried.ContainsByRef(nameless));
    EXPECT_TRUE(carried.ContainsByRef(ghost));
    // Exactly one error is accepted, while the warnings may hold others besides the one looked
    // for.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("eComp is null")));
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("stays carried")));
}

TEST_F(LootTest, AnArmedChargeDroppedInSightTurnsStrangersAgainstTheDropper)
{
    Relationship& relations = Game::World()->relationship();
    looter->GetCharacter()->SetFraction("Drifters");
    // Both watchers stand one unit from the dropper, so what tells them apart is their faction.
    const Ref<CharacterComponent> stranger = Person("Stranger", Caps::None, At(3, 3) + Vector3(1, 0, 0));
    const Ref<CharacterComponent> friendly = Person("Friend", Caps::None, At(3, 3) + Vector3(0, 0, 1));
    stranger->GetCharacter()->SetFraction("Saltmen");
    friendly->GetCharacter()->SetFraction("Drifters");
    relations.Set("Drifters", "Saltmen", 50);
    RunFrames(1);

    const Shared<Explosive> charge = Make("Entities/Explosive/", "PipeBomb").As<Explosive>();
    ASSERT_TRUE(charge);
    // The unarmed charge goes first as a control: the same drop, without a timer, must change
    // nobody's regard.
    looter->DropItem(charge);
    EXPECT_EQ(stranger->GetCharacter()->GetRelationshipToPlayer(), 100) << "unarmed, it worries nobody";

    const Shared<Explosive> armed = Make("Entities/Explosive/", "PipeBomb").As<Explosive>();
    // The timer is the one difference between this charge and the first.
    armed->m_Timer = 60000;
    looter->DropItem(armed);
    EXPECT_EQ(stranger->GetCharacter()->GetRelationshipToPlayer(), 0);
    EXPECT_EQ(friendly->GetCharacter()->GetRelationshipToPlayer(), 100) << "of the dropper's own faction";
}

TEST_F(LootTest, AConsumableInHandIsRefusedByRoleAndLeavesItsWasteWhenUsedUp)
{
    WriteContent("Entities/Effect/Buzz.asset.json", R"({"class": "EffectProto", "_addiction": "Drug"})");
    WriteContent("Entities/Item/Vial.asset.json", R"({"class": "ItemProto"})");
    WriteContent(
        "Entities/Consumable/Tonic.asset.json",
        R"({"class": "ConsumableProto", "_effects": ["Entities/Effect/Buzz"], "waste": "Entities/Item/Vial"})");
    const Shared<Character> giver = looter->GetCharacter();
    const Shared<Item> tonic = Make("Entities/Consumable/", "Tonic");
    // Two doses, so that one use leaves a tonic in the hand and the next one empties it.
    tonic->SetCount(2);
    giver->MainItem[0] = tonic;

    // Strangers refuse drugs by default; a team mate takes anything but what its role refuses outright.
    const Ref<CharacterComponent> stranger = Person("Stranger");
    const Ref<CharacterComponent> mate = Person("Mate", Caps::TeamMate);
    const Ref<CharacterComponent> picky = Person("Picky", Caps::TeamMate);
    // Changes Picky's prototype alone; Mate, of the same role, still accepts below.
    picky->GetCharacter()->CharProto()->AcceptingRestriction = CharacterProto::AcceptingRestrictionMask::NoAny;
    EXPECT_FALSE(stranger->ApplyConsumableFromMainItemSlotToThis(*looter));
    EXPECT_FALSE(picky->ApplyConsumableFromMainItemSlotToThis(*looter));
    // A refusal uses nothing up.
    EXPECT_EQ(tonic->Count(), 2);

    EXPECT_TRUE(mate->ApplyConsumableFromMainItemSlotToThis(*looter));
    EXPECT_EQ(tonic->Count(), 1);
    // The hand still holds a tonic, so the waste goes to the giver's inventory.
    ASSERT_EQ(giver->GetInventory().Count(), 1);
    EXPECT_EQ(giver->GetInventory().GetItems().front()->Prototype()->Name(), "Vial");

    EXPECT_TRUE(mate->ApplyConsumableFromMainItemSlotToThis(*looter));
    ASSERT_TRUE(giver->MainItem[0]);
    EXPECT_EQ(giver->MainItem[0]->Prototype()->Name(), "Vial") << "the last one leaves its waste in the hand";
    // Still the one vial from the first dose; the second went to the freed hand and not here as
    // well.
    EXPECT_EQ(giver->GetInventory().Count(), 1);
}

} // namespace
