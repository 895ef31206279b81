/*
 * Checks how an inventory stacks, removes, sorts, saves and loads items, and how items pass on
 * modifiers and clone themselves. The fixture writes small prototypes first, and Make turns them
 * into items that the tests add. Add looks for a stack of the same prototype that may be joined,
 * and FindSame and RemoveSame search by likeness too, while ContainsByRef looks for one particular
 * object. Since the order of entries decides which stack is met first, sorts, swaps and removals
 * change where the next item goes.
 */
#include "rules/inventory/Inventory.h"
#include "engine/core/Json.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/containers/Locker.h"
#include "rules/items/Explosive.h"
#include "rules/items/Item.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class InventoryTest : public test::GameTest {
protected:
    // The content must be written before Make loads it. Weights differ so that sums and sort
    // orders can be told apart, while Plank and Board differ only in their Sneak value.
    InventoryTest()
    {
        WriteContent("Entities/Item/Nail.asset.json", R"({"class": "ItemProto", "Weight": 50, "Cost": 1})");
        WriteContent("Entities/Item/Pipe.asset.json", R"({"class": "ItemProto", "Weight": 1200})");
        WriteContent("Entities/Item/Plank.asset.json",
                     R"({"class": "ItemProto", "Weight": 300, "Modifiers": [{"_type": "Sneak", "_value": 3}]})");
        WriteContent("Entities/Item/Board.asset.json",
                     R"({"class": "ItemProto", "Weight": 300, "Modifiers": [{"_type": "Sneak", "_value": 5}]})");
        WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto"})");
        WriteContent("Entities/Weapon/Pistol.asset.json",
                     R"({"class": "WeaponProto", "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 6})");
        WriteContent("Entities/Explosive/Grenade.asset.json", R"({"class": "ExplosiveProto", "Weight": 400})");
        WriteContent("Entities/Uniform/Vest.asset.json", R"({"class": "UniformProto"})");
    }

    template<class T = Item>
    static Shared<T> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        Shared<T> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<T>();
        // The count is set on the finished entity, so it replaces whatever the prototype started
        // it with.
        item->SetCount(count);
        return item;
    }
    static Shared<Item> Nails(int count) { return Make("Entities/Item/", "Nail", count); }

    Inventory inventory;
};

TEST_F(InventoryTest, StackablesJoinTheFirstStackableEntryOfTheirPrototype)
{
    int added = 0;
    // The event counts calls of Add, not new entries: joining a stack raises it as well, hence 2
    // for a single entry.
    inventory.OnItemAdded.Add(this, [&](const Shared<Item>&) { ++added; });
    const Shared<Item> first = Nails(2);
    inventory.Add(first);
    inventory.Add(Nails(3), true);
    EXPECT_EQ(inventory.Count(), 1);
    EXPECT_EQ(first->Count(), 5);
    EXPECT_EQ(added, 2);
    // The weight follows the merged stack: 5 nails at 50 each.
    EXPECT_EQ(inventory.TotalWeight(), 250);
}

TEST_F(InventoryTest, WhatCarriesStateOfItsOwnNeverJoinsAStack)
{
    // A loaded weapon, a jammed one and an armed charge would lose their rounds, jam or countdown in a stack.
    const Shared<Weapon> loaded = Make<Weapon>("Entities/Weapon/", "Pistol");
    inventory.Add(loaded);
    // Even an empty pistol starts a new entry here, since the only other pistol is loaded and
    // cannot take it in.
    const Shared<Weapon> empty = Make<Weapon>("Entities/Weapon/", "Pistol");
    empty->Ammo->SetCount(0);
    inventory.Add(empty);
    EXPECT_EQ(inventory.Count(), 2);

    const Shared<Weapon> jammed = Make<Weapon>("Entities/Weapon/", "Pistol");
    // With no rounds, the jam alone keeps this pistol from joining the empty one already held.
    jammed->Ammo->SetCount(0);
    jammed->jam = true;
    inventory.Add(jammed);
    EXPECT_EQ(inventory.Count(), 3);

    const Shared<Explosive> armed = Make<Explosive>("Entities/Explosive/", "Grenade");
    armed->m_Timer = 60000;
    // The armed charge is put between two plain ones to show that the third looks past it and
    // joins the first. Three pistols, one stack of plain grenades and the armed one make 5
    // entries.
    inventory.Add(Make<Explosive>("Entities/Explosive/", "Grenade"));
    inventory.Add(armed);
    inventory.Add(Make<Explosive>("Entities/Explosive/", "Grenade"));
    EXPECT_EQ(inventory.Count(), 5);
    // Searching with the armed charge still finds the plain stack of 2, not the charge itself.
    EXPECT_EQ(inventory.FindSame(*armed)->Count(), 2);
    EXPECT_TRUE(inventory.ContainsByRef(armed));
}

