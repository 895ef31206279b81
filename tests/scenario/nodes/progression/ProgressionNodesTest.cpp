/*
 * Drives the script nodes that change or test a character's perks, experience, statistics, skills
 * and conditions. The fixture sets up a player and two companions and loads a small message table
 * whose texts print the values passed to them. A test runs a node with Act() or Ask(), then
 * compares the character's record with the messages in the log. Reading the log also empties it,
 * so each check sees what came after the one before.
 */
#include "combat/control/PlayerControl.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/results/CharacterResults.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using test::trail;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player, a team mate of each gender whose roles keep their own statistics, and a message table that shows the
/// values that the messages carry.
class ProgressionNodesTest : public test::NodeTest {
protected:
    ProgressionNodesTest()
    {
        // The placeholders make the messages checkable: "perk {0}" with the perk's name gives
        // "perk Hunter". The companions' text has a second form, "perk_fm", for a woman.
        WriteContent("Localization/strings_pl.json", R"({
            "notification": {"you": {"perk": "perk {0}", "perkout": "lost {0}", "exp": "exp {0}", "stat": "stat {0} {1}",
                                     "skill": "skill {0} {1}", "noskill": "nothing learned"},
                             "teammate": {"perk": "he {0} {1}", "perk_fm": "she {0} {1}"}},
            "perks": {"jaeger": "Hunter", "sp_bookman": "Bookworm"},
            "stats": {"luck": "Luck"}, "skills": {"barter": "Barter"},
            "character": {"ada": {"full": "Ada"}, "bo": {"full": "Bo"}}
        })");
        WriteContent("Localization/text_pl.json", R"({"names": {"rogue": "Rogue"}})");
        WriteContent("Localization/text_override_pl.json", "{}");

        player = MakeMember("Player", Caps::Player, false, true);
        const Ref<PlayerControl> control = player->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
        ada = MakeMember("Ada", Caps::TeamMate, true, false);
        bo = MakeMember("Bo", Caps::TeamMate, true, true);
        RunFrames();
        // The files must be written before the language is loaded from them. The log is emptied
        // last, so that nothing from the setup turns up in a test's exact lists.
        Localization::Setup("pl", true);
        TakeInfos();
        TakeWarnings();
    }

    // The small Polish table must not stay loaded for later tests.
    ~ProgressionNodesTest() override { Localization::Reset(); }

    // The record gets its role, name and body before it is handed to the component. storeStats
    // decides whether the role keeps its own statistics, on which the companion nodes depend; male
    // picks the body, and with it the "he" or "she" of the messages.
    static Ref<CharacterComponent> MakeMember(const std::string& name, Caps caps, bool storeStats, bool male)
    {
        Ref<CharacterComponent> member = engine::Scene::Create(name)->AddComponent<CharacterComponent>();
        const Shared<Character> record = test::MakeCharacter(caps);
        record->SetCharProto(test::MakeRole(storeStats));
        record->CharProto()->SetName(name);
        const std::string body = male ? "BaseMale11" : "BaseFemale6";
        record->SetCreatureProto(ResourceManager::Load<CreatureProto>("Entities/Creature/" + body, ".asset"));
        member->SetEntity(record);
        return member;
    }

    static Character& Record(const Ref<CharacterComponent>& member) { return *member->GetCharacter(); }
    // The player's own points, read anew on each call. It needs the player component to have its
    // character.
    CharacterProtoStats& Points() const { return Record(player).ProtoStats(); }

    /// The game log's lines since the last call.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> lines = TakeInfos();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("Analytics "); });
        return lines;
    }

    Ref<CharacterComponent> player;
    Ref<CharacterComponent> ada;
    Ref<CharacterComponent> bo;
};

TEST_F(ProgressionNodesTest, PerksAreGrantedTakenAndTestedWithTheirMessages)
{
    EXPECT_EQ(Ask(R"("class": "HasPlayerPerkNode", "perk": "Jaeger")"), "n");
    Act(R"("class": "PlayerAddPerkNode", "perk": "Jaeger")");
    Act(R"("class": "PlayerAddPerkNode", "perk": "Jaeger")");
    Act(R"("class": "PlayerAddPerkNode", "perk": "SP_Bookman", "showMsg": false)");
    EXPECT_THAT(Messages(), ElementsAre("perk Hunter", "perk Hunter")) << "the message goes out for a held perk too";
    // Three grants make two perks, since granting a held perk again adds nothing.
    EXPECT_EQ(Points().PerksObservable.Count(), 2);
    EXPECT_EQ(Ask(R"("class": "HasPlayerPerkNode", "perk": "Jaeger")"), "y");

    Act(R"("class": "PlayerRemovePerkNode", "perk": "Jaeger")");
    EXPECT_THAT(Messages(), ElementsAre("lost Hunter"));
    EXPECT_EQ(Ask(R"("class": "HasPlayerPerkNode", "perk": "Jaeger")"), "n");
}

