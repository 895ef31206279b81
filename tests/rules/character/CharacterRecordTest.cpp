/*
 * Loads characters from JSON records, saves them again and compares the two, which pins down the
 * keys a record holds, their order, and what a missing or impossible value turns into. The fixture
 * first writes the few content files that the records refer to by name. From there a record string
 * goes through Load to an entity, through Entity::Save back to Json, and into a comparison of
 * values or of key order. Records with bad values also leave messages, which the tests collect
 * with TakeErrors and match in the order of reading.
 */
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "rules/character/Character.h"
#include "rules/effects/Effect.h"
#include "rules/prototypes/CharacterProto.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CharacterRecordTest : public test::GameTest {
protected:
    CharacterRecordTest()
    {
        WriteContent("Entities/Creature/Woman.asset.json", R"({"class": "CreatureProto", "genderType": "Female"})");
        // StoreStats gives each character that loads this role its own copy of the stats. Level 2
        // and Strength 6 are what such a copy starts from.
        WriteContent("Entities/Character/Scout.asset.json",
                     R"({"class": "CharacterProto", "StoreStats": true, "Stats": {"Level": 2, "Strength": 6}})");
        // The role that is copied when a record names one that cannot be found, as "Hermit" below.
        WriteContent("Entities/Character/Fallback.asset.json", R"({"class": "CharacterProto"})");
        WriteContent("Entities/Effect/Beer.asset.json", R"({"class": "EffectProto", "_modifiers": [
            {"_type": "Luck", "_value": 1, "_duration": 2, "_durationMode": "Hour"}]})");
    }

    static Shared<Character> Load(std::string_view record) { return Entity::LoadFromString(record).As<Character>(); }

    // Joins the top-level keys in their stored order. A nested object such as "stats" counts as
    // one key, so the order inside it is not covered.
    static std::string Keys(const Json& record)
    {
        std::vector<std::string> keys;
        for (const Json::Member& member : record.Members())
            keys.push_back(member.key);
        return engine::Text::Join(keys, " ");
    }
};

// Every key that a character writes, each with a value other than its default, in the order of writing.
constexpr std::string_view FullRecord = R"({"class": "Character",
    "proto": "Woman", "character": "Scout", "inBattle": "true", "deadAnim": "DieLeg", "caps": "TeamMate",
    "damage": "4", "ap": "3", "bonusTurn": "true", "relationship": "-20", "fraction": "raiders",
    "boneState": "bent", "battleTargets": ["Guard", "Dog"], "damageFromPlayer": "11", "attacksFromPlayer": "2",
    "saveAP": "1", "panicLeft": "2", "stunLeft": "1", "blindLeft": "5000000000", "inDead": "true",
    "specialDeadMode": "true", "hotPursuit": "4", "shotMode": "2",
    "stats": {"level": "3", "xp": "120", "strength": "6", "perception": "5", "endurance": "7", "charisma": "4",
        "intelligence": "5", "agility": "8", "luck": "3",
        "skills": {"SmallGuns": "10", "BigGuns": "0", "AutomaticFirearms": "2", "Unarmed": "0", "MeleeWeapons": "0",
            "Throwing": "0", "FirstAid": "5", "Crafting": "0", "Sneak": "0", "Lockpick": "0", "Steal": "0",
            "Alertness": "0", "Science": "0", "Speech": "0", "Barter": "0", "Gambling": "0", "Outdoorsman": "1"},
        "perks": ["Shifty", "SP_Tattoo_KingOf\u0421hukhans"],
        "freeSkillPoints": "4", "freeStatPoints": "1", "freeSpecPoints": "2", "specLevel": "3"},
    "inventory": [], "mainItemIndex": "1", "item1": {"class": "Item", "count": "1"},
    "item2": {"class": "Weapon", "count": "1"}, "rucksack": {"class": "Uniform", "count": "1"},
    "cap": {"class": "Uniform", "count": "1"}, "armor": {"class": "Uniform", "count": "1"},
    "head_mask": {"class": "Uniform", "count": "1"},
    "conditions": {"toxic": "12.5", "toxicTimer": "7200000", "radiation": "160", "radiationTimer": "-1",
        "alcoTimer": "100", "alocRisk": "200", "drugTimer": "300", "drugRisk": "400", "hunger": "1300",
        "hungerTimer": "3600000", "hungerDmg": "2", "hallucTimer": "500", "zoomanTimer": "600", "rolling": "41",
        "rollingTimer": "86400000"},
    "effects": [{"proto": "Beer", "timer": "100", "apply": "-1"}],
    "skin": "Unique2", "beard": "Whiskers", "hair": "Girl_Bob", "hairColor": "Foxy",
    "results_kills": {"rat": "3"}, "results_weapons": {"Knife": "5"},
    "results_data": ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
        "18", "19", "20", "21", "22", "23", "24", "25"],
    "behavior": "Scout", "keywords": {"met": "1"}})";