TEST_F(InventoryTest, RemoveSameTakesFromOneStackThatHoldsEnough)
{
    inventory.Add(Nails(3));
    inventory.Add(Make("Entities/Item/", "Pipe"));
    const Shared<Item> second = Nails(4);
    // Swap puts the nails in the place of the pipe without merging them, which is how two stacks
    // of one prototype, 3 and 4, can stand side by side.
    inventory.Swap(inventory.GetItems()[1], second);
    int removed = 0;
    inventory.OnItemRemoved.Add(this, [&](const Shared<Item>&) { ++removed; });

    // There are 7 nails, but no single stack holds 5, so nothing is taken and the cost stays 7 at
    // 1 each.
    EXPECT_FALSE(inventory.RemoveSame(*Nails(5)));
    EXPECT_EQ(inventory.GetCost(), 7);
    // The first stack of 3 is too small, so the second gives all 4, and its emptied entry leaves
    // with one removal event.
    EXPECT_TRUE(inventory.RemoveSame(*Nails(4)));
    EXPECT_EQ(inventory.Count(), 1);
    EXPECT_EQ(removed, 1);
    // Taking part of a stack leaves the entry in place: 3 - 1 = 2 nails, weighing 100.
    EXPECT_TRUE(inventory.RemoveSame(*Nails(1)));
    EXPECT_EQ(inventory.GetItems()[0]->Count(), 2);
    EXPECT_EQ(inventory.TotalWeight(), 100);
}

TEST_F(InventoryTest, AnItemJoinsTheFirstStackInTheOrderOfTheMomentAfterSortsAndSwaps)
{
    const Shared<Item> light = Nails(1);
    inventory.Add(light);
    inventory.Add(Make("Entities/Item/", "Pipe"));
    const Shared<Item> heavy = Nails(9);
    // The heavy stack takes the pipe's place behind the light one, so the next nail joins the
    // light one and makes it 2.
    inventory.Swap(inventory.GetItems()[1], heavy);
    inventory.Add(Nails(1));
    EXPECT_EQ(light->Count(), 2);

    // The heaviest goes first: 9 nails weigh 450 against 100 for 2, so the next nail now lands in
    // the heavy stack.
    inventory.Sort(Inventory::SortMode::Weight);
    inventory.Add(Nails(1));
    EXPECT_EQ(heavy->Count(), 10);
    // Once the heavy stack is gone, the search must fall to the light one and not to an entry that
    // has left.
    inventory.Remove(heavy);
    EXPECT_EQ(inventory.FindSame(*heavy), light);
}

TEST_F(InventoryTest, SortsByExactClassOrByWeight)
{
    inventory.Add(Make("Entities/Item/", "Plank"));
    inventory.Add(Make<Uniform>("Entities/Uniform/", "Vest"));
    // Made without a prototype; it weighs 0 in the sort below.
    const Shared<Gasmask> mask = MakeShared<Gasmask>();
    inventory.Add(mask);
    inventory.Add(Make("Entities/Item/", "Pipe"));
    inventory.Add(Nails(1));

    // Only the exact class moves to the front. The gas mask stays at index 2, behind the vest and
    // the plank, which shows that it does not count as a Uniform here.
    inventory.Sort(Inventory::SortMode::Uniform);
    EXPECT_TRUE(inventory.GetItems()[0].Is<Uniform>());
    EXPECT_EQ(inventory.GetItems()[2], mask);

    inventory.Sort(Inventory::SortMode::Weight);
    std::vector<int> weights;
    for (const Shared<Item>& item : inventory.GetItems())
        weights.push_back(item->TotalWeight());
    EXPECT_THAT(weights, testing::ElementsAre(1200, 300, 50, 0, 0));
}

