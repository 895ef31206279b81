/*
 * Item nodes are run against three inventories, those of the player, Ada and Bo, and the tests
 * compare bag contents, hand and slot fields, messages and answers. Items are built from
 * prototypes written by the fixture and handed to nodes as saved text, so a node meets a
 * description and not the test's own object. Unlike the messages, which Take calls drain, the
 * trail keeps growing from one Act to the next until a test empties it.
 */
#include "combat/control/PlayerControl.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <fmt/format.h>

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using test::trail;
using testing::HasSubstr;

/// A player and two team mates, with nails, pipes, a pistol and a vest to hand about.
class ItemNodesTest : public test::NodeTest {
protected:
    // The prototypes are written before anything loads them, and the pistol refers to the round by
    // its path. Nails may stack, while pipes are marked as not collectable, which gives the tests
    // both kinds of bag entry.
    ItemNodesTest()
    {
        WriteContent("Entities/Item/Nail.asset.json", R"({"class": "ItemProto", "Weight": 50, "Cost": 1})");
        WriteContent("Entities/Item/Pipe.asset.json",
                     R"({"class": "ItemProto", "Weight": 1200, "Cost": 40, "Collectable": false})");
        WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto"})");
        WriteContent("Entities/Weapon/Pistol.asset.json",
                     R"({"class": "WeaponProto", "weaponType": "Pistol", "Ammo": "Entities/Ammo/Round",
                         "AmmoCapacity": 6})");
        WriteContent("Entities/Uniform/Vest.asset.json", R"({"class": "UniformProto", "UniformType": "Cap"})");

        player = MakeMember("Player", Caps::Player);
        // The world knows the player by the control, so the control is given its character before
        // it is registered.
        const Ref<PlayerControl> control = player->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
        ada = MakeMember("Ada", Caps::TeamMate);
        bo = MakeMember("Bo", Caps::TeamMate);
        RunFrames();
        // With this keyword on the owner, "$party$" as an object name in a node addresses the
        // player and the mates together.
        owner->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue("party", "__PLAYER_AND_TEAM");
    }

    static Ref<CharacterComponent> MakeMember(const std::string& name, Caps caps)
    {
        Ref<CharacterComponent> member = engine::Scene::Create(name)->AddComponent<CharacterComponent>();
        // The character is set before the first frame runs, so the component never starts without
        // one.
        member->SetEntity(test::MakeCharacter(caps));
        return member;
    }

    // Each call creates a new entity, so two items of the same name and count are still different
    // objects. The tests that compare pointers to tell a copy or the last entry rely on this. T
    // has to be the class that the prototype really creates.
    template<class T = Item>
    static Shared<T> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        Shared<T> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().template As<T>();
        item->SetCount(count);
        return item;
    }
    static Shared<Item> Nails(int count) { return Make("Entities/Item/", "Nail", count); }
    /// Pipes never stack.
    static Shared<Item> Pipes(int count) { return Make("Entities/Item/", "Pipe", count); }
    // The weapon has an ammo object with a count of 0, so a node that asks for ammo has to look at
    // the count and not just at whether the object exists.
    static Shared<Weapon> EmptyPistol()
    {
        Shared<Weapon> pistol = Make<Weapon>("Entities/Weapon/", "Pistol");
        pistol->Ammo = Make<Ammo>("Entities/Ammo/", "Round", 0);
        return pistol;
    }

    // The text goes into a node's "item" key. It carries prototype and count, as in {Nail, 3}, and
    // that count tells the node how many to take, give or look for.
    static std::string Record(const Shared<Item>& item) { return Entity::Save(item).ToString(); }

    static Inventory& Bag(const Ref<CharacterComponent>& member) { return member->GetCharacter()->GetInventory(); }

    /// Each entry as prototype name and count.
    static std::string Contents(const Inventory& inventory)
    {
        // Entries come in bag order with a space between them, for example "Pipex2 Pistolx1
        // Pipex2", so comparing the text also fixes the order and the split into stacks.
        std::string text;
        for (const Shared<Item>& item : inventory.GetItems())
            text += fmt::format("{}{}x{}", text.empty() ? "" : " ", item->Prototype()->Name(), item->Count());
        return text;
    }

    // The count inside the item is the number to take away; objectName may be one name or a
    // keyword such as "$party$".
    void Remove(const std::string& objectName, const Shared<Item>& item)
    {
        Act(fmt::format(R"("class": "InventoryRemoveItemNode", "objectName": "{}", "item": {})", objectName,
                        Record(item)));
    }

    // Lines are counted by a part of their text, and the part has to be chosen with care: "give
    // up" is found in "You give up" but not in "gives up".
    static int CountOf(const std::vector<std::string>& lines, std::string_view part)
    {
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    Ref<CharacterComponent> player;
    Ref<CharacterComponent> ada;
    Ref<CharacterComponent> bo;
};

