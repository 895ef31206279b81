/*
 * Drives an open barter screen the way a player would and checks that no item is lost, duplicated
 * or wrongly marked, and that closing restores the HUD and input. Items travel from a side's list
 * into its offer box and from there across, back, or to the player when a mate cannot take them.
 * Some tests fill the boxes directly through the inventories; those that drop cells or use item
 * menus skip themselves when cells cannot hold items. The character selector is shared static
 * state, so tests that select a mate also check that the selection returns to the player.
 */
#include "combat/control/PlayerControl.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "hud/barter/BarterTest.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/items/MoveItemHUD.h"
#include "rules/items/Weapon.h"

namespace Zelk::test {

namespace {

using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;

class BarterScreenTest : public BarterTest {
protected:
    /// Each prototype's total over the two sides and the offer boxes.
    int Total(std::string_view name) const
    {
        int total = 0;
        const Inventory* const holders[] = {&PlayerItems(), &other, barter->LeftTradeInventory(),
                                            barter->RightTradeInventory()};
        for (const Inventory* inventory : holders) {
            // The offer boxes are null while the screen is closed, so the sum then covers just the
            // remaining holders.
            if (!inventory)
                continue;
            for (const Shared<Item>& item : inventory->GetItems())
                total += item->Entity::Prototype()->Name() == name ? item->Count() : 0;
        }
        // A mate's goods belong in the sum too, or handing an item to a mate would look like a
        // loss.
        for (const Ref<CharacterComponent>& mate : mates)
            total += mate->GetCharacter()->GetInventory().FindByName(name)
                         ? mate->GetCharacter()->GetInventory().FindByName(name)->Count()
                         : 0;
        return total;
    }

    // Skips the cells and their dialogs, so it works even where cells hold no items. The item is
    // taken by value because callers pass an element of the source's own list: the copy keeps it
    // alive between the removal and the add.
    static Shared<Item> Offer(Inventory& from, Inventory& box, Shared<Item> item)
    {
        from.Remove(item);
        box.Add(item);
        return item;
    }
};

TEST_F(BarterScreenTest, EveryWayOutUndoesWhatOpeningDidAndGivesTheOffersBack)
{
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    // Gives the stack a known canvas beneath the screen, so that the checks can tell a proper
    // return from a stack popped too far.
    stack.Push(Kind::Game);
    const int before = stack.Count();
    const Ref<engine::RawImage> blur = hudObject->Find("Blur")->GetComponent<engine::RawImage>();
    PlayerItems().Add(Make("Pipe"));
    other.Add(Make("Nail", 4));

    const std::function<void()> waysOut[] = {
        [&] { barter->Close(); },
        [&] { hud->DeactivateBarter(); },
        // The screen hidden from outside, as when its HUD goes.
        [&] { barter->GetSceneObject().SetActive(false); },
        // A dialog that ends beneath the open screen prepares it anew, with no sides.
        [&] { barter->Prepare(BarterHUD::BarterContext{}); },
        [&] { barter->Trade(); },
    };
    // Every round starts from the same inventories, which holds only if the round before gave
    // everything back. A leak in one way out therefore also shows up in the next.
    for (std::size_t way = 0; way < std::size(waysOut); ++way) {
        OpenLoot();
        // OpenLoot has already shown the screen, so this is a second call on an open one. It must
        // not push another canvas, or the single close below would leave the count one too high.
        barter->Show(true);
        ASSERT_TRUE(barter->IsShown());
        EXPECT_EQ(stack.Top(), Kind::UI) << way;
        EXPECT_TRUE(blur->Enabled());
        EXPECT_FALSE(engine::Input::MultiTouchEnabled());
        // A leftover value that each way out has to clear.
        control->LockAP = 4;
        // The last way is the trade button, which closes the screen only when nothing is offered.
        // With offers in the boxes it would carry them over and stay open.
        if (way < 4) {
            Offer(PlayerItems(), *barter->LeftTradeInventory(), PlayerItems().GetItems()[0]);
            Offer(other, *barter->RightTradeInventory(), other.GetItems()[0]);
        }

        waysOut[way]();
        EXPECT_FALSE(barter->IsShown()) << way;
        EXPECT_EQ(stack.Count(), before) << way;
        EXPECT_EQ(stack.Top(), Kind::Game) << way;
        EXPECT_FALSE(blur->Enabled()) << way;
        EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << way;
        EXPECT_EQ(control->LockAP, 0) << way;
        EXPECT_EQ(PlayerItems().FindByName("Pipe")->Count(), 1) << way;
        EXPECT_EQ(other.FindByName("Nail")->Count(), 4) << way;
        // The boxes go away with the screen, so the items checked above must have been returned
        // before that.
        EXPECT_FALSE(barter->LeftTradeInventory());
    }
    TakeWarnings();
}

TEST_F(BarterScreenTest, AScreenWithoutBothSidesDoesNotOpen)
{
    barter->Prepare(BarterHUD::BarterContext{});
    barter->Show(true);
    EXPECT_FALSE(barter->IsShown());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("without the inventories of both sides")));
    // A refused opening must leave input alone, as no close will follow to restore it.
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}