TEST_F(CharacterRecordTest, ARecordComesBackAsItWent)
{
    const Json record = Json::Parse(FullRecord);
    const Shared<Character> character = Load(FullRecord);
    ASSERT_TRUE(character);
    EXPECT_EQ(Entity::Save(character), record);
    // Order is checked on its own, so that it does not depend on how Json compares two objects.
    EXPECT_EQ(Keys(Entity::Save(character)), Keys(record));
    // 5,000,000,000 is more than an unsigned 32-bit integer can hold (4,294,967,295), so a
    // narrower type anywhere on the way in or out would change it.
    EXPECT_EQ(character->BlindLeft().Value(), 5'000'000'000);
    EXPECT_EQ(character->Effects.Count(), 1);
}

TEST_F(CharacterRecordTest, ANewCharacterWritesOnlyWhatAlwaysGoes)
{
    const Shared<Character> character = test::MakeCharacter();
    const Json record = Entity::Save(character);
    // One string fixes both the set and the order of the keys, so a key that is newly written for
    // a fresh character fails here until it is listed in its place.
    EXPECT_EQ(Keys(record), "class character damage ap bonusTurn relationship shotMode inventory mainItemIndex "
                            "conditions effects");
    EXPECT_EQ(record["relationship"].AsString(), "100");
    // The toxic and radiation timers are written even when they are -1, while the hunger and
    // rolling timers are left out.
    EXPECT_EQ(record["conditions"].ToString(), R"({"toxic":"0","toxicTimer":"-1","radiation":"0",)"
                                               R"("radiationTimer":"-1","hunger":"0","hungerDmg":"0","rolling":"0"})");
}

// -1 once meant "not written" for these three, whose absence reads as 0: such a record changed at its second save.
TEST_F(CharacterRecordTest, ConditionsOfMinusOneComeBackAsTheyWent)
{
    const Json saved = Entity::Save(Load(R"({"class": "Character", "proto": "Woman",
        "conditions": {"hunger": "-1", "hungerDmg": "-1", "rolling": "-1"}})"));
    EXPECT_EQ(saved["conditions"]["hunger"].AsString(), "-1");
    EXPECT_EQ(saved["conditions"]["hungerDmg"].AsString(), "-1");
    EXPECT_EQ(saved["conditions"]["rolling"].AsString(), "-1");
    // The second round starts from the saved Json, because a value that is dropped on saving shows
    // up only when that record is loaded and saved again.
    EXPECT_EQ(Entity::Save(Entity::Load(saved)), saved);
}

TEST_F(CharacterRecordTest, MissingKeysTakeTheirDefaultsOrKeepTheField)
{
    // "specialDeadMode" stands here without "inDead" and reads as false; the full record has both
    // and keeps both. "ai" set to false, with no "caps", makes the character the player.
    const Shared<Character> character = Load(R"({"class": "Character", "proto": "Woman", "character": "Scout",
        "ai": "false", "specialDeadMode": "true"})");
    EXPECT_TRUE(character->IsPlayer());
    EXPECT_FALSE(character->SecialDeadMode());
    // No "ap": the full action points of the role, whose agility is 5.
    EXPECT_EQ(character->AP(), 7);
    EXPECT_EQ(character->fraction(), "");
    EXPECT_EQ(character->FractionIdx, -1);

    // Both fields get values that are not their defaults, so that the next record, which names
    // neither, shows which one is reset and which one is kept.
    character->ReceivedDamage.Set(9);
    character->SetRelationship(30);
    // With both keys present "caps" decides: the character becomes a team mate, although "ai"
    // alone made it the player.
    character->Deserialize(Json::Parse(R"({"ai": "false", "caps": "TeamMate", "effects": [{"proto": "Beer"}]})"));
    EXPECT_TRUE(character->IsTeammate());
    EXPECT_EQ(character->ReceivedDamage.Value(), 0);
    EXPECT_EQ(character->GetRelationshipToPlayer(), 30);
    // Deserializing into a living character adds the effects of the record to those it has: one
    // from the record before and one from this make two.
    character->Deserialize(Json::Parse(R"({"effects": [{"proto": "Beer"}]})"));
    EXPECT_EQ(character->Effects.Count(), 2);
}