TEST_F(ItemNodesTest, TheTeamLosesAnItemFromThePlayerFirstElseFromEveryMateWhoHoldsIt)
{
    Bag(player).Add(Nails(4));
    Bag(ada).Add(Nails(4));
    Bag(bo).Add(Nails(1));
    // Messages from filling the bags are dropped, so the counts below cover the removal alone.
    TakeInfos();
    Remove("$party$", Nails(2));
    EXPECT_EQ(Contents(Bag(player)), "Nailx2");
    EXPECT_EQ(Contents(Bag(ada)), "Nailx4");
    EXPECT_EQ(CountOf(TakeInfos(), "You give up"), 1);

    // Three are asked for and the player has 2 left, so the mates are tried instead: Ada goes from
    // 4 to 1, and Bo with 1 keeps it. Nobody's partial stock is combined with another's.
    Remove("$party$", Nails(3));
    EXPECT_EQ(Contents(Bag(player)), "Nailx2") << "the player holds too few";
    EXPECT_EQ(Contents(Bag(ada)), "Nailx1");
    EXPECT_EQ(Contents(Bag(bo)), "Nailx1") << "nor does Bo hold enough";
    EXPECT_EQ(CountOf(TakeInfos(), "gives up"), 1) << "each mate who loses it is named";
    EXPECT_EQ(std::exchange(trail, ""), "aa");
}

TEST_F(ItemNodesTest, ACountIsTakenFromOneStackOrNotAtAllAndHandsAreTriedFirst)
{
    // The bag holds four pipes, but in two stacks of 2 with a pistol between. Asking for 3 fails,
    // because no single stack has enough and stacks are not added up.
    Bag(player).Add(Pipes(2));
    Bag(player).Add(Make("Entities/Weapon/", "Pistol"));
    Bag(player).Add(Pipes(2));
    TakeInfos();
    Remove("Player", Pipes(3));
    EXPECT_EQ(Contents(Bag(player)), "Pipex2 Pistolx1 Pipex2");
    EXPECT_EQ(CountOf(TakeInfos(), "give up"), 0) << "nothing taken, nothing said";

    // A stack of 3 in the hand matches the request in full, so the hand is emptied and the bag
    // stays as it was.
    player->GetCharacter()->MainItem[1] = Pipes(3);
    Act(fmt::format(R"("class": "InventoryRemoveOwnerItemNode", "objectName": "Player", "item": {},
                       "invalidateItemsInHands": true)",
                    Record(Pipes(3))));
    EXPECT_EQ(player->GetCharacter()->MainItem[1], nullptr);
    EXPECT_EQ(Contents(Bag(player)), "Pipex2 Pistolx1 Pipex2");
}

TEST_F(ItemNodesTest, DuplicatesLeaveTheLastEntryOfEachPrototypeWithOne)
{
    // Pistols never merge, so the bag holds two entries of them.
    Bag(ada).Add(Make("Entities/Weapon/", "Pistol"));
    Bag(ada).Add(Pipes(2));
    // The item is kept in a variable so that the pointer check can tell which of the two equal
    // pistols was left.
    const Shared<Item> lastPistol = Make("Entities/Weapon/", "Pistol");
    Bag(ada).Add(lastPistol);
    Act(R"("class": "InventoryRemoveDublicatesNode", "objectName": "Ada", "filter": "WeaponProto")");
    EXPECT_EQ(Contents(Bag(ada)), "Pipex2 Pistolx1");
    EXPECT_EQ(Bag(ada).GetItems().back(), lastPistol);
    // Without a filter the pipes are treated too: their one entry stays but goes from 2 to 1. The
    // filtered call before it left them at 2.
    Act(R"("class": "InventoryRemoveDublicatesNode", "objectName": "Ada")");
    EXPECT_EQ(Contents(Bag(ada)), "Pipex1 Pistolx1");
}