TEST_F(BarterScreenTest, WhatTheMateCannotCarryGoesToThePlayerAsTheScreenCloses)
{
    const Ref<CharacterComponent> mate = AddTeamMate();
    Inventory& mateItems = mate->GetCharacter()->GetInventory();
    mateItems.Add(Make("Brick", Room(*mate)));
    mateItems.Add(Make("Pipe"));
    OpenTrade();
    // Selecting a character changes only the selector; InvalidateCharacter makes the screen take
    // that character's inventory as its left side.
    CharacterSelectorHUD::SetCharacter(mate);
    barter->InvalidateCharacter();
    ASSERT_EQ(barter->LeftInventory(), &mateItems);

    // The pipe was offered, then the mate's load filled up to the brim.
    Offer(mateItems, *barter->LeftTradeInventory(), mateItems.FindByName("Pipe"));
    // The nail was never in the mate's list. It matters only that it lies behind the pipe in the
    // box, so that it is reached after the pipe has been refused.
    Offer(mateItems, *barter->LeftTradeInventory(), Make("Nail"));
    // Offering the pipe freed some load, so the room is asked for again and added to the bricks
    // already carried. Without this the pipe would simply fit back in.
    mateItems.FindByName("Brick")->SetCount(Room(*mate) + mateItems.FindByName("Brick")->Count());
    mateItems.InvalidateWeight();
    barter->Close();
    EXPECT_FALSE(mateItems.FindByName("Pipe"));
    EXPECT_TRUE(PlayerItems().FindByName("Pipe"));
    EXPECT_TRUE(PlayerItems().FindByName("Nail")) << "everything after the first refusal goes to the player";
    EXPECT_EQ(CharacterSelectorHUD::GetCurrent(), player);
    TakeWarnings();
}

TEST_F(BarterScreenTest, WhatIsTakenForAMemberWhoLeftThePartyGoesToThePlayer)
{
    const Ref<CharacterComponent> mate = AddTeamMate();
    other.Add(Make("Nail"));
    OpenLoot();
    CharacterSelectorHUD::SetCharacter(mate);
    barter->InvalidateCharacter();
    Offer(other, *barter->RightTradeInventory(), other.FindByName("Nail"));
    // The mate leaves the party while still selected and with an offer pending, so the trade has
    // to find another receiver.
    mate->GetCharacter()->Caps.Set(Character::CharacterCaps::None);

    barter->Trade();
    EXPECT_TRUE(PlayerItems().FindByName("Nail"));
    EXPECT_FALSE(mate->GetCharacter()->GetInventory().FindByName("Nail"));
    // Index 0 is the player, so the selection has fallen back along with the item.
    EXPECT_EQ(CharacterSelectorHUD::GetCharacterIndex(), 0);
    barter->Close();
    TakeWarnings();
}

