/*
 * Checks the layer that turns a character's base values and perks into derived values. Tests
 * change a base value, a primary or the perk list and read the result from observables, without
 * asking for a recalculation. Others pin the enum numbers and names that data relies on, the rule
 * for modifiers that do not stack, and the loading of an old record.
 */
#include "engine/core/Json.h"
#include "game/Game.h"
#include "rules/stats/CharacterProtoStats.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

class PointsLayerTest : public test::GameTest {
protected:
    int ProtoValue(Stat stat) const { return stats.GetValueObservable(stat).Value(); }
    int FromPerks(ModifyType type) { return stats.GetPerkModificationObservable(type).Value(); }

    CharacterProtoStats stats;
};

TEST_F(PointsLayerTest, TheVocabularyKeepsItsNumbersAndDataNames)
{
    EXPECT_EQ(engine::ToInt(Perk::CloseCombat), 146);
    // The data name holds the Cyrillic letter U+0421 where the C++ name has a Latin C. The two
    // look alike, but only the Cyrillic spelling is parsed.
    EXPECT_EQ(engine::EnumName(Perk::SP_Tattoo_KingOfChukhans), "SP_Tattoo_KingOf\u0421hukhans");
    EXPECT_EQ(engine::ParseEnum<Perk>("SP_Tattoo_KingOf\u0421hukhans"), Perk{139});
    EXPECT_FALSE(engine::ParseEnum<Perk>("SP_Tattoo_KingOfChukhans"));

    EXPECT_EQ(CharacterStats::ToModifyType(Skill::Speech), ModifyType{22});
    // Max is a bound and not a skill, so it maps to None.
    EXPECT_EQ(CharacterStats::ToModifyType(Skill::Max), ModifyType::None);
    EXPECT_EQ(CharacterStats::SkillToStatValueBinding[Skill::NoUse], Stat{40});
    EXPECT_EQ(CharacterStats::StatToModifyTypeBinding[Stat{29}], ModifyType{42});
    // Some modifier types have no stat, so code that uses this table has to allow for a missing
    // key.
    EXPECT_FALSE(CharacterStats::ModifyTypeToStatBinding.ContainsKey(ModifyType::FireResistance));
}

TEST_F(PointsLayerTest, ANonStackingAmountReplacesOnlyASmallerOne)
{
    // With 5 and 20 collected, adding 10 replaces the 5 and gives 10 + 20 = 30. An equal amount is
    // not smaller, so 10 and 10 add up to 20; likewise -5 joins a 3 but replaces a -10.
    const std::tuple<std::vector<int>, int, int> cases[] = {
        {{5, 20}, 10, 30}, {{10}, 10, 20}, {{}, 10, 10}, {{3}, -5, -2}, {{-10}, -5, -5}};
    for (const auto& [collected, added, sum] : cases) {
        Modifiers modifiers;
        // This is smaller than every added amount, so it would be replaced if the type were not
        // compared.
        modifiers.Add(ModifyType::Luck, -99);
        for (const int amount : collected)
            modifiers.Add(ModifyType::ArmorClass, amount);
        modifiers.ReplaceFirstLesserOrAdd(ModifyType::ArmorClass, added);
        EXPECT_EQ(modifiers[ModifyType::ArmorClass], sum);
    }
}

TEST_F(PointsLayerTest, ProtoValuesFollowTheBaseValues)
{
    stats.GetBaseObservable(Stat::Level).Set(1);
    std::vector<int> values;
    // Walks the stats by their enum numbers, so the expected list below depends on the order of
    // the enum.
    for (int stat = engine::ToInt(Stat::SmallGuns); stat <= engine::ToInt(Stat::SkillRate); ++stat)
        values.push_back(ProtoValue(Stat{stat}));
    EXPECT_THAT(values,
                testing::ElementsAreArray({30, 15, 15,    60, 45, 20, 40, 25, 30, 25, 30, 25, 35, 35, 30, 10, 20,
                                           7,  5,  48000, 6,  0,  0,  0,  0,  0,  25, 31, 1,  20, 15, 10, 15}));

    stats.SetPrimaryValue(Primary::Endurance, 8);
    stats.GetBaseObservable(Stat::Level).Set(10);
    // Strength changes after the level was set, so hit points have to follow a primary at a later
    // level too.
    stats.SetPrimaryValue(Primary::Strength, 7);
    // A negative primary is accepted and still leaves 4 action points.
    stats.SetPrimaryValue(Primary::Agility, -1);
    EXPECT_EQ(ProtoValue(Stat::HitPoints), 84);
    EXPECT_EQ(ProtoValue(Stat::ActionPoints), 4);
}

TEST_F(PointsLayerTest, LosingAPerkTakesBackWhatItGave)
{
    for (const Perk perk :
         {Perk::Shifty, Perk::Technophobe, Perk::SP_Sequence, Perk::SP_CarryWeight, Perk::SP_DOG_Rest})
        stats.PerksObservable.Add(perk);
    // Gains and losses of different perks are summed, and the total may be negative, here -10400.
    EXPECT_EQ(FromPerks(ModifyType::CarryWeight), 9600 - 20000);
    EXPECT_EQ(FromPerks(ModifyType::HealingRate), 12);
    // Shifty was added before SP_Sequence but comes after it, so the list does not keep the order
    // of adding.
    const auto sequence = stats.GetPerksModification(ModifyType::Sequence);
    EXPECT_THAT(std::vector(sequence.begin(), sequence.end()),
                ElementsAre(Pair(Perk::SP_Sequence, 20), Pair(Perk::Shifty, -7)));

    // Strength changes while the perks are held. Clearing them must still bring the total to
    // exactly 0, with no remainder from the old Strength.
    stats.SetPrimaryValue(Primary::Strength, 1);
    stats.PerksObservable.Clear();
    EXPECT_EQ(FromPerks(ModifyType::CarryWeight), 0);
}

TEST_F(PointsLayerTest, AnOldRecordIsBroughtUpToDate)
{
    Game::World()->_071_FIX_freeSkillPonts = 7;
    const Json old =
        Json::Parse(R"({"level": "3", "luck": "x", "skills": {"BigGuns": "12"}, "perks": ["SP_HP", "Flight"]})");
    stats.Deserialize(old);
    // The unknown perk is the only thing reported; the unreadable luck is passed over without an
    // error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Flight")));
    // Points saved under BigGuns are carried over to AutomaticFirearms.
    EXPECT_EQ(stats.GetSkillBonus(Skill::AutomaticFirearms), 12);
    EXPECT_EQ(stats.FreeSkillPointsObservable.Value(), 7);
    EXPECT_EQ(stats.SpecLevelObservable.Value(), 0);

    CharacterProtoStats copy;
    copy = stats;
    Json record;
    Json copiedRecord;
    stats.Serialize(record);
    copy.Serialize(copiedRecord);
    EXPECT_EQ(copiedRecord.ToString(), record.ToString());
    // The copy also has the perk totals, which it needs for its own derived values; the 10 comes
    // from SP_HP, the one perk that loaded.
    EXPECT_EQ(copy.GetPerkModificationObservable(ModifyType::HitPoints).Value(), 10);

    copy.Deserialize(old);
    // The world's 7 points went to the first load, so a second load of the same record gets none.
    EXPECT_EQ(copy.FreeSkillPointsObservable.Value(), 0);
}

} // namespace
