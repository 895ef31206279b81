/*
 * Drives a quest log through start, completion and reset, writes it to JSON and reads it back,
 * with keys folded to upper case on the way. Most cases use the fixture's own log; the Survive
 * case uses the running game's, because completing a quest there must write a save. Journal texts
 * come from a string table written for the test, and the notebook is checked by itself at the end.
 */
#include "game/quests/Quest.h"
#include "engine/core/Json.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/save/SaveGameLogic.h"
#include "support/GameTest.h"
#include "support/InLevel.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using Status = Quest::Status;
using testing::ElementsAre;

class Quests : public GameTest {
protected:
    Quest quest;
};

} // namespace

TEST_F(Quests, MoveOnlyFromAbsentToActiveToDone)
{
    // Completing a quest that was never started fails and must not create an entry for it.
    EXPECT_FALSE(quest.TryCompleteQuest("FERRY"));
    EXPECT_EQ(quest.GetStatus("FERRY"), Status::Absent);

    quest.StartQuest("FERRY");
    // An empty key is ignored, so no nameless quest appears in the log.
    quest.StartQuest("");
    EXPECT_EQ(quest.GetStatus("FERRY"), Status::Active);
    EXPECT_EQ(quest.GetStatus(""), Status::Absent);
    EXPECT_TRUE(quest.TryCompleteQuest("FERRY"));
    // Only the step from Active to Done returns true, so a repeated completion cannot count twice.
    EXPECT_FALSE(quest.TryCompleteQuest("FERRY"));
    // Starting a finished quest leaves it Done; only the reset below opens the way to start it
    // again.
    quest.StartQuest("FERRY");
    EXPECT_EQ(quest.GetStatus("FERRY"), Status::Done);
    EXPECT_EQ(quest.GetDoneCount(), 1);

    quest.ResetQuest("FERRY");
    EXPECT_EQ(quest.GetStatus("FERRY"), Status::Absent);
    quest.StartQuest("FERRY");
    EXPECT_EQ(quest.GetStatus("FERRY"), Status::Active);
    EXPECT_EQ(quest.GetDoneCount(), 0);
    TakeWarnings();
}

TEST_F(Quests, AKeyInAnyCaseFindsItsQuestBeforeAndAfterALoad)
{
    quest.StartQuest("FindTheWell");
    quest.StartQuest("Salt");
    EXPECT_TRUE(quest.TryCompleteQuest("salt"));

    Json saved;
    quest.Serialize(saved);
    // Active is stored as "0" and Done as "1", both as text, under upper-case keys.
    EXPECT_EQ(saved.ToString(), R"({"FINDTHEWELL":"0","SALT":"1"})");
    Quest loaded;
    loaded.Deserialize(saved);
    for (const Quest* q : {&quest, &loaded}) {
        EXPECT_EQ(q->GetStatus("FindTheWell"), Status::Active);
        EXPECT_EQ(q->GetStatus("FINDTHEWELL"), Status::Active);
        EXPECT_EQ(q->GetStatus("Salt"), Status::Done);
    }
    TakeWarnings();
}

TEST_F(Quests, ReadAHeaderLeniently)
{
    // This quest is missing from the JSON below, which shows that loading replaces the log instead
    // of merging into it.
    quest.StartQuest("OLD");
    // "1" and "0" are taken as Done and Active, while "-1" and "7" match no stored status and
    // their entries are dropped.
    quest.Deserialize(Json::Parse(R"({"lower":"1","Mixed":"0","broken":"-1","odd":"7"})"));
    EXPECT_THAT(quest.Quests.Keys(), ElementsAre("LOWER", "MIXED"));
    EXPECT_EQ(quest.GetStatus("LOWER"), Status::Done);
    EXPECT_EQ(quest.GetStatus("OLD"), Status::Absent);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("\"broken\" has no status")));
}

TEST_F(Quests, AnnounceEveryStoredStatus)
{
    std::vector<std::string> added;
    quest.Quests.ItemAdded.Add(this, [&added](const std::string& key, Status) { added.push_back(key); });
    quest.StartQuest("A");
    quest.TryCompleteQuest("a");
    // Storing over an existing key is announced as well, and under the upper-case key even though
    // "a" was completed.
    EXPECT_THAT(added, ElementsAre("A", "A"));
    TakeWarnings();
}