TEST_F(BarterScreenTest, CellsMoveBetweenAListAndItsOfferBoxAndNothingIsLost)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    PlayerItems().Add(Make("Nail", 5));
    other.Add(Make("Nail", 2));
    other.Add(Make("Pipe"));
    int taken = 0;
    // Counts the takings, so that a real move can be told from one that was refused or only put
    // back.
    Game::World()->gameEvents().onTakeItem.Add(this, [&](const std::string&, const Shared<Item>&) { ++taken; });
    OpenTrade();
    ASSERT_THAT(Shown(*barter->RightBackpack), testing::ElementsAre("Nail 2", "Pipe 1"));

    // A cell dropped on its own list, or a move towards the other side, does nothing.
    barter->OnDropRightZone(barter->RightBackpack->GetAllSlots()[0], 0, false);
    barter->OnDropLeftTradeZone(barter->RightBackpack->GetAllSlots()[0], 0, false);
    EXPECT_THAT(Shown(*barter->RightBackpack), testing::ElementsAre("Nail 2", "Pipe 1"));

    // With these last two arguments the whole stack moves at once and no count dialog opens. One
    // drop on each side makes two takings, and 2 + 5 nails still make 7.
    barter->OnDropRightTradeZone(barter->RightBackpack->GetAllSlots()[0], 0, false);
    barter->OnDropLeftTradeZone(barter->LeftBackpack->GetAllSlots()[0], 0, false);
    EXPECT_THAT(Shown(*barter->RightTradeBackpack), testing::ElementsAre("Nail 2"));
    EXPECT_THAT(Shown(*barter->LeftTradeBackpack), testing::ElementsAre("Nail 5"));
    EXPECT_EQ(Total("Nail"), 7);
    EXPECT_EQ(taken, 2);

    // Back onto the list that holds a stack of its kind: it joins that stack and nobody takes anything.
    barter->OnDropRightTradeZone(barter->RightBackpack->GetAllSlots()[0], 0, false);
    // The pipe's move was the third taking. This nail is added straight to the inventory, so the
    // list has to be drawn again below before it has a cell for it.
    other.Add(Make("Nail", 1));
    barter->ShowBackpackWithCost(*barter->RightBackpack, other);
    barter->OnDropRightZone(barter->RightTradeBackpack->GetAllSlots()[0], 0, false);
    EXPECT_THAT(Shown(*barter->RightBackpack), testing::ElementsAre("Nail 3"));
    EXPECT_EQ(taken, 3);
    // Five nails on the player's side plus the joined stack of 2 + 1 make 8.
    EXPECT_EQ(Total("Nail"), 8);
    EXPECT_EQ(Total("Pipe"), 1);
    TakeWarnings();
}

TEST_F(BarterScreenTest, OfferedMoneyStartsAtWhatBalancesTheTwoOffers)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    PlayerItems().Add(Make("Coin", 100));
    other.Add(Make("Nail", 3));
    OpenTrade();
    barter->OnDropRightTradeZone(barter->RightBackpack->GetAllSlots()[0], 0, false);
    // Nothing offered on the left against three nails at 10 each on the right.
    ASSERT_EQ(barter->OfferTotals(), std::make_pair(0, 30));

    // Without the extra arguments the drop asks for a count first. The dialog opens at 30, the gap
    // between the offers, and not at the 100 coins held, so accepting it unchanged leaves 70.
    barter->OnDropLeftTradeZone(barter->LeftBackpack->GetAllSlots()[0]);
    ASSERT_TRUE(hud->moveItem->IsShown());
    EXPECT_EQ(hud->moveItem->Count(), 30);
    hud->moveItem->Done();
    EXPECT_THAT(Shown(*barter->LeftTradeBackpack), testing::ElementsAre("Coin 30"));
    EXPECT_EQ(PlayerItems().FindByName("Coin")->Count(), 70);
    barter->Close();
    TakeWarnings();
}

