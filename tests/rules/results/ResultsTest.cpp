/*
 * Checks the counters a character gathers and the experience a player is awarded. The counters are
 * filled directly, then saved to Json and loaded again to see that nothing is lost. Awards go
 * through the world's experience holder, with the fixture's character standing in as the player so
 * that the gain can be read from its stats. Outside battle an award arrives at once; in battle it
 * can wait in a pool until the battle ends.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/results/CharacterResults.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using Difficulty = Game::GameDifficult;

namespace {

class ResultsTest : public test::GameTest {
protected:
    ResultsTest() { test::StandInAsPlayer(player); }

    int Experience() const { return player->ProtoStats().ExperiencePointsObservable.Value(); }

    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    // This refers to the holder inside the current world, so it is valid only as long as that
    // world is.
    ExperienceDataHolder& experience = Game::World()->experienceDataHolder();
};

TEST_F(ResultsTest, CountersAndTablesComeBackAsTheyWent)
{
    CharacterResults results;
    results.AddData(CharacterResults::Data::Crits, 3);
    results.AddDataMax(CharacterResults::Data::DamageMax, 40);
    // The smaller value must not replace the larger one: 40 and then 25 stays 40, also after
    // loading.
    results.AddDataMax(CharacterResults::Data::DamageMax, 25);
    results.Kill("rat", 2);
    for (const auto& [weapon, uses] : {std::pair{"A", 3}, {"B", 5}, {"C", 5}})
        results.Attack(weapon, uses);
    // B and C tie at 5 uses and C is expected, so a tie does not go to the weapon used first.
    EXPECT_EQ(results.GetBestWeapon(), "C");
    EXPECT_EQ(CharacterResults().GetBestWeapon(), std::nullopt);

    Json record;
    results.Serialize(record);
    CharacterResults loaded;
    loaded.Deserialize(record);
    Json again;
    loaded.Serialize(again);
    // Comparing the second save with the first covers the whole record, including tables that have
    // no check of their own here.
    EXPECT_EQ(again, record);
    EXPECT_EQ(loaded.GetData(CharacterResults::Data::DamageMax), 40);

    // Fewer counters than there are load, and the rest stay 0; more are ignored.
    loaded.Deserialize(Json::Parse(R"({"results_data": ["1", "2"]})"));
    EXPECT_EQ(loaded.GetData(CharacterResults::Data::CollectMoney), 2);
    EXPECT_EQ(loaded.GetData(CharacterResults::Data::CollectAmmo), 0);
    // The rats loaded before are gone: a record without kills empties the table instead of leaving
    // the old entries.
    EXPECT_EQ(loaded.kills.Count(), 0);
}

// Pieces taken count as money only when they are of the game's own money prototype.
TEST_F(ResultsTest, TakenPiecesAreCountedAsMoneyAmmunitionOrItems)
{
    const auto item = [](std::string_view record) { return Entity::LoadFromString(record).As<Item>(); };
    Inventory loot;
    loot.Add(item(R"({"class": "Item", "count": "50", "proto": "Money"})"));
    loot.Add(item(R"({"class": "Ammo", "count": "12", "proto": "Round9"})"));
    loot.Add(item(R"({"class": "Item", "count": "2", "proto": "Twine"})"));
    const auto counts = [](const CharacterResults& results) {
        return std::array{results.GetData(CharacterResults::Data::CollectMoney),
                          results.GetData(CharacterResults::Data::CollectAmmo),
                          results.GetData(CharacterResults::Data::Items)};
    };

    CharacterResults withoutMoney;
    withoutMoney.CheckMoney(loot);
    // With no money prototype set, the 50 pieces of Money count as plain items, which makes 50 + 2
    // = 52.
    EXPECT_EQ(counts(withoutMoney), (std::array<std::int64_t, 3>{0, 12, 52}));

    Game::World()->m_MoneyProto = ItemProtoRef("Entities/Item/Money");
    CharacterResults results;
    results.CheckMoney(loot);
    // The single item adds to what the whole inventory gave: 50 + 50 = 100, while the other
    // counters stay as they were.
    results.CheckMoney(*loot.GetItems().front());
    EXPECT_EQ(counts(results), (std::array<std::int64_t, 3>{100, 12, 2}));
}

TEST_F(ResultsTest, AnAwardOutsideBattleIsGivenAtOnceWithTheBonuses)
{
    player->ProtoStats().PerksObservable.Add(Perk::SP_AddExp);
    Game::World()->SetGameDifficult(Difficulty::Casual);
    // Takes away the messages logged so far, so the check below sees only those of the award.
    TakeInfos();
    // The returned 12 is not the final gain: the player's total rises by 13, because a further
    // adjustment follows.
    EXPECT_EQ(experience.AddExp(10, true), 12);
    EXPECT_EQ(Experience(), 13);
    // The analytics hear of the new total.
    EXPECT_THAT(TakeInfos(), testing::Contains("Analytics Progress: exp = 13"));

    // In battle the second argument decides: with false the award still arrives at once and brings
    // the total to 13 + 13 = 26, and with true the plain 30 goes to the pool.
    Game::World()->battle().mInBattle = true;
    EXPECT_EQ(experience.AddExp(10, false), 12);
    EXPECT_EQ(experience.AddExp(30, true), 30);
    EXPECT_EQ(experience.GetBattleExp(), 30);
    EXPECT_EQ(Experience(), 26);
}

TEST_F(ResultsTest, TheBattlePoolGoesToThePlayerAlone)
{
    // The difficulty is applied when the pool is paid out: 120 becomes 138 on Casual, which is 15%
    // more, and 108 on Expert, which is 10% less.
    const std::tuple<Difficulty, int> cases[] = {
        {Difficulty::Normal, 120}, {Difficulty::Casual, 138}, {Difficulty::Expert, 108}};
    for (const auto& [difficulty, gained] : cases) {
        Game::World()->SetGameDifficult(difficulty);
        // The same player gains in every case, so the gain is measured as a difference.
        const int before = Experience();
        experience.Init(120);
        experience.OnBattleEnd();
        EXPECT_EQ(Experience() - before, gained) << engine::EnumName(difficulty);
        EXPECT_EQ(experience.GetBattleExp(), 0);
    }
    const int before = Experience();
    // The pool is already empty, so ending a battle again must not pay twice.
    experience.OnBattleEnd();
    EXPECT_EQ(Experience(), before);
}

} // namespace