TEST_F(ProgressionNodesTest, ACharacterGetsAPerkOnlyWhenItsRoleKeepsItsOwnStatistics)
{
    // The player's role was made without statistics of its own, so the node leaves him alone with
    // a warning. This is no error: the graph still goes on.
    Act(R"("class": "CharacterAddPerkNode", "objectName": "Player", "perk": "Jaeger", "showMsg": true)");
    EXPECT_THAT(TakeWarnings(), ElementsAre("SKIP CharacterAddPerkNode for Player"));
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_FALSE(Record(player).HasPerk(Perk::Jaeger));
    EXPECT_EQ(trail, "a") << "the graph goes on";

    Act(R"("class": "CharacterAddPerkNode", "objectName": "Ada", "perk": "Jaeger", "showMsg": true)");
    Act(R"("class": "CharacterAddPerkNode", "objectName": "Bo", "perk": "Jaeger", "showMsg": true)");
    // Without "showMsg" this node is silent, whereas PlayerAddPerkNode reports unless told not to.
    // That is why two messages are expected from three grants.
    Act(R"("class": "CharacterAddPerkNode", "objectName": "Bo", "perk": "SP_Bookman")");
    EXPECT_THAT(Messages(), ElementsAre("she Ada Hunter", "he Bo Hunter"));
    EXPECT_EQ(Ask(R"("class": "CharacterHasPerkNode", "objectName": "Ada", "perk": "Jaeger")"), "y");
    EXPECT_EQ(Ask(R"("class": "CharacterHasPerkNode", "objectName": "Bo", "perk": "SP_Bookman")"), "y");
    EXPECT_EQ(Ask(R"("class": "CharacterHasPerkNode", "objectName": "Ada", "perk": "SP_Bookman")"), "n");
    EXPECT_EQ(Ask(R"("class": "CharacterHasPerkNode", "objectName": "Nobody", "perk": "Jaeger")"), "n");
    // The missing character is answered with no and logged; the plain no for Ada's missing perk
    // logs nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CharacterHasPerkNode")));
}