TEST_F(BarterScreenTest, UnloadingPutsTheRoundsBesideTheWeaponAndClearsTheJam)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto", "Cost": 2})");
    WriteContent("Entities/Weapon/Pistol.asset.json",
                 R"({"class": "WeaponProto", "Cost": 7, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 6})");
    const Shared<Weapon> pistol = Make("Pistol", 1, "Entities/Weapon/").As<Weapon>();
    pistol->Ammo = Make("Round", 5, "Entities/Ammo/").As<Ammo>();
    pistol->jam = true;
    other.Add(pistol);
    OpenTrade();
    const Ref<InventorySlot> slot = barter->RightBackpack->GetAllSlots()[0];
    // The menu is asked for information only and adds unloading by itself because the pistol holds
    // rounds.
    ASSERT_EQ(barter->BeginItemMenu(ItemMenuHUD::MenuType::Info, slot),
              ItemMenuHUD::MenuType::Info | ItemMenuHUD::MenuType::Unload);
    barter->EndItemMenu(ItemMenuHUD::MenuType::Unload, slot);
    EXPECT_THAT(Shown(*barter->RightBackpack), testing::ElementsAre("Pistol 1", "Round 5"));
    // Two stacks, the pistol and its rounds, not the number of pieces.
    EXPECT_EQ(other.Count(), 2);
    // The weapon keeps an ammo entity with a count of zero and the same prototype, so it still
    // knows its kind of round after unloading.
    ASSERT_TRUE(pistol->Ammo);
    EXPECT_EQ(pistol->Ammo->Count(), 0);
    EXPECT_EQ(pistol->Ammo->Entity::Prototype(), other.FindByName("Round")->Entity::Prototype());
    EXPECT_FALSE(pistol->jam);
    // With no rounds left the menu no longer offers to unload.
    EXPECT_EQ(barter->BeginItemMenu(ItemMenuHUD::MenuType::Info, slot), ItemMenuHUD::MenuType::Info);
    TakeWarnings();
}

TEST_F(BarterScreenTest, LootingPaysPointsForEveryPressAndTellsItsEndOnce)
{
    other.Add(Make("Pipe"));
    int ended = 0;
    Inventory* pocket = nullptr;
    OpenLoot(Action<Inventory&>(barter, [&](Inventory& inventory) {
        ++ended;
        pocket = &inventory;
    }));
    Data().SetAP(10);
    // The first press has something to hand over, so it moves the pipe and leaves the screen open.
    // The second finds the boxes empty and closes it. Both cost 4 points: 10, then 6, then 2.
    Offer(other, *barter->RightTradeInventory(), other.GetItems()[0]);
    barter->Trade();
    EXPECT_TRUE(barter->IsShown());
    EXPECT_EQ(Data().AP(), 6);
    EXPECT_TRUE(PlayerItems().FindByName("Pipe"));
    barter->Trade();
    EXPECT_FALSE(barter->IsShown());
    EXPECT_EQ(Data().AP(), 2);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pocket, &other);

    // Closing a screen that is already closed must not report the end a second time.
    barter->Close();
    EXPECT_EQ(ended, 1);
    TakeWarnings();
}

TEST_F(BarterScreenTest, TakingEverythingFillsTheOfferBoxAndAConsumableUsedThereIsUsedUp)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    other.Add(Make("Pipe"));
    other.Add(Make("Ration", 2, "Entities/Consumable/"));
    OpenLoot();
    // Goes into the offer box and not straight to the player, so the items can still be returned
    // until the trade is pressed.
    barter->TakeAll();
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_THAT(Shown(*barter->RightTradeBackpack), testing::ElementsAre("Pipe 1", "Ration 2"));

    const Ref<InventorySlot> ration = barter->RightTradeBackpack->GetAllSlots()[1];
    ASSERT_EQ(barter->BeginItemMenu(ItemMenuHUD::MenuType::Info, ration),
              ItemMenuHUD::MenuType::Info | ItemMenuHUD::MenuType::Use);
    barter->EndItemMenu(ItemMenuHUD::MenuType::Use, ration);
    EXPECT_THAT(Shown(*barter->RightTradeBackpack), testing::ElementsAre("Pipe 1", "Ration 1"));
    // The cell is looked up again after the first use. This was the last ration, so its cell has
    // to vanish and not stay behind with a count of zero.
    barter->EndItemMenu(ItemMenuHUD::MenuType::Use, barter->RightTradeBackpack->GetAllSlots()[1]);
    EXPECT_THAT(Shown(*barter->RightTradeBackpack), testing::ElementsAre("Pipe 1"));
    barter->Close();
    EXPECT_FALSE(other.FindByName("Ration")) << "eaten, not given back";
    TakeWarnings();
}

