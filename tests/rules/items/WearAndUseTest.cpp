/*
 * Checks what items do for a player character when they are worn, drunk or read. The fixture's
 * constructor writes small JSON prototypes, then builds a player in a scene and registers it with
 * the game world, and last points a consumable helper at that player's inventory. Tests make items
 * from the written prototypes, change the player's stats, perks or inventory, and read the outcome
 * as a modifier total or as a list of item names with counts.
 */
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Memo.h"
#include "rules/items/Uniform.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class WearAndUseTest : public test::GameTest {
protected:
    WearAndUseTest()
    {
        // The rule holds at its own value as well as above it: with 6 here, the first test expects
        // the armour at Strength 6 and nothing at 5.
        WriteContent("Entities/Uniform/Helmet.asset.json", R"({"class": "UniformProto", "UniformType": "Cap",
            "rules": [{"modifierType": "Strength", "condtion": "Greater", "value": 6}],
            "Modifiers": [{"_type": "ArmorClass", "_value": 4}]})");
        WriteContent("Entities/Uniform/Plate.asset.json", R"({"class": "UniformProto", "UniformType": "Armor",
            "Modifiers": [{"_type": "ArmorClass", "_value": 10}, {"_type": "Sneak", "_value": -20}]})");
        WriteContent("Entities/Item/Bottle.asset.json", R"({"class": "ItemProto"})");
        // The waste is given as a path without the file ending, and it names the Bottle prototype
        // written just above.
        WriteContent("Entities/Consumable/Brew.asset.json",
                     R"({"class": "ConsumableProto", "waste": "Entities/Item/Bottle"})");
        WriteContent("Entities/Memo/Note.asset.json", R"({"class": "MemoProto"})");

        // The order matters: the component gets its character first, then the control gets the
        // component, and only then does the world get the control as its player.
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        taker = object->AddComponent<CharacterComponent>();
        taker->SetEntity(player);
        const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
        control->SetCharacterComponent(taker);
        Game::World()->SetPlayer(control);

        // The helper works on the player's own inventory, so what it adds or removes shows up in
        // InventoryNames.
        helper._inventory = &player->GetInventory();
        helper._characterComponent = taker;
        helper.OnRemoveItem = [this](UseConsumableHelper::Slot& slot) { RemoveOne(slot); };
        helper.OnAddToHUD = [](const Shared<Item>&) {};
        helper.OnInvalidateHUD = [] {};
    }

    // Loads the prototype, lets it create its entity and casts that to T. T has to fit the class
    // the prototype creates, because the cast result is used at once without a test.
    template<class T>
    static Shared<T> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        Shared<T> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<T>();
        item->SetCount(count);
        return item;
    }

    int Collected(Uniform& worn, ModifyType type)
    {
        // A new collection for each call keeps totals apart, so a test can call this before and
        // after a change and compare the two numbers.
        Modifiers modifiers;
        worn.CollectModifiersByRule(modifiers, *player);
        return modifiers[type];
    }

    /// What the item screen does to take one piece away.
    void RemoveOne(UseConsumableHelper::Slot& slot)
    {
        // A stack of 3 goes to 2 and then to 1; taking the last piece removes the item itself, so
        // no entry with a count of 0 stays in the list.
        if (slot.item->Count() > 1)
            slot.item->SetCount(slot.item->Count() - 1);
        else
            player->GetInventory().Remove(slot.item);
    }

    std::vector<std::string> InventoryNames() const
    {
        // Entries follow the inventory's own order and look like "Bottle 2", so the tests check
        // position as well as count.
        std::vector<std::string> names;
        for (const Shared<Item>& item : player->GetInventory().GetItems())
            names.push_back(item->Entity::Prototype()->Name() + " " + std::to_string(item->Count()));
        return names;
    }

    // Declared before the helper, so it is destroyed after it; the helper points into this
    // character's inventory.
    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    Ref<CharacterComponent> taker;
    UseConsumableHelper helper;
};

