/*
 * Checks the saved form of items, doors, chests and interactive things. A record is read by
 * Entity::LoadFromString, which makes an object of the class it names, and is written back by
 * Entity::Save; the tests compare the texts, so the order of keys counts as much as their values.
 * Others cover what a fresh entity writes, how broken or missing values are read, and what a
 * second Deserialize leaves untouched. The fixture first writes the prototypes that the records
 * name.
 */
#include "engine/core/Json.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/containers/Locker.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Explosive.h"
#include "rules/items/Item.h"
#include "rules/items/Weapon.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class ItemRecordsTest : public test::GameTest {
protected:
    // Records give only the short name of a prototype, so the content must stand in the folder
    // that belongs to its kind before a record is read.
    ItemRecordsTest()
    {
        WriteContent("Entities/Item/Rope.asset.json", R"({"class": "ItemProto", "Weight": 300, "Cost": 4})");
        WriteContent("Entities/Ammo/Shell.asset.json", R"({"class": "AmmoProto", "Type": "Ammo12g", "Weight": 20})");
        // The capacity of 2 is both the load of a new shotgun and the upper limit for a loaded
        // one.
        WriteContent("Entities/Weapon/Shotgun.asset.json",
                     R"({"class": "WeaponProto", "Ammo": "Entities/Ammo/Shell", "AmmoCapacity": 2})");
        WriteContent("Entities/Explosive/Charge.asset.json", R"({"class": "ExplosiveProto"})");
        WriteContent("Entities/Consumable/Tea.asset.json", R"({"class": "ConsumableProto"})");
        WriteContent("Entities/Uniform/Coat.asset.json", R"({"class": "UniformProto"})");
        WriteContent("Entities/Memo/Letter.asset.json", R"({"class": "MemoProto"})");
        WriteContent("Entities/Item/Counter.asset.json", R"({"class": "GeigerProto"})");
        WriteContent("Entities/Door/Gate.asset.json", R"({"class": "DoorProto"})");
        WriteContent("Entities/Chest/Crate.asset.json", R"({"class": "ChestProto"})");
        WriteContent("Entities/Interactive/Well.asset.json", R"({"class": "InteractiveProto"})");
    }

    // Goes through a live object, so a key that its class does not read or does not write is
    // missing from the result.
    static Json RoundTrip(std::string_view record) { return Entity::Save(Entity::LoadFromString(record)); }
};

TEST_F(ItemRecordsTest, EveryClassWritesBackWhatItReadKeyForKey)
{
    // Each record holds every key of its class, with values other than the defaults, in the order of writing. An item
    // kind's own keys follow the keywords of the item part.
    const std::string_view records[] = {
        R"({"class": "Item", "count": "3", "proto": "Rope", "fraction": "salters", "keywords": {"seen": "1"}})",
        R"({"class": "Ammo", "count": "12", "proto": "Shell"})",
        R"({"class": "Weapon", "count": "1", "proto": "Shotgun", "ammo": {"count": "1", "proto": "Shell"},
            "jam": "true", "shotMode": "1"})",
        R"({"class": "Explosive", "count": "1", "proto": "Charge", "timer": "-1"})",
        R"({"class": "Consumable", "count": "2", "proto": "Tea"})",
        R"({"class": "SkinItem", "count": "1", "proto": "Rope", "skin": "Skin_2"})",
        R"({"class": "Uniform", "count": "1", "proto": "Coat", "keywords": {"__UNIFORM_DISABLE": "1"},
            "skin": "Unique1"})",
        R"({"class": "Explosive", "count": "1", "proto": "Charge", "keywords": {"armedBy": "Lea"},
            "timer": "5000"})",
        R"({"class": "Gasmask", "count": "1", "proto": "Coat", "skin": "NoSkin"})",
        R"({"class": "Memo", "count": "1", "proto": "Letter", "keywords": {"__MEMO_SEEN": "1"}})",
        R"({"class": "ActiveItem", "count": "1", "proto": "Rope"})",
        R"({"class": "Geiger", "count": "1", "proto": "Counter"})",
        R"({"class": "Door", "proto": "Gate", "open": "true", "lockLevel": "40", "lockType": "Electronic",
            "pin": "1234", "damage": "7", "fraction": "salters", "keywords": {"knocked": "1"}})",
        R"({"class": "Chest", "proto": "Crate",
            "inventory": [{"class": "Item", "count": "2", "proto": "Rope"}],
            "open": "true", "touch": "true", "lockLevel": "10", "lockType": "Mechanical", "pin": "0", "damage": "3"})",
        R"({"class": "Interactive", "proto": "Well", "inventory": [{"class": "Item", "count": "1", "proto": "Rope"}],
            "damage": "5", "behavior": "Well", "keywords": {"drawn": "1"}})",
    };
    // The record is parsed and printed as well, which removes the line breaks and spaces of the
    // source but keeps the order of its keys.
    for (const std::string_view record : records)
        EXPECT_EQ(RoundTrip(record).ToString(), Json::Parse(record).ToString());
}

