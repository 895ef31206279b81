/*
 * Plays the nodes that move goods out of pockets, stores and chests, and compares what is left on
 * each side. Most tests fill a pocket or a sack, run one node through Act and read the listings
 * back, so an item that vanishes or is doubled shows up. The trail tells whether the script went
 * on to the node's child. The second fixture deals with random sales, so it seeds the generator
 * and checks totals and ranges in place of exact lists.
 */
#include "engine/core/Random.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/Uniform.h"
#include "scenario/nodes/LootTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LootNodesTest : public test::LootTest {
protected:
    /// The victim carries money and twine, a club in the first hand, a coat and a hat.
    void Dress()
    {
        // Emptying the pockets first lets a test call this again and start from the same state,
        // whatever the last node left. The worn slots need no such step, because they are
        // overwritten.
        Pockets(victim).Clear();
        Pockets(victim).Add(Make("Money", 101));
        Pockets(victim).Add(Make("Twine", 2));
        Character& body = *victim->GetCharacter();
        body.MainItem = {Make("Weapon", "PipeClub"), nullptr};
        body.Armor = Make("Uniform", "PlateCoat").As<Uniform>();
        body.Cap = Make("Uniform", "SunHat").As<Uniform>();
    }

    // Names the filled slots in the order first hand, second hand, armor, cap. A space follows
    // each name, so an expected text ends in one, as in "PlateCoat ", and empty slots add nothing.
    std::string Worn() const
    {
        const Character& body = *victim->GetCharacter();
        std::string worn;
        for (const Shared<Item>& item :
             {body.MainItem[0], body.MainItem[1], Shared<Item>(body.Armor), Shared<Item>(body.Cap)})
            worn += item ? item->Prototype()->Name() + " " : "";
        return worn;
    }

    Ref<CharacterComponent> victim = Person("Victim");
    Ref<InteractiveComponent> sack = Store("Sack");
};

TEST_F(LootNodesTest, EachKindOfLootStripsItsShareIntoTheSack)
{
    struct Case {
        const char* keys;
        const char* pockets;
        const char* worn;
        const char* sack;
    };
    // The money is an odd sum on purpose of the halving rows: 101 leaves 50 in the pocket and
    // brings 50 to the sack, so the odd coin ends up in neither. The halved money also comes last
    // in the sack, behind the goods, while a full transfer keeps the order of the pockets.
    const Case cases[] = {
        {R"("lootType": "All")", "", "", "Money 101, Twine 2, PipeClub 1, PlateCoat 1, SunHat 1"},
        {R"("lootType": "AllAndHalfMoney")", "Money 50", "", "Twine 2, PipeClub 1, PlateCoat 1, SunHat 1, Money 50"},
        {R"("lootType": "AllButArmor")", "", "PlateCoat ", "Money 101, Twine 2, PipeClub 1, SunHat 1"},
        {R"("lootType": "AllButArmorAndHalfMoney")", "Money 50", "PlateCoat ",
         "Twine 2, PipeClub 1, SunHat 1, Money 50"},
        {R"("lootType": "Backpack")", "", "PipeClub PlateCoat SunHat ", "Money 101, Twine 2"},
        {R"("lootType": "HandItem")", "Money 101, Twine 2", "PlateCoat SunHat ", "PipeClub 1"},
    };
    for (const Case& test : cases) {
        Dress();
        // The sack is shared by the cases, so goods from the last one would spoil the next
        // listing.
        Contents(sack).Clear();
        Act(std::string(test.keys) + R"(, "class": "InventoryLootNode", "objectName": "Victim",
                                       "inventoryObject": "Sack")");
        EXPECT_EQ(List(Pockets(victim)), test.pockets) << test.keys;
        EXPECT_EQ(Worn(), test.worn) << test.keys;
        EXPECT_EQ(List(Contents(sack)), test.sack) << test.keys;
        EXPECT_EQ(test::trail, "a");
        test::trail.clear();
    }

    // With nowhere to put it, all of it is gone.
    Dress();
    Contents(sack).Clear();
    // No lootType is given either, so this also fixes the default, which strips pockets, hands and
    // clothes alike.
    Act(R"("class": "InventoryLootNode", "objectName": "Victim")");
    EXPECT_EQ(List(Pockets(victim)), "");
    EXPECT_EQ(Worn(), "");
    EXPECT_EQ(List(Contents(sack)), "");
}