TEST_F(InventoryTest, LoadingKeepsOrderAndDropsWhatIsNoItem)
{
    // The door, the item without a prototype and the unknown class each leave one error and are
    // skipped; the pipes and the nails around them keep their order.
    inventory.Deserialize(Json::Parse(R"([
        {"class": "Item", "count": "2", "proto": "Pipe"},
        {"class": "Door", "proto": "Fallback"},
        {"class": "Item", "count": "1"},
        {"class": "Nobody"},
        {"class": "Item", "count": "3", "proto": "Nail"}])"));
    EXPECT_EQ(inventory.Count(), 2);
    EXPECT_EQ(inventory.TotalWeight(), 2400 + 150);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Inventory: error parsing item data",
                                                   "Inventory:  [class: Item] item with null prototype",
                                                   "Inventory: error parsing item data"));

    Json saved = Json::Array();
    inventory.Serialize(saved);
    EXPECT_EQ(saved.ToString(),
              R"([{"class":"Item","count":"2","proto":"Pipe"},{"class":"Item","count":"3","proto":"Nail"}])");

    // An empty Json clears the inventory instead of leaving the former items in it.
    inventory.Deserialize(Json());
    EXPECT_TRUE(inventory.IsEmpty());
}

TEST_F(InventoryTest, AStackGivesItsModifiersOnceAndNoStackKeepsTheGreater)
{
    // Four planks add 3 once rather than 12, so together with the board's 5 the sum is 8.
    const Shared<Item> plank = Make("Entities/Item/", "Plank", 4);
    const Shared<Item> board = Make("Entities/Item/", "Board");
    Modifiers sum;
    plank->CollectModifiers(sum);
    board->CollectModifiers(sum);
    EXPECT_EQ(sum[ModifyType::Sneak], 8);

    Modifiers greater;
    plank->CollectModifiersNoStack(greater);
    board->CollectModifiersNoStack(greater);
    EXPECT_EQ(greater[ModifyType::Sneak], 5);
    Modifiers reversed;
    board->CollectModifiersNoStack(reversed);
    plank->CollectModifiersNoStack(reversed);
    EXPECT_EQ(reversed[ModifyType::Sneak], 8);
}

TEST_F(InventoryTest, ACloneIsAnIndependentStackWithAllKeys)
{
    const Shared<Item> stack = Nails(7);
    stack->fraction = "salters";
    stack->AddKey("__LOOTED");
    const Shared<Item> clone = stack->Clone().As<Item>();
    // Changing the clone's count shows that the two share no state there, while the prototype
    // stays common to both.
    clone->SetCount(2);
    EXPECT_EQ(stack->Count(), 7);
    EXPECT_EQ(clone->fraction, "salters");
    EXPECT_TRUE(clone->HasKey("__LOOTED"));
    EXPECT_EQ(clone->Prototype(), stack->Prototype());
}

TEST_F(InventoryTest, OnlyACharactersPocketsDropArmedCharges)
{
    const Shared<Chest> chest = MakeShared<Chest>();
    const Shared<Explosive> armed = Make<Explosive>("Entities/Explosive/", "Grenade");
    // A timer of 0 is an armed charge, yet the check leaves it in the chest because no character
    // carries it.
    armed->m_Timer = 0;
    chest->Inventory().Add(armed);
    chest->Inventory().CheckForSuspiciousItems();
    EXPECT_TRUE(chest->Inventory().ContainsByRef(armed));
}

} // namespace