TEST_F(CharacterRecordTest, ValuesThatCannotBeKeepTheirDefaultsAndAreReported)
{
    const Shared<Character> character = Load(R"({"class": "Character", "character": "Scout", "caps": "Boss",
        "ap": "-4", "mainItemIndex": "7", "shotMode": "12", "skin": "Purple", "conditions": {"drugRisk": "-40"}})");
    // The messages follow the order in which the values are read, not their order in the record.
    // "ap" is matched with its quotes because "caps" contains the same two letters.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("caps"), HasSubstr("\"ap\""), HasSubstr("shotMode"),
                                          HasSubstr("mainItemIndex"), HasSubstr("drugRisk"), HasSubstr("skin")));
    EXPECT_EQ(character->Caps.Value(), Character::CharacterCaps::None);
    // A negative "ap" ends at 0, unlike a missing one, which gives the full action points.
    EXPECT_EQ(character->AP(), 0);
    EXPECT_EQ(character->MainItemIndex, 0);
    EXPECT_EQ(character->unarmedShotMode, ShotMode::Single);
    EXPECT_EQ(character->GetSkin(), Character::Skin::Random);
    // The refused -40 left nothing behind, so the key is not written at all.
    EXPECT_EQ(Entity::Save(character)["conditions"].Find("drugRisk"), nullptr);
}

TEST_F(CharacterRecordTest, EachCharacterOfARoleThatStoresItsStatsHasItsOwn)
{
    const Shared<Character> first = Load(R"({"class": "Character", "character": "Scout"})");
    const Shared<Character> second = Load(R"({"class": "Character", "character": "Scout"})");
    // The change goes to the first character's copy of the role; a shared role would show 500 on
    // the second as well.
    first->ProtoStats().ExperiencePointsObservable.Set(500);
    EXPECT_EQ(second->ProtoStats().ExperiencePointsObservable.Value(), 0);
    EXPECT_EQ(second->ProtoStats().GetPrimaryValue(Primary::Strength), 6);
    EXPECT_NE(first->CharProto(), second->CharProto());
}

// So is a name that reaches a role of another name through a part of its file, which a save would otherwise write.
TEST_F(CharacterRecordTest, AMissingRoleIsACopyOfTheFallbackUnderItsName)
{
    // The last two names begin with a role that does exist, so they show that the whole name has
    // to match, not just the part before the "#".
    for (const std::string_view name : {"Hermit", "Scout#", "Scout#Scout"}) {
        const Shared<Character> character = Load(fmt::format(R"({{"class": "Character", "character": "{}"}})", name));
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(fmt::format("Fallback Entities/Character/{}", name))));
        ASSERT_TRUE(character->IsValid()) << name;
        EXPECT_EQ(character->CharProto()->Name(), name);
        const Json saved = Entity::Save(character);
        // The copy is saved under the name that was asked for, so the record still points at the
        // missing role and not at the fallback.
        EXPECT_EQ(saved["character"].AsString(), name);
        EXPECT_EQ(Entity::Save(Entity::Load(saved)), saved) << name;
    }
}

} // namespace