TEST_F(BarterScreenTest, PickingPocketsMarksOnlyWhatLeavesThePocketAndOnlyOnceItMoves)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    // Looting as a thief needs someone to steal from: a character standing where the player
    // stands, set as the target before the screen opens.
    const Ref<SceneObject> object = engine::Scene::Create("Victim");
    const Ref<CharacterComponent> victim = object->AddComponent<CharacterComponent>();
    victim->SetEntity(MakeCharacter());
    object->GetTransform().SetPosition(player->GetTransform().Position());
    control->stealInteractive = victim;
    // Every theft goes unnoticed, so that only the marks are in question.
    Data().ProtoStats().PerksObservable.Add(Perk::Prologue);
    const Ref<CharacterComponent> mate = AddTeamMate();
    const Shared<Item> pipe = Make("Pipe");
    PlayerItems().Add(pipe);
    const Shared<Item> nails = Make("Nail", 5);
    other.Add(nails);
    // The second argument opens the screen for stealing, which is what makes leaving the pocket
    // count as theft.
    OpenLoot(nullptr, true);
    const Ref<MoveItemHUD> dialog = hud->moveItem;

    // Asked for three nails, the player closes the screen from outside: nothing moves and nothing is marked.
    barter->OnDropRightTradeZone(barter->RightBackpack->GetAllSlots()[0]);
    ASSERT_TRUE(dialog->IsShown());
    hud->DeactivateBarter();
    EXPECT_FALSE(dialog->IsShown()) << "the count dialog goes with the screen";
    // Answers the dialog after it has gone. The pending move must have been dropped with the
    // screen, or this late confirmation would take three nails out of a closed trade.
    dialog->OnValueChanged(3);
    dialog->Done();
    EXPECT_EQ(nails->Count(), 5);
    EXPECT_EQ(nails->fraction, "");

    // Three of five leave the pocket: those three are stolen, the two left behind are not.
    OpenLoot(nullptr, true);
    // Taking part of a stack splits it: the three in the box are a new item, while the original
    // object stays in the pocket with the rest. That is why the mark is checked on both.
    barter->OnDropRightTradeZone(barter->RightBackpack->GetAllSlots()[0]);
    dialog->OnValueChanged(3);
    dialog->Done();
    ASSERT_THAT(Shown(*barter->RightTradeBackpack), testing::ElementsAre("Nail 3"));
    EXPECT_EQ(barter->RightTradeInventory()->GetItems()[0]->fraction, "_stolen_");
    EXPECT_EQ(nails->fraction, "");

    // The player's own pipe, offered and taken back, stays his.
    barter->OnDropLeftTradeZone(barter->LeftBackpack->GetAllSlots()[0], 0, false);
    barter->OnDropLeftZone(barter->LeftTradeBackpack->GetAllSlots()[0], 0, false);
    EXPECT_EQ(pipe->fraction, "");
    // Compared by reference, so it has to be the very same pipe and not an equal copy made on the
    // way.
    EXPECT_TRUE(PlayerItems().ContainsByRef(pipe));
    // Nor does handing it to a team mate make it stolen.
    barter->OnTeammateTabItemDrop(barter->LeftBackpack->GetAllSlots()[0], 1);
    EXPECT_TRUE(mate->GetCharacter()->GetInventory().ContainsByRef(pipe));
    EXPECT_EQ(pipe->fraction, "");
    barter->Close();
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test
