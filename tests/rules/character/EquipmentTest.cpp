/*
 * Tests what a character holds, wears and fights with: the choice among unarmed weapons, removing
 * items, weighing them and finding them by type. The fixture writes small prototypes to content
 * files and gives the character a creature whose unarmed weapons differ only in their
 * requirements. Make turns such a prototype into an item with a count, which the tests put into a
 * hand, a slot or the inventory before they ask the character about it.
 */
#include "foundation/prototypes/EntityProto.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class EquipmentTest : public test::GameTest {
protected:
    EquipmentTest()
    {
        // First in the list of Unarmed1 but the hardest to meet, so that choosing it at a low
        // strength can only come from the fallback and not from its requirements.
        WriteContent("Entities/Weapon/Fist.asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed",
            "Requirements": [{"_type": "Strength", "_value": 9}]})");
        WriteContent("Entities/Weapon/Jab.asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed",
            "Requirements": [{"_type": "Strength", "_value": 5}]})");
        // Two requirements, both of which must hold. Agility stays at the average 5, so Strength
        // alone decides in these tests.
        WriteContent("Entities/Weapon/Hook.asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed",
            "Requirements": [{"_type": "Strength", "_value": 6}, {"_type": "Agility", "_value": 5}]})");
        // The order of Unarmed1 matters, because a later weapon whose requirements are met wins
        // over an earlier one.
        WriteContent("Entities/Creature/Boxer.asset.json", R"({"class": "CreatureProto",
            "Unarmed1": ["Entities/Weapon/Fist", "Entities/Weapon/Jab", "Entities/Weapon/Hook"],
            "Unarmed2": ["Entities/Weapon/Jab"]})");
        WriteContent("Entities/Ammo/Cartridge.asset.json", R"({"class": "AmmoProto", "Weight": 10})");
        WriteContent("Entities/Consumable/Medkit.asset.json", R"({"class": "ConsumableProto"})");
        WriteContent("Entities/Uniform/Shield.asset.json",
                     R"({"class": "UniformProto", "UniformType": "Backpack", "Perks": "Shield", "Weight": 4000})");
        WriteContent("Entities/Uniform/Gasmask.asset.json", R"({"class": "UniformProto", "UniformType": "Mask"})");
        // The character is a member and exists before this constructor body runs, so it can take
        // the creature only here, after the files of the creature and its weapons are written.
        boxer->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "Boxer"));
    }

    template<class T>
    static Shared<T> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        // Each call creates a new entity from the prototype, so two items made from one name are
        // different objects of the same kind.
        Shared<T> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<T>();
        item->SetCount(count);
        return item;
    }

    void SetStrength(int strength) { boxer->ProtoStats().GetBaseObservable(Stat::Strength).Set(strength); }

    Shared<Character> boxer = test::MakeCharacter();
};

TEST_F(EquipmentTest, TheLastUnarmedWeaponWhoseRequirementsAreMetIsChosen)
{
    // Strength 5 meets the jab only; 6 also the hook; none of them at 4, which falls back to the first.
    const std::pair<int, std::string_view> cases[] = {{5, "Jab"}, {6, "Hook"}, {9, "Hook"}, {4, "Fist"}};
    for (const auto& [strength, expected] : cases) {
        SetStrength(strength);
        // At strength 9 the fist qualifies as well, yet the hook is chosen because it stands later
        // in the list.
        EXPECT_EQ(boxer->GetUnarmedWeaponProto(0)->Name(), expected) << strength;
    }
}

