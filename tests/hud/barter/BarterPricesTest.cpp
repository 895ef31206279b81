/*
 * Pins down the arithmetic of barter prices and then the verdicts a whole trade reaches with them.
 * The first two tests call the static price functions directly with hand-filled terms; the last
 * two open the screen, place items in the offer boxes and press the trade button. Skill and trader
 * level together set the markup, so the tests that depend on a price fix both before they compare
 * numbers.
 */
#include "foundation/text/Localization.h"
#include "hud/barter/BarterTest.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Weapon.h"

namespace Zelk::test {

namespace {

using Terms = BarterHUD::BarterData;
using State = BarterHUD::BarterState;

class BarterPricesTest : public BarterTest {
protected:
    // The bonus is cleared first so that the base is read without what an earlier call added. With
    // a base of 30, asking for 40 sets a bonus of 10; asking for 100 next without the reset would
    // read 40, set 60 and end at 90. The assertion leaves only this helper when it fails, not the
    // calling test.
    void SetPlayerBarter(int skill)
    {
        Data().ProtoStats().SetSkillBonus(Skill::Barter, 0);
        const int base = Data().Stats().Barter();
        Data().ProtoStats().SetSkillBonus(Skill::Barter, skill - base);
        ASSERT_EQ(Data().Stats().Barter(), skill);
    }
};

TEST_F(BarterPricesTest, SalesFollowTheSkillTheTraderAndTheDiscount)
{
    struct Case {
        int skill;
        int traderLevel;
        int discount;
        int cost;
        int count;
        int buys;
        int sells;
    };
    // The first row fits a markup of 15%: three at 10 make 30, plus ceil(4.5) gives 35 to buy, and
    // 30 less 5 gives 25 to sell. A discount of 10 brings the markup down to 5%, so buying costs
    // 30 + ceil(1.5) = 32 while selling stays at 25.
    const Case cases[] = {
        {40, 70, 0, 10, 3, 35, 25},
        {40, 70, 10, 10, 3, 32, 25},
        // A good seller never sells above the buying price.
        {100, 50, 0, 10, 3, 30, 30},
        // Anything that costs something costs at least one a piece.
        {2, 180, 0, 1, 1, 2, 1},
        {40, 70, 0, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SetPlayerBarter(c.skill);
        Terms data;
        data.traderLevel = c.traderLevel;
        data.discount = c.discount;
        const int buySale = State::GetBuyDiscount(data);
        const int sellSale = State::GetSellDiscount(data);
        EXPECT_GE(buySale, 0);
        EXPECT_EQ(State::CalcDiscount(c.cost, c.count, buySale, true), c.buys) << c.skill << " " << c.traderLevel;
        const Shared<Item> stack = Make("Nail", c.count);
        // Only the rows with a cost of 10 can go through a real stack of nails, whose price comes
        // from its prototype. The others hand their cost and count straight to the formula.
        if (c.cost == 10)
            EXPECT_EQ(State::CalcCostItem(*stack, sellSale, false, data), c.sells) << c.skill << " " << c.traderLevel;
        else
            EXPECT_EQ(State::CalcDiscount(c.cost, c.count, sellSale, false), c.sells);
    }
}

TEST_F(BarterPricesTest, MoneyIsWorthItsCostAndALoadedWeaponItsRoundsTooAndTeamMatesTradeFree)
{
    WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto", "Cost": 2})");
    WriteContent("Entities/Weapon/Pistol.asset.json",
                 R"({"class": "WeaponProto", "Cost": 7, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 6})");
    SetPlayerBarter(40);
    Terms data;
    data.traderLevel = 70;

    const Shared<Item> coins = Make("Coin", 250);
    EXPECT_EQ(State::CalcCostItem(*coins, State::GetBuyDiscount(data), true, data), 250);
    EXPECT_EQ(State::CalcCostItem(*coins, State::GetSellDiscount(data), false, data), 250);

    const Shared<Weapon> pistol = Make("Pistol", 1, "Entities/Weapon/").As<Weapon>();
    // Five rounds in a magazine of six, so the price has to follow the rounds loaded and not the
    // capacity. Rounding the sum once would give 17 + ceil(2.55) = 20 instead of the 21 expected.
    pistol->Ammo = Make("Round", 5, "Entities/Ammo/").As<Ammo>();
    // 7 + ceil(1.05) for the pistol, 10 + ceil(1.5) for the rounds: each is rounded on its own.
    EXPECT_EQ(State::CalcCostItem(*pistol, State::GetBuyDiscount(data), true, data), 9 + 12);

    data.teamMateMode = true;
    EXPECT_EQ(State::CalcCostItem(*coins, State::GetBuyDiscount(data), true, data), 0);
    EXPECT_EQ(State::CalcCostItem(*coins, State::GetSellDiscount(data), false, data), 0);
}

TEST_F(BarterPricesTest, TheTradeGoesThroughWhenTheOfferIsWorthAsMuch)
{
    SetPlayerBarter(100);
    other.Add(Make("Pipe", 5));
    PlayerItems().Add(Make("Brick", 24));
    OpenTrade();
    barter->SetTreaderLevel(100);
    ASSERT_TRUE(barter->IsShown());

    // What lies in the offer boxes, put there as the moves would.
    const auto offer = [&](Inventory& from, Inventory& box, const Shared<Item>& item) {
        from.Remove(item);
        box.Add(item);
    };
    offer(other, *barter->RightTradeInventory(), other.GetItems()[0]);
    offer(PlayerItems(), *barter->LeftTradeInventory(), PlayerItems().GetItems()[0]);
    barter->Trade();
    EXPECT_EQ(Verdict(), Localization::Localize("bartermenu.baddeal"));
    // Count on an inventory is the number of stacks: the five pipes are one.
    EXPECT_EQ(barter->RightTradeInventory()->Count(), 1) << "a bad deal leaves the offers where they are";

    // One more brick is enough to tip the verdict, so 24 against 25 marks the exact point where
    // the offers balance.
    barter->LeftTradeInventory()->GetItems()[0]->SetCount(25);
    barter->Trade();
    EXPECT_EQ(Verdict(), Localization::Localize("bartermenu.justdeal"));
    EXPECT_TRUE(barter->IsShown());
    EXPECT_TRUE(barter->LeftTradeInventory()->IsEmpty());
    EXPECT_TRUE(barter->RightTradeInventory()->IsEmpty());
    EXPECT_EQ(PlayerItems().FindByName("Pipe")->Count(), 5);
    EXPECT_EQ(other.FindByName("Brick")->Count(), 25);

    // With nothing offered the button closes the screen.
    barter->Trade();
    EXPECT_FALSE(barter->IsShown());
    TakeWarnings();
}

TEST_F(BarterPricesTest, ATeamMateTakesNoMoreThanTheScreenAllows)
{
    PlayerItems().Add(Make("Brick", 2000));
    other.Add(Make("Brick", 8000));
    OpenTrade(true, 10000);
    const Shared<Item> offered = PlayerItems().GetItems()[0];
    PlayerItems().Remove(offered);
    barter->LeftTradeInventory()->Add(offered);
    barter->Trade();
    EXPECT_EQ(Verdict(), Localization::Localize("bartermenu.maxweight"));
    EXPECT_EQ(barter->LeftTradeInventory()->Count(), 1);

    offered->SetCount(1999);
    // The count was changed on the item itself, behind the inventory's back, so the box is told to
    // work out its weight again before the next attempt.
    barter->LeftTradeInventory()->InvalidateWeight();
    barter->Trade();
    // Checked before closing, since the offer boxes exist only while the screen is open.
    EXPECT_TRUE(barter->LeftTradeInventory()->IsEmpty());
    barter->Close();
    EXPECT_EQ(PlayerItems().Count(), 0);
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test