TEST_F(ItemRecordsTest, NewThingsWriteOnlyWhatAlwaysGoes)
{
    const auto proto = [](std::string_view folder, std::string_view name) {
        return LoadPrototype<EntityProto>(folder, name);
    };
    // Keys at their default are left out, such as jam, damage, fraction and keywords, while count,
    // timer and the lock's keys are written even then. A chest writes an empty inventory as a
    // list, whereas an interactive thing leaves the key out.
    const std::pair<Shared<Entity>, std::string_view> cases[] = {
        {proto("Entities/Item/", "Rope")->CreateEntity(), R"({"class":"Item","count":"1","proto":"Rope"})"},
        {proto("Entities/Weapon/", "Shotgun")->CreateEntity(),
         R"({"class":"Weapon","count":"1","proto":"Shotgun","ammo":{"count":"2","proto":"Shell"}})"},
        {proto("Entities/Explosive/", "Charge")->CreateEntity(),
         R"({"class":"Explosive","count":"1","proto":"Charge","timer":"-1"})"},
        {proto("Entities/Door/", "Gate")->CreateEntity(),
         R"({"class":"Door","proto":"Gate","open":"false","lockLevel":"0","lockType":"Mechanical","pin":"0"})"},
        {proto("Entities/Chest/", "Crate")->CreateEntity(),
         R"({"class":"Chest","proto":"Crate","inventory":[],"open":"false","touch":"false","lockLevel":"0",)"
         R"("lockType":"Mechanical","pin":"0"})"},
        {proto("Entities/Interactive/", "Well")->CreateEntity(), R"({"class":"Interactive","proto":"Well"})"},
    };
    // Compared as text, so an extra key or a changed order fails the case and not just a wrong
    // value.
    for (const auto& [entity, expected] : cases)
        EXPECT_EQ(Entity::Save(entity).ToString(), expected);
}

TEST_F(ItemRecordsTest, BrokenCountsAndMissingKeysReadSafely)
{
    // A negative count is restored to 1 with a warning, so the item does not vanish or carry a
    // negative weight.
    const Shared<Item> negative = Entity::LoadFromString(R"({"class": "Item", "count": "-4"})").As<Item>();
    EXPECT_EQ(negative->Count(), 1);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Item.Count is broken, restore 1")));
    // A count that is no number reads as 0 and is not raised to 1 as the negative one is.
    EXPECT_EQ(Entity::LoadFromString(R"({"class": "Item", "count": "many"})").As<Item>()->Count(), 0);

    // A charge that a level writes without a timer is one that nobody armed.
    const Shared<Explosive> authored =
        Entity::LoadFromString(R"({"class": "Explosive", "proto": "Charge"})").As<Explosive>();
    // A missing timer must not read as 0, because 0 is an armed charge that is already due.
    EXPECT_FALSE(authored->IsArmed());

    // An unknown lock type is reported and the door keeps the Mechanical type, so the rest of the
    // record can still be used.
    const Shared<Door> door = Entity::LoadFromString(R"({"class": "Door", "lockType": "Sticky"})").As<Door>();
    EXPECT_EQ(door->lockType, Locker::LockType::Mechanical);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"lockType\" cannot be \"Sticky\"")));
}

TEST_F(ItemRecordsTest, AWeaponKeepsNoMoreRoundsThanItsMagazineHolds)
{
    // The record asks for 40 shells, but the prototype's capacity is 2, so the count is cut to 2
    // and the warning names the weapon's prototype.
    const Shared<Weapon> weapon = Entity::LoadFromString(R"({"class": "Weapon", "proto": "Shotgun",
        "ammo": {"count": "40", "proto": "Shell"}})")
                                      .As<Weapon>();
    EXPECT_EQ(weapon->Ammo->Count(), 2);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Wrong Ammo Count, Clamped : Shotgun"));
}

TEST_F(ItemRecordsTest, AnInteractiveRecordWithoutInventoryKeepsWhatItHeld)
{
    // The rope's record has no count, and it still becomes an entry of the inventory.
    const Shared<Interactive> well = Entity::LoadFromString(R"({"class": "Interactive", "proto": "Well",
        "inventory": [{"class": "Item", "proto": "Rope"}]})")
                                         .As<Interactive>();
    // The second record lacks the inventory key, so only the damage changes. An Inventory that is
    // given an empty Json clears itself, so a missing key must not be passed on to it as one.
    well->Deserialize(Json::Parse(R"({"damage": "2"})"));
    EXPECT_EQ(well->Inventory().Count(), 1);
    EXPECT_EQ(well->damage, 2);
}

} // namespace
