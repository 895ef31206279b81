/*
 * Checks how a CharacterComponent keeps its AI orders as keywords on its character, picks weapons
 * and clothing from that character's hands, slots and inventory, and finds its eye position. The
 * fixture first writes small JSON prototypes, then builds a scene object and ties the character to
 * its component. Tests arrange items on the character, call the component, and read the outcome
 * back from the same character as lists of names. Prices, damage and perks in the prototypes are
 * picked against each other, so changing one number can change which item wins in several tests.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <tuple>

namespace Zelk::test {
namespace {

// The component in person and the entity in character share one state: a change made through
// either shows in the other. Tests rely on this when they set slots directly on character and then
// let person choose.
class CharacterAITest : public GameTest {
protected:
    // Prototypes are written before anything loads them by path, so Dress() and Make() must not be
    // called above the writes they depend on.
    CharacterAITest()
    {
        WriteContent("Entities/Weapon/Knuckles.asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed",
            "DamageMin": 1, "DamageMax": 3, "Single": {"AP": 3, "Range": 1}})");
        WriteContent("Entities/Creature/Person.asset.json", R"({"class": "CreatureProto", "creatureType": "Human",
            "Unarmed1": ["Entities/Weapon/Knuckles"], "Unarmed2": ["Entities/Weapon/Knuckles"]})");
        // The hound differs from the person in its creature type, and that is what lets it take
        // the Collar from the inventory.
        WriteContent("Entities/Creature/Hound.asset.json", R"({"class": "CreatureProto",
            "creatureType": "SmallCreature", "Unarmed1": ["Entities/Weapon/Knuckles"]})");
        WriteContent("Entities/Ammo/Slug.asset.json", R"({"class": "AmmoProto", "Cost": 1})");
        WriteContent("Entities/Weapon/Carbine.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
            "Ammo": "Entities/Ammo/Slug", "AmmoCapacity": 5, "Cost": 300, "Single": {"AP": 4, "Range": 20}})");
        WriteContent("Entities/Weapon/Revolver.asset.json", R"({"class": "WeaponProto", "weaponType": "Pistol",
            "Ammo": "Entities/Ammo/Slug", "AmmoCapacity": 6, "Cost": 100, "Single": {"AP": 4, "Range": 15}})");
        // Far too heavy for its holder to hit anything with.
        WriteContent("Entities/Weapon/Cannon.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
            "Ammo": "Entities/Ammo/Slug", "AmmoCapacity": 1, "Cost": 900, "Single": {"AP": 4, "Range": 20},
            "Requirements": [{"_type": "Strength", "_value": 15}]})");
        WriteContent("Entities/Weapon/Club.asset.json", R"({"class": "WeaponProto", "weaponType": "MeleeWeapon",
            "Cost": 50, "DamageMin": 2, "DamageMax": 4, "Single": {"AP": 3, "Range": 1}})");
        // Cheaper than the Club, 20 against 50, but it hits far harder, 10 to 20 against 2 to 4.
        // Choosing by price and choosing by damage therefore give different answers.
        WriteContent("Entities/Weapon/Cleaver.asset.json", R"({"class": "WeaponProto", "weaponType": "MeleeWeapon",
            "Cost": 20, "DamageMin": 10, "DamageMax": 20, "Single": {"AP": 3, "Range": 1}})");
        // Not collectable, unlike the Dart, which leaves the field out. This decides whether a
        // hand takes one piece or the whole stack.
        WriteContent("Entities/Weapon/Grenade.asset.json", R"({"class": "WeaponProto", "weaponType": "Throw",
            "Collectable": false, "Cost": 40, "DamageMin": 5, "DamageMax": 9,
            "Single": {"AP": 4, "Range": 8, "ModeType": "Throw"}})");
        WriteContent("Entities/Weapon/Dart.asset.json", R"({"class": "WeaponProto", "weaponType": "Throw",
            "Cost": 30, "DamageMin": 1, "DamageMax": 2, "Single": {"AP": 3, "Range": 8, "ModeType": "Throw"}})");
        // Columns are name, slot type, cost and perks. The first entry spells out std::tuple so
        // that the list has an element type; the braced ones after it convert to that type.
        // Shields share the Backpack type with the Pack and differ by their perk.
        for (const auto& [name, type, cost, perks] : {std::tuple{"Coat", "Armor", 100, ""},
                                                      {"Vest", "Armor", 300, ""},
                                                      {"Collar", "Armor", 500, "Pet"},
                                                      {"Hat", "Cap", 30, ""},
                                                      {"Bandana", "Cap", 10, ""},
                                                      {"Pack", "Backpack", 80, ""},
                                                      {"Goggles", "Mask", 60, ""},
                                                      {"Buckler", "Backpack", 250, "Shield"},
                                                      {"Targe", "Backpack", 120, "Shield"}}) {
            // Looks at the first character, so an empty perk string adds no field at all. The
            // pointer itself must not be null.
            const std::string perkField = *perks ? fmt::format(R"(, "Perks": "{}")", perks) : "";
            // Doubled braces come out as single ones. The Collar becomes {"class": "UniformProto",
            // "UniformType": "Armor", "Cost": 500, "Perks": "Pet"}.
            WriteContent(fmt::format("Entities/Uniform/{}.asset.json", name),
                         fmt::format(R"({{"class": "UniformProto", "UniformType": "{}", "Cost": {}{}}})", type, cost,
                                     perkField));
        }

        person =
            Build(R"({"name": "Guard", "components": {"CharacterComponent": {}}})")->GetComponent<CharacterComponent>();
        person->SetEntity(character);
        Dress("Person");
        // A keen eye, so that every gun and throw but the cannon hits often enough to be worth holding.
        character->ProtoStats().GetBaseObservable(Stat::Perception).Set(7);
    }

    // Swaps the body of the existing character, keeping its items and keywords, so a test can
    // change species midway.
    void Dress(std::string_view body)
    {
        character->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", body));
    }

    // Creates a fresh entity from the named prototype on each call, so two calls give two separate
    // items. The count is the number of pieces, not the rounds in a gun; a test that wants an
    // empty gun sets its Ammo count to 0.
    template<class T = Weapon>
    static Shared<T> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        Shared<T> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<T>();
        item->SetCount(count);
        return item;
    }
    static Shared<Weapon> Arm(std::string_view name, int count = 1) { return Make("Entities/Weapon/", name, count); }
    static Shared<Uniform> Wear(std::string_view name, int count = 1)
    {
        return Make<Uniform>("Entities/Uniform/", name, count);
    }

    /// Each stack as its prototype's name, with "x" and its count when there are more.
    static std::vector<std::string> Names(const std::vector<Shared<Item>>& items)
    {
        std::vector<std::string> names;
        for (const Shared<Item>& item : items) {
            const std::string name = item ? std::string(item->Prototype()->Name()) : "-";
            // A null item stays in the list as "-", which keeps slot positions fixed. One Vest
            // gives "Vest" and two give "Vest x2"; a count of 0 would also be shown, as "x0".
            names.push_back(item && item->Count() != 1 ? fmt::format("{} x{}", name, item->Count()) : name);
        }
        return names;
    }
    // Keeps the inventory's own order, so expectations also pin where a returned item lands.
    std::vector<std::string> Carried() const { return Names(character->GetInventory().GetItems()); }
    std::vector<std::string> Hands() const { return Names({character->MainItem[0], character->MainItem[1]}); }
    /// Armour, rucksack, cap and mask.
    std::vector<std::string> Worn() const
    {
        // This order is not that of the flags of CheckBestUniform(), which are armour, cap,
        // rucksack, mask, and then whether carried shields may compete.
        return Names({character->Armor, character->Rucksack, character->Cap, character->Mask});
    }

    void Carry(const Shared<Item>& item) { character->GetInventory().Add(item); }

    // Initialised before the constructor body runs, so the character exists before the prototypes
    // are written and gets its body later from Dress().
    Shared<Character> character = MakeCharacter();
    Ref<CharacterComponent> person;
};

TEST_F(CharacterAITest, TheSettingsAreKeywordsThatReadAsTheirDefaultsWhenMissing)
{
    // A missing behaviour keyword falls back to the prototype's value, not to a fixed one, so the
    // prototype is given a known value first.
    character->CharProto()->aiBehavior = CharacterProto::AIBehavior::Escape;
    EXPECT_EQ(person->AiBehavior(), CharacterProto::AIBehavior::Escape);
    EXPECT_FALSE(person->AiCloseCombatMode());
    EXPECT_EQ(person->AiBestTarget(), "");
    EXPECT_EQ(person->AiCapturePointID(), -1);
    EXPECT_FALSE(person->AICheckDropWeapon());

    person->SetAIBehavior(CharacterProto::AIBehavior::Defence, false);
    person->SetAiCloseCombatMode(true);
    person->SetAIBestTarget("Raider");
    person->SetAICapturePoint(17);
    person->SetAICheckDropWeapon(true);
    // Values are stored as text: a behaviour as its number, here 4 for Defence, and a set flag as
    // "1".
    EXPECT_EQ(character->GetValue("__AI_BEHAVIOR"), "4");
    EXPECT_EQ(character->GetValue("__AI_CLOSE_COMBAT"), "1");
    EXPECT_EQ(character->GetValue("__AI_BESTTARGET"), "Raider");
    EXPECT_EQ(character->GetValue("__AI_CAPTUREPOINT_ID"), "17");
    EXPECT_EQ(character->GetValue("__AI_CHECKDROPWEAPON"), "1");
    EXPECT_EQ(person->AiBehavior(), CharacterProto::AIBehavior::Defence);
    EXPECT_TRUE(person->AiCloseCombatMode());
    EXPECT_EQ(person->AiBestTarget(), "Raider");
    EXPECT_EQ(person->AiCapturePointID(), 17);
    EXPECT_TRUE(person->AICheckDropWeapon());

    // Leaving a level forgets the target and the node to hold, but not the orders.
    person->ResetAIBattleData();
    // The keys themselves are checked, because the getters would return the same defaults for a
    // key left behind with unreadable text.
    EXPECT_FALSE(character->HasKey("__AI_BESTTARGET"));
    EXPECT_FALSE(character->HasKey("__AI_CAPTUREPOINT_ID"));
    EXPECT_EQ(person->AiBehavior(), CharacterProto::AIBehavior::Defence);
    EXPECT_TRUE(person->AiCloseCombatMode());

    person->SetAICapturePoint(3);
    person->RemoveAICapturePoint();
    person->SetAiCloseCombatMode(false);
    person->SetAICheckDropWeapon(false);
    EXPECT_EQ(person->AiCapturePointID(), -1);
    // Turning a flag off removes its key instead of storing "0".
    EXPECT_FALSE(character->HasKey("__AI_CLOSE_COMBAT"));
    EXPECT_FALSE(character->HasKey("__AI_CHECKDROPWEAPON"));
}

TEST_F(CharacterAITest, AKeywordThatIsNoNumberReadsAsItsDefaultAndSaysSo)
{
    // Passive differs from Suicidal, which the first case parses, so a fallback can't be mistaken
    // for a value that was read.
    character->CharProto()->aiBehavior = CharacterProto::AIBehavior::Passive;
    // One text is put under both keys, since the two getters judge it differently. The logged
    // field concerns the behaviour key.
    struct Case {
        std::string_view text;
        CharacterProto::AIBehavior behavior;
        int capturePoint;
        bool logged;
    };
    // Spaces around a number are accepted, while a fraction, a word and empty text are not. With
    // "42" the behaviour falls back to Passive with a warning, yet the capture point reads as 42.
    for (const auto& [text, behavior, capturePoint, logged] :
         {Case{" 5 ", CharacterProto::AIBehavior::Suicidal, 5, false},
          Case{"Escape", CharacterProto::AIBehavior::Passive, -1, true},
          Case{"2.5", CharacterProto::AIBehavior::Passive, -1, true},
          Case{"", CharacterProto::AIBehavior::Passive, -1, true},
          // A number, but of no behaviour; a node id may be any number.
          Case{"42", CharacterProto::AIBehavior::Passive, 42, true}}) {
        character->AddKeyValue("__AI_BEHAVIOR", std::string(text));
        character->AddKeyValue("__AI_CAPTUREPOINT_ID", std::string(text));
        EXPECT_EQ(person->AiBehavior(), behavior) << text;
        EXPECT_EQ(person->AiCapturePointID(), capturePoint) << text;
        // Taken after both getters have run, so a warning from either is included.
        const std::vector<std::string> warnings = TakeWarnings();
        // One and the same warning must name both the scene object, Guard, and the keyword. When
        // nothing should be logged, no warning may mention either keyword.
        if (logged)
            EXPECT_THAT(warnings, testing::Contains(
                                      testing::AllOf(testing::HasSubstr("Guard"), testing::HasSubstr("__AI_BEHAVIOR"))))
                << text;
        else
            EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("__AI_")))) << text;
    }
}

TEST_F(CharacterAITest, TheDearestUsableRangedWeaponIsTakenIntoTheActiveHand)
{
    // The hand starts with a melee weapon, so a carried gun has to displace it.
    character->MainItem[0] = Arm("Cleaver");
    for (std::string_view name : {"Club", "Revolver", "Carbine", "Cannon"})
        Carry(Arm(name));
    EXPECT_TRUE(person->CheckBestWeapon());
    // The cannon is dearer, but its holder hits nothing with it.
    EXPECT_THAT(Hands(), testing::ElementsAre("Carbine", "-"));
    // The Carbine at 300 beats the Revolver at 100. It leaves its place in the list, and the
    // Cleaver from the hand is added at the end.
    EXPECT_THAT(Carried(), testing::ElementsAre("Club", "Revolver", "Cannon", "Cleaver"));
}

TEST_F(CharacterAITest, AmongCloseCombatWeaponsTheHardestBlowWinsNotThePrice)
{
    character->MainItem[0] = Arm("Carbine");
    Carry(Arm("Club"));
    Carry(Arm("Cleaver"));
    // The setter picks the weapon again by itself; there is no CheckBestWeapon() call before the
    // hands are checked. Switching the order off below does the same and brings the Carbine back.
    person->SetAiCloseCombatMode(true);
    EXPECT_THAT(Hands(), testing::ElementsAre("Cleaver", "-"));
    EXPECT_THAT(Carried(), testing::ElementsAre("Club", "Carbine"));

    person->SetAiCloseCombatMode(false);
    EXPECT_THAT(Hands(), testing::ElementsAre("Carbine", "-"));

    // Also without the order, when nothing ranged is usable.
    character->MainItem[0].As<Weapon>()->Ammo->SetCount(0);
    // No Slug is carried to reload the Carbine, so close combat weapons are considered although
    // the order is off.
    EXPECT_TRUE(person->CheckBestWeapon());
    EXPECT_THAT(Hands(), testing::ElementsAre("Cleaver", "-"));
}

TEST_F(CharacterAITest, AnEmptyGunIsPassedOverWhenNoRoundsForItAreCarried)
{
    // The Carbine costs three times as much as the Revolver, so the Revolver can win only if the
    // missing rounds count.
    const Shared<Weapon> carbine = Arm("Carbine");
    carbine->Ammo->SetCount(0);
    Carry(carbine);
    Carry(Arm("Revolver"));
    EXPECT_TRUE(person->CheckBestWeapon());
    EXPECT_THAT(Hands(), testing::ElementsAre("Revolver", "-"));
}

TEST_F(CharacterAITest, AChosenWeaponInEitherHandStaysWhereItIs)
{
    character->MainItem[0] = Arm("Club");
    character->MainItem[1] = Arm("Carbine");
    EXPECT_TRUE(person->CheckBestWeapon());
    // The best weapon is in the second hand, yet the active hand does not change: a true result
    // does not mean that MainItemIndex points at the chosen weapon.
    EXPECT_EQ(character->MainItemIndex, 0);
    EXPECT_THAT(Hands(), testing::ElementsAre("Club", "Carbine"));
    EXPECT_THAT(Carried(), testing::IsEmpty());
}

TEST_F(CharacterAITest, AStackGivesTheHandOnePieceUnlessItsPiecesStack)
{
    struct Case {
        std::string_view weapon;
        std::vector<std::string> hands;
        std::vector<std::string> carried;
    };
    for (const auto& [weapon, hands, carried] :
         {Case{"Grenade", {"Grenade", "-"}, {"Grenade x2"}}, Case{"Dart", {"Dart x3", "-"}, {}}}) {
        // Both passes use the same character, so hands and inventory are emptied to keep the
        // grenades out of the second case.
        character->MainItem = {};
        character->GetInventory().Clear();
        // Of three Grenades one goes to the hand and two stay carried, while three Darts move
        // together and leave the inventory empty.
        Carry(Arm(weapon, 3));
        EXPECT_TRUE(person->CheckBestWeapon()) << weapon;
        EXPECT_EQ(Hands(), hands) << weapon;
        EXPECT_EQ(Carried(), carried) << weapon;
    }
}

TEST_F(CharacterAITest, WithoutAUsableWeaponTheHandIsEmptiedIntoTheInventory)
{
    character->MainItem[0] = Arm("Cannon");
    // The holder falls short of the Cannon's Strength requirement. False reports that no usable
    // weapon was found, and the rejected one is put away rather than lost.
    EXPECT_FALSE(person->CheckBestWeapon());
    EXPECT_THAT(Hands(), testing::ElementsAre("-", "-"));
    EXPECT_THAT(Carried(), testing::ElementsAre("Cannon"));
}

TEST_F(CharacterAITest, EachCheckedSlotWearsTheDearestPieceOfItsType)
{
    character->Armor = Wear("Coat");
    for (const auto& [name, count] : {std::pair{"Vest", 3}, {"Bandana", 1}, {"Hat", 1}, {"Pack", 1}, {"Goggles", 1}})
        Carry(Wear(name, count));
    person->CheckBestUniform(true, true, false, true, false);
    // The rucksack slot was not asked about; a stack gives one piece.
    EXPECT_THAT(Worn(), testing::ElementsAre("Vest", "-", "Hat", "Goggles"));
    // The Vest stack keeps its place with two pieces left, and the Coat it replaced goes to the
    // end.
    EXPECT_THAT(Carried(), testing::ElementsAre("Vest x2", "Bandana", "Pack", "Coat"));

    // What is worn competes, so nothing changes now.
    person->CheckBestUniform(true, true, false, true, false);
    // The worn Vest now ties at 300 with the two carried ones, and one Vest must still be worn.
    EXPECT_THAT(Worn(), testing::ElementsAre("Vest", "-", "Hat", "Goggles"));
}

TEST_F(CharacterAITest, PetPiecesFromTheInventoryAreForCreaturesOnly)
{
    // An empty worn field means that the armour slot starts empty.
    struct Case {
        std::string_view body;
        std::string_view worn;
        std::string armor;
    };
    // A piece already worn competes whatever it is.
    for (const auto& [body, worn, armor] : {Case{"Person", "", "Coat"}, Case{"Hound", "", "Collar"},
                                            Case{"Hound", "Vest", "Collar"}, Case{"Person", "Collar", "Collar"}}) {
        // Body, inventory and armour are all set anew, because each case would otherwise inherit
        // the previous result.
        Dress(body);
        character->GetInventory().Clear();
        character->Armor = worn.empty() ? nullptr : Wear(worn);
        for (std::string_view name : {"Coat", "Collar"}) {
            // The piece being worn is not carried as well. In the last case the Collar can
            // therefore only have come from the slot, which shows that a person keeps a pet piece
            // already on.
            if (name != worn)
                Carry(Wear(name));
        }
        person->CheckBestUniform(true, false, false, false, false);
        EXPECT_EQ(Worn()[0], armor) << body << " wearing " << worn;
    }
}

TEST_F(CharacterAITest, CarriedShieldsTakePartInTheClothingChoiceOnlyWhenAsked)
{
    Carry(Wear("Pack"));
    Carry(Wear("Buckler"));
    // The Buckler costs 250 and the Pack 80, and both fit the slot, so the Pack wins only because
    // shields are left out.
    person->CheckBestUniform(false, false, true, false, false);
    EXPECT_THAT(Worn(), testing::ElementsAre("-", "Pack", "-", "-"));
    person->CheckBestUniform(false, false, true, false, true);
    EXPECT_THAT(Worn(), testing::ElementsAre("-", "Buckler", "-", "-"));
    EXPECT_THAT(Carried(), testing::ElementsAre("Pack"));
}

TEST_F(CharacterAITest, APieceWornInTheWrongSlotEndsInOnePlace)
{
    // The dearest armour is worn as a cap: it moves to the armour slot, and the cap slot is left empty.
    character->Armor = Wear("Coat");
    // Assigned straight to the slot, which puts armour where a cap belongs.
    character->Cap = Wear("Vest");
    person->CheckBestUniform(true, true, true, true, true);
    EXPECT_THAT(Worn(), testing::ElementsAre("Vest", "-", "-", "-"));
    // Only the Coat is carried: the Vest was moved, not left in a second place.
    EXPECT_THAT(Carried(), testing::ElementsAre("Coat"));

    // Without a piece of its type a slot keeps what it wears.
    character->Cap = Wear("Pack");
    // No item of type Cap is available, so the Pack, though of the wrong type, is not taken off.
    person->CheckBestUniform(false, true, false, false, false);
    EXPECT_THAT(Worn(), testing::ElementsAre("Vest", "-", "Pack", "-"));

    // The cap slot changes first; the goggles it gave up must not join the carried pair on their way to the mask.
    character->GetInventory().Clear();
    character->Cap = Wear("Goggles");
    Carry(Wear("Goggles"));
    Carry(Wear("Hat"));
    person->CheckBestUniform(false, true, false, true, false);
    EXPECT_THAT(Worn(), testing::ElementsAre("Vest", "-", "Hat", "Goggles"));
    // Two separate Goggles went in, one worn as a cap and one carried. One on the face and one
    // carried means that none was lost or doubled.
    EXPECT_THAT(Carried(), testing::ElementsAre("Goggles"));
}

TEST_F(CharacterAITest, TheDearestShieldIsWornOnlyWhileTheHandWeaponStillHitsWellWithIt)
{
    struct Case {
        std::string_view weapon;
        std::vector<std::string> worn;
        std::vector<std::string> carried;
    };
    // Bare hands hit often enough without a shield, but not with one on; the revolver does either way.
    for (const auto& [weapon, worn, carried] : {Case{"Revolver", {"-", "Buckler", "-", "-"}, {"Targe", "Pack"}},
                                                Case{"", {"-", "Pack", "-", "-"}, {"Targe", "Buckler"}}}) {
        // The second pass would otherwise start with the Buckler on and the Targe and Pack
        // carried.
        character->GetInventory().Clear();
        character->MainItem[0] = weapon.empty() ? nullptr : Arm(weapon);
        character->Rucksack = Wear("Pack");
        // Guards the premise that the weapon hits more than half the time without a shield. If it
        // did not, the bare-handed case could refuse the shield for another reason. GetWeapon()
        // must give a weapon for an empty hand too.
        ASSERT_GT(character->GetWeapon()->GetChance(*character, ShotMode::Single, 0, 5), 50) << weapon;
        Carry(Wear("Targe"));
        Carry(Wear("Buckler"));
        person->CheckBestRucksackOrShield();
        // The Buckler at 250 is preferred to the Targe at 120. When it would spoil the aim, the
        // Pack stays on and both shields remain carried.
        EXPECT_EQ(Worn(), worn) << weapon;
        EXPECT_EQ(Carried(), carried) << weapon;
    }
}

TEST_F(CharacterAITest, DressingByOrderArmsAndDressesOnlyWhatIsAskedFor)
{
    for (std::string_view name : {"Vest", "Hat", "Buckler"})
        Carry(Wear(name));
    Carry(Arm("Revolver"));
    person->RegimentEquip(true, true, false, true, false, true);
    // The clothing choice leaves shields to the shield choice, which comes after the weapon.
    EXPECT_THAT(Worn(), testing::ElementsAre("Vest", "Buckler", "-", "-"));
    // Bare hands would have refused the Buckler, as in the shield test above, so wearing it
    // depends on the Revolver being in hand first.
    EXPECT_THAT(Hands(), testing::ElementsAre("Revolver", "-"));
    // The cap slot was free, so the Hat staying behind shows that a slot not asked for is left
    // alone.
    EXPECT_THAT(Carried(), testing::ElementsAre("Hat"));
}

TEST_F(CharacterAITest, TheEyesAreAtTheHeadBoneWhenTheModelNamesOne)
{
    // HeadLink names a bone below the object with the skeleton. The root at (1, 0, 2) plus the
    // head's offset (0, 1.7, 0) gives (1, 1.7, 2); Body adds no offset.
    const Ref<SceneObject> watcher = Build(R"({"name": "Watcher", "position": [1, 0, 2],
        "components": {"CharacterComponent": {}}, "children": [
            {"name": "Body", "components": {"CharacterSkeleton": {"HeadLink": "Head"}}, "children": [
                {"name": "Head", "position": [0, 1.7, 0]}]}]})");
    EXPECT_EQ(watcher->GetComponent<CharacterComponent>()->GetEyePosition(), Vector3(1, 1.7f, 2));
    // Guard has no skeleton, so the eyes fall back to the position of the object itself.
    EXPECT_EQ(person->GetEyePosition(), person->GetTransform().Position());
}

} // namespace
} // namespace Zelk::test