TEST_F(ProgressionNodesTest, AHunterSkinsWithoutAKnife)
{
    EXPECT_EQ(Ask(R"("class": "PlayerHasWeaponPerkNode", "perk": "Skinning")"), "n");
    EXPECT_EQ(Ask(R"("class": "PlayerHasWeaponPerkNode", "perk": "Scope")"), "n");
    // The perk is added to the record directly, with no weapon involved, so the change of answer
    // below comes from the perk alone.
    Points().PerksObservable.Add(Perk::Jaeger);
    EXPECT_EQ(Ask(R"("class": "PlayerHasWeaponPerkNode", "perk": "Skinning")"), "y");
    // Left out, the perk to test is one that the hunter now has, and Scope is not, as the next
    // line shows.
    EXPECT_EQ(Ask(R"("class": "PlayerHasWeaponPerkNode")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerHasWeaponPerkNode", "perk": "Scope")"), "n");
}

TEST_F(ProgressionNodesTest, ExperienceGrowsWithIntelligenceRoundedHalfToEven)
{
    struct Case { // NOLINT(clang-analyzer-optin.performance.Padding): in the order that the table reads
        int intelligence;
        const char* keys;
        bool addExpPerk;
        const char* reported;
    };
    // Results are whole numbers, so a small award may gain nothing: at intelligence 6, 10 becomes
    // 11 but 5 stays 5. Ignoring intellect leaves 25 as it is, and the extra perk lifts the same
    // 25 to 32. A node without "exp" still reports, with 0.
    const Case cases[] = {
        {6, R"("exp": 10)", false, "exp 11"},
        {6, R"("exp": 25)", false, "exp 27"},
        {6, R"("exp": 5)", false, "exp 5"},
        {10, R"("exp": 15)", false, "exp 16"},
        {6, R"("exp": 25, "ignoreIntellect": true)", false, "exp 25"},
        {6, R"("exp": 25)", true, "exp 32"},
        {6, "", false, "exp 0"},
    };
    for (const Case& test : cases) {
        Points().SetPrimaryValue(Primary::Intelligence, test.intelligence);
        // The player is shared by all the cases, so the perk is set or taken away each time and
        // does not carry over from the case before.
        if (test.addExpPerk)
            Points().PerksObservable.Add(Perk::SP_AddExp);
        else
            Points().PerksObservable.Remove(Perk::SP_AddExp);
        // The total grows from case to case, so the difference is what gets compared.
        const int before = Points().ExperiencePointsObservable.Value();
        Act(std::string(R"("class": "AddExpNode")") + (*test.keys ? ", " : "") + test.keys);
        const std::string reported = test.reported;
        EXPECT_THAT(Messages(), ElementsAre(reported)) << test.keys;
        // Cutting the four characters of "exp " leaves the number, so "exp 27" requires a gain of
        // exactly 27: the message and the stored total must agree.
        EXPECT_EQ(Points().ExperiencePointsObservable.Value() - before, std::stoi(reported.substr(4))) << test.keys;
    }
}

TEST_F(ProgressionNodesTest, GamblingPaysHalfAsMuchEachTimeAtTheSameObject)
{
    // Each step halves the award and drops the fraction: 100, 50, 25, 12, 6, 3, 1, 0. The counter
    // among the owner's keywords goes up even when nothing is paid, so it stands at 8 afterwards.
    for (int i = 0; i < 8; ++i)
        Act(R"("class": "AddExpGamblingNode", "exp": 100)");
    EXPECT_THAT(Messages(), ElementsAre("exp 100", "exp 50", "exp 25", "exp 12", "exp 6", "exp 3", "exp 1", "exp 0"));
    EXPECT_EQ(Keywords().GetValue("_GAMBLING_STEP"), "8");

    const Ref<SceneObject> table = engine::Scene::Create("Table");
    // The table has an entity of its own and thus its own count, so the full 100 is paid there
    // although the first object is used up.
    table->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    Play(R"({"t": {"class": "AddExpGamblingNode", "exp": 100}})", table);
    EXPECT_THAT(Messages(), ElementsAre("exp 100"));

    // Counts outside the usual range must pay nothing. 40 halvings bring two thousand million
    // below 1, and shifting a 32-bit number by 40 would be undefined in C++. A count of -3 must
    // not be taken as doubling three times, which would pay 800.
    Keywords().AddKeyValue("_GAMBLING_STEP", "40");
    Act(R"("class": "AddExpGamblingNode", "exp": 2000000000)");
    Keywords().AddKeyValue("_GAMBLING_STEP", "-3");
    Act(R"("class": "AddExpGamblingNode", "exp": 100)");
    EXPECT_THAT(Messages(), ElementsAre("exp 0", "exp 0"));

    // Text that is no number is an error, unlike a number out of range: the node stops before it
    // pays or reports anything.
    Keywords().AddKeyValue("_GAMBLING_STEP", "many");
    trail.clear();
    Act(R"("class": "AddExpGamblingNode", "exp": 100)");
    EXPECT_EQ(trail, "") << "the node stops";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AddExpGamblingNode")));
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ProgressionNodesTest, StatisticsAndSkillsAreRaisedAndTested)
{
    Act(R"("class": "PlayerAddStatNode", "stat": "Luck", "value": 2)");
    // Luck began at 5, so adding 2 gives 7. The test node asks for at least the given value: 7
    // passes and 8 does not.
    EXPECT_EQ(Points().GetPrimaryValue(Primary::Luck), 7);
    EXPECT_EQ(Ask(R"("class": "HasStatNode", "stat": "Luck", "value": 7)"), "y");
    EXPECT_EQ(Ask(R"("class": "HasStatNode", "stat": "Luck", "value": 8)"), "n");

    // Taken before any bonus, because HasSkillNode tests the whole skill and not the bonus by
    // itself.
    const int barter = Record(player).Stats().GetSkill(Skill::Barter);
    // No skill is named, and the points go to Barter.
    Act(R"("class": "AddSkillNode", "value": 3)");
    EXPECT_EQ(Points().GetSkillBonus(Skill::Barter), 3);
    // A book worth 0 still reports, with a message of its own, and leaves the bonus at 3.
    Act(R"("class": "BookSkillNode", "skill": "Barter", "value": 0)");
    // With this perk a book counts double: 5 becomes 10, and the bonus is 3 + 0 + 10 = 13.
    Points().PerksObservable.Add(Perk::SP_Bookman);
    Act(R"("class": "BookSkillNode", "skill": "Barter", "value": 5)");
    EXPECT_EQ(Points().GetSkillBonus(Skill::Barter), 13);
    EXPECT_THAT(Messages(), ElementsAre("stat Luck 2", "skill Barter 3", "nothing learned", "skill Barter 10"));
    const std::string reached = std::to_string(barter + 13);
    EXPECT_EQ(Ask(R"("class": "HasSkillNode", "value": )" + reached), "y");
    EXPECT_EQ(Ask(R"("class": "HasSkillNode", "value": )" + std::to_string(barter + 14)), "n");

    EXPECT_EQ(Ask(R"("class": "HasModifierNode", "value": 1)"), "y") << "the level is the default kind";
    EXPECT_EQ(Ask(R"("class": "HasModifierNode", "modifier": "Luck", "value": 8)"), "n");
}

TEST_F(ProgressionNodesTest, ACharacterGainsExperienceSpecializationPointsAndCountsWithoutMessages)
{
    // The difficulty is set before any node runs; the totals expected below are those for Casual.
    Game::World()->SetGameDifficult(Game::GameDifficult::Casual);
    Act(R"("class": "CharacterAddExpNode", "objectName": "Ada", "value": 40)");
    Act(R"("class": "CharacterAddSpecPointsNode", "objectName": "Ada", "value": 2)");
    Act(R"("class": "CharacterAddResultsNode", "objectName": "Ada", "data": "CollectMoney")");
    // The node takes no amount and counts one each time it runs, so two runs give 2.
    Act(R"("class": "CharacterAddResultsNode", "objectName": "Ada", "data": "CollectMoney")");
    const CharacterProtoStats& points = Record(ada).ProtoStats();
    EXPECT_EQ(points.ExperiencePointsObservable.Value(), 40);
    EXPECT_EQ(points.FreeSpecPointsObservable.Value(), 6);
    EXPECT_EQ(Record(ada).results().GetData(CharacterResults::Data::CollectMoney), 2);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(trail, "aaaa");
}

TEST_F(ProgressionNodesTest, OnlyPoisonRadiationAndAddictionsCountAsConditions)
{
    Character& record = Record(player);
    // Hunger is pushed past its critical threshold, so the no below cannot come from a value that
    // is too low.
    record.HungerAddiction()->SetValue(HungerAddiction::CriticalThreshold + 100);
    record.Toxic()->Apply(500);
    record.Hallucinating()->Bulk();
    EXPECT_EQ(Ask(R"("class": "PlayerHasConditionNode", "conditionType": "HungerAddiction")"), "n");
    EXPECT_EQ(Ask(R"("class": "PlayerHasConditionNode", "conditionType": "ToxicGas")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerHasConditionNode", "conditionType": "Radiation")"), "n");
    EXPECT_EQ(Ask(R"("class": "PlayerHasHallucinationsNode")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerHasZooManNode")"), "n");

    Act(R"("class": "PlayerResetConditionNode", "conditionType": "ToxicGas")");
    Act(R"("class": "PlayerResetConditionNode", "conditionType": "Hallucinating")");
    Act(R"("class": "PlayerResetConditionNode", "conditionType": "WeightPenalty")");
    // Hunger has a reset node of its own, just as hallucinations have their own question.
    Act(R"("class": "PlayerResetHungerNode")");
    Act(R"("class": "PlayerRollingNode", "roll": 45)");
    EXPECT_EQ(Ask(R"("class": "PlayerHasConditionNode", "conditionType": "ToxicGas")"), "n");
    EXPECT_EQ(Ask(R"("class": "PlayerHasHallucinationsNode")"), "n");
    EXPECT_EQ(record.HungerAddiction()->Value(), 0);
    EXPECT_EQ(record.Rolling()->Value(), 45);
    // 45 is more than a stored number: the record derives a level from it, here Warning.
    EXPECT_EQ(record.Rolling()->Level(), ConditionLevel::Warning);
}

TEST_F(ProgressionNodesTest, AConditionNodeWithoutItsTypeIsRefusedAtLoading)
{
    // An empty answer is neither yes nor no: the graph never ran. A missing type and an unknown
    // one are refused alike, with one error each.
    EXPECT_EQ(Ask(R"("class": "PlayerHasConditionNode")"), "");
    EXPECT_EQ(Ask(R"("class": "PlayerResetConditionNode", "conditionType": "Flu")"), "");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ProgressionNodesTest, ThePlayerIsRenamedByAKeyOrALiteralText)
{
    // A leading "#" marks a key, looked up as "names.rogue" in the text table. Text without the
    // mark becomes the name as it stands.
    Act(R"("class": "PlayerSetNameNode", "text": "#names.rogue")");
    EXPECT_EQ(Game::World()->PlayerName(), "Rogue");
    Act(R"("class": "PlayerSetNameNode", "text": "Salt")");
    EXPECT_EQ(Game::World()->PlayerName(), "Salt");
    Act(R"("class": "PlayerSetNameNode")");
    EXPECT_EQ(Game::World()->PlayerName(), "");
}

TEST_F(ProgressionNodesTest, WithoutAPlayerTheNodeStopsAndAConditionAnswersNo)
{
    // A question can still be answered, so its graph takes the "no" branch, while an action has no
    // sensible way on and stops. Both log the missing player, which makes two errors.
    Game::World()->SetPlayer(nullptr);
    EXPECT_EQ(Ask(R"("class": "HasStatNode", "value": 1)"), "n");
    trail.clear();
    Act(R"("class": "AddExpNode", "exp": 10)");
    EXPECT_EQ(trail, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no player"), HasSubstr("there is no player")));
}

} // namespace
} // namespace Zelk