TEST_F(EquipmentTest, ABodyWithoutUnarmedWeaponsFightsWithNothingAndSaysSoOnce)
{
    WriteContent("Entities/Creature/Ghost.asset.json", R"({"class": "CreatureProto"})");
    boxer->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "Ghost"));
    // Both hands are asked, but the error list below holds a single message, so the second lookup
    // must not report again.
    EXPECT_FALSE(boxer->GetWeapon(0));
    EXPECT_FALSE(boxer->GetWeapon(1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Ghost has no unarmed weapons")));
}

TEST_F(EquipmentTest, TheUnarmedWeaponIsKeptUntilAnotherIsChosen)
{
    SetStrength(5);
    const Shared<Weapon> jab = boxer->GetUnarmedWeapon(0);
    // A mark on the object itself: it would be lost if the next call created the weapon anew.
    jab->shotMode = ShotMode::Aimed;
    EXPECT_EQ(boxer->GetUnarmedWeapon(0), jab);
    // Strength 6 changes the choice from jab to hook, which brings a new weapon object with the
    // default shot mode.
    SetStrength(6);
    EXPECT_NE(boxer->GetUnarmedWeapon(0), jab);
    EXPECT_EQ(boxer->GetUnarmedWeapon(0)->shotMode, ShotMode::Single);
}

TEST_F(EquipmentTest, AMedkitInTheHandLeavesTheFistsToFightWith)
{
    SetStrength(5);
    boxer->MainItem[0] = Make<Consumable>("Entities/Consumable/", "Medkit");
    EXPECT_FALSE(boxer->HasWeapon());
    EXPECT_TRUE(boxer->HasConsumable());
    // The item in the hand is no weapon, so the lookup falls through to the unarmed weapon of the
    // same hand.
    EXPECT_EQ(boxer->GetWeapon(), boxer->GetUnarmedWeapon(0));
    // Without a weapon in the hand the mode is stored on the character, in unarmedShotMode, and
    // read back from there.
    boxer->SetShotMode(ShotMode::Burst);
    EXPECT_EQ(boxer->unarmedShotMode, ShotMode::Burst);
    EXPECT_EQ(boxer->GetShotMode(), ShotMode::Burst);
}

TEST_F(EquipmentTest, RemovingTakesFromAHandThatHoldsEnoughThenFromTheInventory)
{
    // Serves as a description of what to remove, its kind and a count of 3; it is not itself in a
    // hand or in the inventory.
    const Shared<Ammo> three = Make<Ammo>("Entities/Ammo/", "Cartridge", 3);
    boxer->MainItem[1] = Make<Ammo>("Entities/Ammo/", "Cartridge", 3);
    EXPECT_TRUE(boxer->RemoveItem(three));
    // Taking all 3 of 3 empties the hand; no item with a count of 0 is left in it.
    EXPECT_FALSE(boxer->MainItem[1]);

    boxer->MainItem[1] = Make<Ammo>("Entities/Ammo/", "Cartridge", 2);
    boxer->GetInventory().Add(Make<Ammo>("Entities/Ammo/", "Cartridge", 5));
    // The hand holds 2, fewer than the 3 wanted, so it is left alone and the inventory pays: 5 - 3
    // = 2.
    EXPECT_TRUE(boxer->RemoveItem(three));
    EXPECT_EQ(boxer->MainItem[1]->Count(), 2);
    EXPECT_EQ(boxer->GetInventory().GetItems()[0]->Count(), 2);
    // Hand and inventory now hold 2 each. Together that would be enough, but the amount must come
    // from one place, so nothing is removed.
    EXPECT_FALSE(boxer->RemoveItem(three));

    boxer->Mask = Make<Uniform>("Entities/Uniform/", "Gasmask");
    // Worn slots such as the mask are searched too.
    EXPECT_TRUE(boxer->RemoveItem(Make<Uniform>("Entities/Uniform/", "Gasmask")));
    EXPECT_FALSE(boxer->Mask);
}

TEST_F(EquipmentTest, ACarriedShieldWeighsNothingWithThePerk)
{
    boxer->Rucksack = Make<Uniform>("Entities/Uniform/", "Shield");
    boxer->MainItem[0] = Make<Ammo>("Entities/Ammo/", "Cartridge", 5);
    EXPECT_TRUE(boxer->HasShield());
    // 4000 for the shield and 5 × 10 for the cartridges, so the weight of an item counts once per
    // piece.
    EXPECT_EQ(boxer->SlotsWeight(), 4050);
    boxer->ProtoStats().PerksObservable.Add(Perk::SP_MeleeShieldArmor);
    EXPECT_EQ(boxer->SlotsWeight(), 50);
    boxer->GetInventory().Add(Make<Ammo>("Entities/Ammo/", "Cartridge", 2));
    // The slots give 50 and the inventory 2 × 10; SlotsWeight alone leaves the inventory out.
    EXPECT_EQ(boxer->TotalWeight(), 70);
}

TEST_F(EquipmentTest, FindingByTypeListsTheInventoryFirst)
{
    const Shared<Ammo> held = Make<Ammo>("Entities/Ammo/", "Cartridge", 1);
    const Shared<Ammo> packed = Make<Ammo>("Entities/Ammo/", "Cartridge", 4);
    boxer->MainItem[0] = held;
    boxer->GetInventory().Add(packed);
    // The hand was filled first, so the expected order comes from the search and not from the
    // order of adding.
    EXPECT_THAT(boxer->FindItemByType<Ammo>(), testing::ElementsAre(packed, held));
}

} // namespace