TEST_F(LootNodesTest, ARandomItemIsCutDownAndMayTurnIntoMoney)
{
    // A single unit cannot be cut down, so the whole entry goes.
    Pockets(victim).Add(Make("Twine"));
    Act(R"("class": "InventoryLootNode", "objectName": "Victim", "lootType": "RandomItem")");
    EXPECT_EQ(List(Pockets(victim)), "");

    // Collects the remainders of a stack of five over many seeds. The set must hold 1 to 4 and
    // nothing else: at least one unit is taken, and at least one stays behind, which is also why
    // front() has an item to return.
    std::set<int> left;
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        Pockets(victim).Clear();
        Pockets(victim).Add(Make("Twine", 5));
        Act(R"("class": "InventoryLootNode", "objectName": "Victim", "lootType": "RandomItem")");
        left.insert(Pockets(victim).GetItems().front()->Count());
    }
    EXPECT_EQ(left, (std::set<int>{1, 2, 3, 4}));

    // Half the price of one unit is paid for what was taken; twine at 3 brings 1.
    Pockets(victim).Clear();
    // Half of 3 is 1.5, and the fraction is dropped. The twine itself is gone, so the coin is the
    // one entry left.
    Pockets(victim).Add(Make("Twine"));
    Act(R"("class": "InventoryLootNode", "objectName": "Victim", "lootType": "RandomItemToMoney")");
    EXPECT_EQ(List(Pockets(victim)), "Money 1");
}

TEST_F(LootNodesTest, WhatPaysIsKeptAndTheRestFallsAtTheVictimsFeetThenTheGroundIsSwept)
{
    // Twine costs 3: 16 are worth 48, 17 are worth 51.
    Pockets(victim).Add(Make("Twine", 16));
    Pockets(victim).Add(Make("Memo", "TornLetter"));
    // Goods that were in the sack beforehand are not judged by their worth and must stay.
    Contents(sack).Add(Make("ScrapMetal", 13));
    // The worth of the whole stack decides, not the price of a unit: 16 twine at 48 are dropped
    // and 17 at 51 are kept, so the limit lies between those two sums.
    Act(R"("class": "InventoryLootNode", "objectName": "Victim", "lootType": "AllExpensiveOtherDrop",
           "inventoryObject": "Sack")");
    EXPECT_EQ(List(Contents(sack)), "ScrapMetal 13");
    std::vector<std::string> ground;
    for (const Ref<ItemComponent>& lying : engine::Scene::FindAll<ItemComponent>())
        ground.push_back(lying->item()->Prototype()->Name());
    // The order in which the scene returns its objects is not part of the rule, so the names are
    // sorted before they are compared.
    std::sort(ground.begin(), ground.end());
    EXPECT_THAT(ground, ElementsAre("TornLetter", "Twine"));

    Pockets(victim).Add(Make("Twine", 17));
    Act(R"("class": "InventoryLootNode", "objectName": "Victim", "lootType": "AllExpensiveOtherDrop",
           "inventoryObject": "Sack")");
    EXPECT_EQ(List(Contents(sack)), "ScrapMetal 13, Twine 17");

    // The twine and the letter dropped by the first run are still on the ground here, so an empty
    // scene afterwards shows that they were swept up.
    Act(R"("class": "InventoryLootNode", "objectName": "Victim", "lootType": "AllAndGround")");
    EXPECT_TRUE(engine::Scene::FindAll<ItemComponent>().empty());
}