TEST_F(ItemNodesTest, AListFillsAStockAgainAndAgainAndAddedItemsAreCopies)
{
    const std::string list = fmt::format("[{}, {}]", Record(Nails(3)), Record(Pipes(1)));
    // The second call adds to what the first one left: the nails merge to 3 + 3 = 6, and the
    // pipes, which do not stack, become two entries of 1.
    Act(R"("class": "InventorySetNode", "inventoryObject": "Bo", "inventory": )" + list);
    Act(R"("class": "InventorySetNode", "inventoryObject": "Bo", "inventory": )" + list);
    EXPECT_EQ(Contents(Bag(bo)), "Nailx6 Pipex1 Pipex1");

    const Shared<Item> given = Nails(2);
    Act(fmt::format(R"("class": "InventoryAddItemNode", "objectName": "Ada", "item": {})", Record(given)));
    EXPECT_EQ(Contents(Bag(ada)), "Nailx2");
    EXPECT_NE(Bag(ada).GetItems().front(), given);

    TakeInfos();
    // The Acts above have each left a letter, so the trail is emptied to see that this last one
    // passes on.
    trail.clear();
    Act(R"("class": "InventorySetNode", "inventoryObject": "Nobody", "inventory": [])");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a missing stock is only noted";
    EXPECT_THAT(TakeInfos(), testing::Contains(HasSubstr("InventorySetNode:SetNode not found game object :Nobody")));
    EXPECT_EQ(std::exchange(trail, ""), "a") << "and the graph goes on";
}

TEST_F(ItemNodesTest, ConditionsAskWhoHoldsWhatAndHowMuchItIsWorth)
{
    Bag(bo).Add(Nails(5));
    Bag(player).Add(Pipes(1));
    // The party has 5 nails because Bo does, and 6 are too many. The player's one pipe costs 40,
    // so a cost of 40 is met and 41 is not. With no cost given, even Ada's empty bag is enough.
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format(R"("class": "InventoryHasItemNode", "objectName": "$party$", "item": {})", Record(Nails(5))), "y"},
        {fmt::format(R"("class": "InventoryHasItemNode", "objectName": "Ada", "item": {})", Record(Nails(1))), "n"},
        {fmt::format(R"("class": "InventoryHasItemNode", "objectName": "Bo", "item": {})", Record(Nails(6))), "n"},
        {R"("class": "InventoryHasCostNode", "objectName": "Ada")", "y"},
        {R"("class": "InventoryHasCostNode", "objectName": "Player", "cost": 40)", "y"},
        {R"("class": "InventoryHasCostNode", "objectName": "Player", "cost": 41)", "n"},
        {fmt::format(R"("class": "InventoryHasItemNode", "objectName": "Nobody", "item": {})", Record(Nails(1))), "n"},
        {R"("class": "InventoryHasLootNode", "objectName": "Ada")", "n"},
    };
    for (const auto& [keys, answer] : cases)
        EXPECT_EQ(Ask(keys), answer) << keys;
    const std::vector<std::string> errors = TakeErrors();
    // Exactly one error for all rows means that asking about "Nobody" answers "n" without logging
    // one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], AllOf(HasSubstr("InventoryHasLootNode \"t\""), HasSubstr("Ada has no ChestComponent")));

    // The item only tells what to count: a record of one nail still yields all 5 that Bo holds,
    // stored as text.
    Act(fmt::format(R"("class": "AddKeyItemCountNode", "objectName": "Bo", "key": "nails", "item": {})",
                    Record(Nails(1))));
    EXPECT_EQ(Keywords().GetValue("nails"), "5");
}