TEST_F(Quests, SeparateTheGroupFromTheJournalText)
{
    struct Case {
        std::string text;
        bool separated;
        std::string group;
        std::string description;
    };
    // A group ends at a closing bracket and needs more than one character, counted in characters
    // and not bytes; the opening bracket may be absent. The description keeps the space after the
    // bracket, and without a group it is the whole text.
    const Case cases[] = {
        {"[Salt Road] Find the well.", true, "Salt Road", " Find the well."},
        {"Salt Road] Find the well.", true, "Salt Road", " Find the well."},
        {"No group here.", false, "", "No group here."},
        {"[S] Too short.", false, "", "[S] Too short."},
        {"[\u5854] One character of three bytes.", false, "", "[\u5854] One character of three bytes."},
        {"] Nothing before.", false, "", "] Nothing before."},
        {"a] b [c", false, "", "a] b [c"},
    };
    Json table;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        table.Edit("quests").Set("case" + std::to_string(i), cases[i].text);
    const engine::test::TemporaryFolder tables;
    tables.Write("strings_en.json", table.ToString());
    // The directory matters only while Setup reads the table, so it is cleared straight
    // afterwards.
    Localization::SetCustomDirectory(tables.Path().string());
    Localization::Setup("en", true);
    Localization::SetCustomDirectory("");

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        std::string group;
        std::string description;
        // The table holds "case0" and the lookup asks for "CASE0", so the case of the key must not
        // matter here either.
        EXPECT_EQ(Quest::SeparateGroup("CASE" + std::to_string(i), group, description), test.separated) << test.text;
        EXPECT_EQ(group, test.group) << test.text;
        EXPECT_EQ(description, test.description) << test.text;
    }
}

TEST_F(Quests, CompletingOneOnSurviveDifficultyKeepsTheSingleSave)
{
    using SaveLoad::SaveGameLogic;
    Game& game = *Game::World();
    StandInLevel(*this, "Beginning");
    game.GetQuest().StartQuest("WELL");
    game.GetQuest().TryCompleteQuest("WELL");
    EXPECT_FALSE(SaveGameLogic::SaveExist(SaveGameLogic::SurviveSlot));

    game.SetGameDifficult(Game::GameDifficult::Survive);
    // A second quest is needed, because WELL is already Done and could not be completed again.
    game.GetQuest().StartQuest("SALT");
    game.GetQuest().TryCompleteQuest("SALT");
    EXPECT_TRUE(SaveGameLogic::SaveExist(SaveGameLogic::SurviveSlot));
    // The summary gives Survive as the number 4.
    EXPECT_EQ(SaveGameLogic::GetSaveGameMetaInfo(SaveGameLogic::SurviveSlot).difficult, 4);
    TakeWarnings();
}

TEST_F(Quests, NotesAreKeptInUpperCaseOnce)
{
    Notebook notebook;
    notebook.AddNote("met_the_ferryman");
    notebook.AddNote("Met_The_Ferryman");
    notebook.AddNote("");
    EXPECT_TRUE(notebook.HasNote("MET_THE_FERRYMAN"));
    EXPECT_FALSE(notebook.HasNote(""));
    EXPECT_THAT(notebook.notes, ElementsAre("MET_THE_FERRYMAN"));

    // Goes round AddNote, so the text has to be in upper case already.
    notebook.notes.emplace_back("SECOND");
    Json saved;
    notebook.Serialize(saved);
    Notebook loaded;
    loaded.Deserialize(Json::Parse(R"(["first", "first", "Third"])"));
    // Reading folds the case but keeps duplicates; only AddNote filters them.
    EXPECT_THAT(loaded.notes, ElementsAre("FIRST", "FIRST", "THIRD"));
    loaded.Deserialize(saved);
    EXPECT_THAT(loaded.notes, ElementsAre("MET_THE_FERRYMAN", "SECOND"));
    loaded.RemoveNote("second");
    EXPECT_THAT(loaded.notes, ElementsAre("MET_THE_FERRYMAN"));
    TakeWarnings();
}

} // namespace Zelk::test