TEST_F(LootNodesTest, BrokenTargetsStopTheScriptAndSayWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"("objectName": "Victim", "inventoryObject": "Nowhere")", "there is no object \"Nowhere\""},
        {R"("objectName": "Victim", "lootType": "AllExpensiveOtherDrop")", "there is no place named"},
        {R"("objectName": "Victim", "lootType": "ClearChest")", "there is no chest on Victim"},
        {R"("objectName": "Sack")", "there is no character on Sack"},
    };
    // Each case must log exactly one error and leave the child unplayed. Errors are taken within
    // the loop, so one case cannot answer for the next.
    for (const auto& [keys, problem] : cases) {
        Act(std::string(R"("class": "InventoryLootNode", )") + keys);
        EXPECT_EQ(test::trail, "") << keys;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem))) << keys;
    }
    const Ref<ChestComponent> box = Chest("Box");
    Contents(box).Add(Make("Twine"));
    Act(R"("class": "InventoryLootNode", "objectName": "Box", "lootType": "ClearChest")");
    EXPECT_EQ(List(Contents(box)), "");
    EXPECT_EQ(test::trail, "a");
}

TEST_F(LootNodesTest, AGivenNumberIsTakenFromTheFirstStackOfItsKind)
{
    const Ref<ChestComponent> box = Chest("Box");
    const Shared<Item> three = Make("Twine", 3);
    Pockets(victim).Add(three);
    // The format string names the destination before the count, the reverse of the parameters, and
    // the braces of the item object are doubled because fmt::format would read single ones as
    // fields.
    const auto take = [&](int count, const char* into) {
        Act(fmt::format(R"("class": "InventoryLootByProtoNode", "objectName": "Victim", "inventoryObject": "{}",
                           "item": {{"class": "Item", "proto": "Twine", "count": {}}})",
                        into, count));
    };
    // The destination may be a keyword between dollar signs, which here stands for the chest named
    // Box.
    Keywords().AddKeyValue("STASH", "Box");
    take(3, "$STASH$");
    EXPECT_EQ(List(Pockets(victim)), "");
    ASSERT_EQ(List(Contents(box)), "Twine 3");
    EXPECT_EQ(Contents(box).GetItems().front(), three) << "the stack itself moves";

    Pockets(victim).Add(Make("Twine", 5));
    // Now the stack is larger than the number asked for, so it is split: 5 less 3 leaves 2 with
    // the victim.
    take(3, "Sack");
    EXPECT_EQ(List(Pockets(victim)), "Twine 2");
    EXPECT_EQ(List(Contents(sack)), "Twine 3");
    take(3, "Sack");
    EXPECT_EQ(List(Pockets(victim)), "Twine 2") << "too few: nothing moves";
    take(2, "");
    EXPECT_EQ(List(Pockets(victim)), "") << "with no destination it is taken away";
}

TEST_F(LootNodesTest, ATakerEmptiesTheOwnersStoreOrANamedChest)
{
    Contents(sack).Add(Make("Twine", 2));
    Contents(sack).Add(Make("ScrapMetal"));
    Pockets(victim).Add(Make("Twine", 1));
    // No inventoryObject is named, so the goods come from the owner of the script, which is the
    // sack passed to Play. The 2 twine join the 1 already in the pocket.
    Play(R"({"t": {"class": "CharacterTakeLootNode", "objectName": "Victim", "child": ["a"]},
             "a": {"class": "ActorNode"}})",
         Ref<SceneObject>(&sack->GetSceneObject()));
    EXPECT_EQ(List(Contents(sack)), "");
    EXPECT_EQ(List(Pockets(victim)), "Twine 3, ScrapMetal 1");

    const Ref<ChestComponent> box = Chest("Box");
    Contents(box).Add(Make("Reed", 4));
    Act(R"("class": "CharacterTakeLootNode", "objectName": "Hero", "inventoryObject": "Box")");
    EXPECT_EQ(List(Pockets(player)), "Reed 4");
    EXPECT_EQ(List(Contents(box)), "");
}