TEST_F(ItemNodesTest, SlotsAreSetAndTestedAndThePlayersHandsAsked)
{
    Act(fmt::format(R"("class": "CharacterSetItemNode", "objectName": "Ada", "modeType": "Cap", "item": {})",
                    Record(Make("Entities/Uniform/", "Vest"))));
    EXPECT_NE(ada->GetCharacter()->Cap, nullptr);
    EXPECT_EQ(Ask(R"("class": "CharacterHasEquipTypeNode", "objectName": "Ada", "equipType": "CapItem")"), "y");
    // A weapon does not fit, and the vest set before does not stay either: the slot ends up empty.
    Act(fmt::format(R"("class": "CharacterSetItemNode", "objectName": "Ada", "modeType": "Cap", "item": {})",
                    Record(Make("Entities/Weapon/", "Pistol"))));
    EXPECT_EQ(ada->GetCharacter()->Cap, nullptr) << "a weapon is no cap";

    Character& hero = *player->GetCharacter();
    // MainItemIndex picks the hand in use. The pistol lies in slot 1, so the hand nodes find
    // nothing at index 0 and find it once the index is 1.
    hero.MainItemIndex = 0;
    hero.MainItem[1] = EmptyPistol();
    EXPECT_EQ(Ask(R"("class": "HandWeaponTypeNode", "weaponType": "Pistol")"), "n")
        << "the pistol is in the other hand";
    EXPECT_EQ(Ask(R"("class": "HandHasWeaponNode")"), "n");
    hero.MainItemIndex = 1;
    EXPECT_EQ(Ask(R"("class": "HandWeaponTypeNode", "weaponType": "Pistol")"), "y");
    EXPECT_EQ(Ask(R"("class": "HandWeaponHasAmmoNode")"), "n") << "nothing is loaded";
    EXPECT_EQ(Ask(R"("class": "CharacterHandHasWeaponNode", "objectName": "Player")"), "y");
    EXPECT_EQ(Ask(R"("class": "CharacterHandHasWeaponNode", "objectName": "Player", "readyToFire": true)"), "n");
    // The pistol in this record is a new one without an ammo object, so the match goes by the kind
    // of item and not by identity or load.
    EXPECT_EQ(Ask(fmt::format(R"("class": "HandItemNode", "item": {})", Record(Make("Entities/Weapon/", "Pistol")))),
              "y");
    EXPECT_EQ(Ask(R"("class": "PlayerHasClothesNode")"), "n");
    // Clothes are a key on the character, so no item has to be worn for the answer to change.
    hero.AddKeyValue("__CLOTHES", "Man");
    EXPECT_EQ(Ask(R"("class": "PlayerHasClothesNode")"), "y");

    TakeInfos();
    Act(R"("class": "CharacterRegimentEquipNode", "objectName": "Nobody")");
    // Contains("Error") with a plain string looks for a message that is exactly "Error", unlike
    // the HasSubstr checks elsewhere.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeInfos(), testing::Contains("Error")) << "nobody to equip is only noted";
}

TEST_F(ItemNodesTest, ARecipeIsLearnedOnceAndAMissingOneIsNamed)
{
    WriteContent("Entities/Craft/NailBundle.asset.json", R"({"class": "CraftProto", "result": "Entities/Item/Nail",
        "ingredients": [{"count": 1, "variants": ["Entities/Item/Pipe"]}]})");
    EXPECT_EQ(Ask(R"("class": "PlayerHasRecipeNode", "recipe": "NailBundle")"), "n");
    Act(R"("class": "PlayerAddRecipeNode", "recipe": "NailBundle", "showMsg": false)");
    EXPECT_EQ(Ask(R"("class": "PlayerHasRecipeNode", "recipe": "NailBundle")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerHasRecipeNode", "recipe": "Cake")"), "n");
    // An unlearned recipe and one with no prototype both answer "n"; the error sets them apart.
    // One entry in the list also means that the three steps with NailBundle logged nothing.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(AllOf(HasSubstr("PlayerHasRecipeNode \"t\""), HasSubstr("Entities/Craft/Cake"))));
}

} // namespace
} // namespace Zelk
