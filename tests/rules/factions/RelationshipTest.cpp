/*
 * Checks the table of how factions feel about each other and how characters use it to tell friend
 * from foe. Names turn into numbers on first use, with the player at 0, and two numbers fold into
 * one key, so either order of a pair reaches the same value. The fixture works on the world's own
 * table. Serialize, Reset and Deserialize follow the path of a saved and loaded game, while
 * IsEnemy weighs the table against a character's personal value.
 */
#include "rules/factions/Relationship.h"
#include "engine/core/Json.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scenario/runtime/CacheGameData.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class RelationshipTest : public test::GameTest {
protected:
    Relationship& table = Game::World()->relationship();
};

TEST_F(RelationshipTest, APairHasOneKeyInEitherOrder)
{
    // The keys fit s(s+1)/2 plus the larger number, where s is the sum: 2 and 3 give 15 + 3 = 18.
    const std::tuple<int, int, int> cases[] = {{0, 1, 2}, {1, 0, 2}, {1, 1, 4}, {0, 2, 5}, {2, 3, 18}};
    for (const auto& [a, b, key] : cases)
        EXPECT_EQ(Relationship::FractionsHash(a, b), key) << a << ", " << b;
}

TEST_F(RelationshipTest, PairsAreKeptByNameInTheOrderFirstStored)
{
    EXPECT_EQ(table.Get("player", "player"), 100);
    // Merely asking about an unknown name registers it, so raiders are listed below without a Set.
    EXPECT_EQ(table.Get("raiders", "player"), 100);
    EXPECT_THAT(table.Fractions(), testing::ElementsAre("player", "raiders"));

    table.Set("raiders", "player", 0);
    table.Set("traders", "raiders", 40);
    // Overwrites the 0 stored above under the swapped order; the pair keeps its first place in the
    // saved list.
    table.Set("player", "raiders", -5);
    EXPECT_EQ(table.Get("player", "raiders"), -5);
    EXPECT_EQ(table.Get(-1, 0), 100);

    Json header;
    table.Serialize(header);
    EXPECT_EQ(header.ToString(), R"({"relationMap":[{"fractionA":"player","fractionB":"raiders","value":"-5"},)"
                                 R"({"fractionA":"traders","fractionB":"raiders","value":"40"}]})");

    // A load renumbers from the settings; pairs that the save lacks keep their defaults.
    WriteContent("RelationshipEditorSettings.asset.json", R"({"class": "RelationshipSettings", "_relationMap": [
        {"_fractionA": "beasts", "_fractionB": "player", "_relation": -100}]})");
    // Raiders had number 1 and now get 2, because beasts enter from the settings first. The save
    // holds names, so its pairs survive the new numbering.
    table.Reset();
    table.Deserialize(header);
    EXPECT_THAT(table.Fractions(), testing::ElementsAre("player", "beasts", "raiders", "traders"));
    EXPECT_EQ(table.Get("beasts", "player"), -100);
    EXPECT_EQ(table.Get("traders", "raiders"), 40);
}

TEST_F(RelationshipTest, WithoutSettingsEveryFactionStartsFriendlyAndThatIsReported)
{
    // An asset of another class cannot serve as the settings, so the table falls back to 100 for
    // the pair.
    WriteContent("RelationshipEditorSettings.asset.json", R"({"class": "EffectProto"})");
    table.Reset();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("RelationshipEditorSettings")));
    EXPECT_EQ(table.Get("beasts", "player"), 100);
}

TEST_F(RelationshipTest, ACharacterKeepsItsFactionsNumber)
{
    const Shared<Character> stranger = test::MakeCharacter();
    stranger->Deserialize(Json::Parse("{}"));
    EXPECT_EQ(stranger->FractionIdx, -1);
    EXPECT_TRUE(CacheGameData::GetActiveFractions().contains(-1));
    stranger->SetFraction("nomads");
    EXPECT_EQ(stranger->FractionIdx, 1);
    EXPECT_THAT(table.Fractions(), testing::ElementsAre("player", "nomads"));
}

TEST_F(RelationshipTest, APersonalGrudgeMakesAnEnemyOfTheFriendlyButNotOfATeamMate)
{
    const Shared<Character> nomad = test::MakeCharacter();
    nomad->SetFraction("nomads");
    table.Set("nomads", "player", 50);
    // A negative personal value wins over the table's friendly 50: -10 makes an enemy although the
    // sum would still be 40.
    const std::tuple<Character::CharacterCaps, int, bool> cases[] = {
        {Character::CharacterCaps::None, -10, true},
        {Character::CharacterCaps::None, 20, false},
        {Character::CharacterCaps::TeamMate, -10, false},
    };
    for (const auto& [caps, personal, enemy] : cases) {
        nomad->Caps.Set(caps);
        nomad->SetRelationship(personal);
        EXPECT_EQ(nomad->IsEnemy(Relationship::PlayerFractionIdx), enemy) << personal;
    }

    // The nomad is still a TeamMate with -10 from the last case; a table value of 0 is already low
    // enough for hostility.
    table.Set("nomads", "raiders", 0);
    EXPECT_TRUE(nomad->IsEnemy(table.GetFractionIndex("raiders")));
    const Shared<Character> friendOfThePlayer = test::MakeCharacter();
    friendOfThePlayer->SetFraction("player");
    friendOfThePlayer->SetRelationship(-50);
    EXPECT_FALSE(friendOfThePlayer->IsEnemy(Relationship::PlayerFractionIdx));
}

} // namespace