class GoodsAndMoneyNodeTest : public test::LootTest {
protected:
    GoodsAndMoneyNodeTest()
    {
        // Each piece is an entry of its own, so that a stock of any size can be laid out.
        WriteContent("Entities/Item/Curio.asset.json", R"({"class": "ItemProto", "Cost": 40, "Collectable": false})");
    }

    // Lays out the given number of entries with five units in each, so 10 entries make 50 units.
    // With no money there is no purse entry at all, which is the case the first test needs.
    void Stock(int entries, int money)
    {
        Pockets(trader).Clear();
        for (int entry = 0; entry < entries; ++entry)
            Pockets(trader).Add(Make("Curio", 5));
        if (money > 0)
            Pockets(trader).Add(Make("Money", money));
    }

    int Purse() const
    {
        // FindSame gives null when the trader holds no money, and that counts as an empty purse.
        const Shared<Item> purse = Pockets(trader).FindSame(Game::World()->m_MoneyProto.Get().Get());
        return purse ? purse->Count() : 0;
    }

    /// Five units in each entry.
    int Curios() const { return Units(Pockets(trader)) - Purse(); }

    Ref<CharacterComponent> trader = Person("Trader");
};

TEST_F(GoodsAndMoneyNodeTest, WithNoMoneyToSpendAShareOfTheGoodsLeavesUnpaid)
{
    // A fifth of the entries is the aim, and at least one.
    const std::pair<int, int> cases[] = {{10, 2}, {3, 1}};
    for (const auto& [entries, sold] : cases) {
        for (int seed = 0; seed < 5; ++seed) {
            Random::Seed(seed);
            Stock(entries, 0);
            Act(R"("class": "GoodsAndMoneyNode", "objectName": "Trader")");
            // One unit leaves each chosen entry, not the entry as a whole. A fifth of 10 is 2, so
            // 50 units become 48; a fifth of 3 is below one and is raised to 1, so 15 become 14.
            EXPECT_EQ(Curios(), 5 * entries - sold) << entries << " entries, seed " << seed;
            EXPECT_EQ(Purse(), 1) << "a trader without a purse gets one";
        }
    }
}

TEST_F(GoodsAndMoneyNodeTest, GoodsTurnIntoMoneyWithinTheBudgetAndThePurse)
{
    for (int seed = 0; seed < 10; ++seed) {
        Random::Seed(seed);
        Stock(10, 100);
        // A curio costs 40, and 50 percent of that gives the price of 20.
        Act(R"("class": "GoodsAndMoneyNode", "objectName": "Trader", "maxMoney": 500, "maxGoodsToMoney": 120,
               "costPercent": 50, "wantToSellPercent": 0)");
        // Each unit sells at 20, six at most for 120; when none sold, one leaves for half of that.
        const int gained = Purse() - 100;
        EXPECT_TRUE(gained == 10 || (gained >= 20 && gained <= 120)) << gained << ", seed " << seed;
        // Sales come in steps of 20, so a gain of 10 can mean only the cheap single sale. A gain
        // of 60, for example, stands for 3 units and leaves 47.
        EXPECT_EQ(Curios(), 50 - (gained == 10 ? 1 : gained / 20)) << seed;
        EXPECT_LE(Purse(), 500);
    }
}

TEST_F(GoodsAndMoneyNodeTest, AStockOfMoneyAloneEnds)
{
    // Money that does not stack, so that the stock holds several purses and nothing else.
    WriteContent("Entities/Item/Token.asset.json", R"({"class": "ItemProto", "Cost": 1, "Collectable": false})");
    Game::World()->m_MoneyProto = ItemProtoRef("Entities/Item/Token");
    for (int purse = 0; purse < 3; ++purse)
        Pockets(trader).Add(Make("Token", 10));
    // There are no goods to pick here, so the node has to notice that and finish; the actor after
    // it proves that it did.
    Act(R"("class": "GoodsAndMoneyNode", "objectName": "Trader", "maxMoney": 1000)");
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(List(Pockets(trader)), "Token 10, Token 10, Token 10");
}

} // namespace