TEST_F(WearAndUseTest, AWearableGivesNothingWhenOneOfItsRulesFails)
{
    const Shared<Uniform> helmet = Make<Uniform>("Entities/Uniform/", "Helmet");
    player->ProtoStats().GetBaseObservable(Stat::Strength).Set(6);
    EXPECT_EQ(Collected(*helmet, ModifyType::ArmorClass), 4);
    player->ProtoStats().GetBaseObservable(Stat::Strength).Set(5);
    EXPECT_EQ(Collected(*helmet, ModifyType::ArmorClass), 0);
}

TEST_F(WearAndUseTest, APraetorianWearsArmourWithoutItsPenalties)
{
    const Shared<Uniform> plate = Make<Uniform>("Entities/Uniform/", "Plate");
    EXPECT_EQ(Collected(*plate, ModifyType::Sneak), -20);
    // The perk cancels only the negative modifier: Sneak goes from -20 to 0 while the armour class
    // stays 10.
    player->ProtoStats().PerksObservable.Add(Perk::SP_Praetorian);
    EXPECT_EQ(Collected(*plate, ModifyType::Sneak), 0);
    EXPECT_EQ(Collected(*plate, ModifyType::ArmorClass), 10);

    // Being disabled is recorded as a key on the item, and enabling it again has to undo that.
    plate->SetEnabled(false);
    EXPECT_TRUE(plate->HasKey(Uniform::UniformDisabledKey));
    plate->SetEnabled(true);
    EXPECT_TRUE(plate->Enabled());
}

TEST_F(WearAndUseTest, TheLastDrinkLeavesItsBottleInItsPlaceOrOnTheBottles)
{
    // A bottle is already there, so each empty one joins that stack: 1 bottle and 3 brews become 2
    // and 2 after one drink, and 1 + 3 = 4 bottles after the last.
    player->GetInventory().Add(Make<Item>("Entities/Item/", "Bottle"));
    const Shared<Consumable> brew = Make<Consumable>("Entities/Consumable/", "Brew", 3);
    player->GetInventory().Add(brew);
    UseConsumableHelper::Slot slot{brew, ItemSlotPlace::Backpack};

    EXPECT_TRUE(helper.UseConsumable(slot));
    EXPECT_THAT(InventoryNames(), testing::ElementsAre("Bottle 2", "Brew 2"));
    EXPECT_TRUE(helper.UseConsumable(slot));
    EXPECT_TRUE(helper.UseConsumable(slot));
    EXPECT_THAT(InventoryNames(), testing::ElementsAre("Bottle 4"));

    // With no bottles about, the bottle takes the drink's place in the list.
    player->GetInventory().Clear();
    const Shared<Consumable> last = Make<Consumable>("Entities/Consumable/", "Brew");
    player->GetInventory().Add(last);
    player->GetInventory().Add(Make<Uniform>("Entities/Uniform/", "Plate"));
    UseConsumableHelper::Slot lastSlot{last, ItemSlotPlace::Backpack};
    EXPECT_TRUE(helper.UseConsumable(lastSlot));
    EXPECT_THAT(InventoryNames(), testing::ElementsAre("Bottle 1", "Plate 1"));
    // The helper changes the caller's slot too, so the slot no longer refers to the drink that was
    // used up.
    EXPECT_FALSE(lastSlot.item.Is<Consumable>());
}

TEST_F(WearAndUseTest, AMemoReadOnceIsReadInEveryCopy)
{
    const Shared<Memo> first = Make<Memo>("Entities/Memo/", "Note");
    const Shared<Memo> second = Make<Memo>("Entities/Memo/", "Note");
    EXPECT_FALSE(second->HasMarkReadOrUse());
    first->AddMarkReadOrUse();
    EXPECT_TRUE(second->HasMarkReadOrUse());
    // The second copy counts as read without carrying the key itself, so the mark must be looked
    // up somewhere both copies share.
    EXPECT_FALSE(second->HasKey(Memo::MemoSeenKey));
}

} // namespace
