/*
 * Plays single quest and notebook nodes and checks both the state they leave in the world and the
 * output they choose. Run wraps one node in a small graph whose three outputs lead to actors, and
 * an actor that gets played adds its name to the shared trail, so the trail tells which way the
 * script went. The trail keeps growing from one Run to the next, so a test clears it or looks at
 * its end alone.
 */
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "scenario/ScriptTest.h"

using namespace Zelk;
using Zelk::test::trail;

namespace {

class QuestNodesTest : public test::ScriptTest {
protected:
    /// Plays one node with the key and the given value; its outputs lead to actors "0", "1" and "2".
    void Run(const std::string& node, const std::string& key, const std::string& value)
    {
        Play(R"({"node": {"class": ")" + node + R"(", ")" + key + R"(": ")" + value +
                 R"(", "child": ["0", "1", "2"]}, "0": {"class": "ActorNode"}, "1": {"class": "ActorNode"},
                 "2": {"class": "ActorNode"}})",
             owner);
    }

    static Quest& Quests() { return Game::World()->GetQuest(); }
};

TEST_F(QuestNodesTest, QuestsMoveOnlyAlongTheirWayAndTheStatusPicksItsOutput)
{
    struct Step {
        const char* node;
        const char* key;
        const char* after;
    };
    // Each step is followed by a status test of the same key; "2" is no entry, "0" running, "1" done.
    const Step steps[] = {
        {"QuestDoneNode", "WELL", "2"},  {"QuestBeginNode", "WELL", "0"}, {"QuestBeginNode", "WELL", "0"},
        {"QuestDoneNode", "WELL", "1"},  {"QuestBeginNode", "WELL", "1"}, {"QuestResetNode", "WELL", "2"},
        {"QuestBeginNode", "well", "0"}, {"QuestStatusNode", "", "2"},
    };
    for (const Step& step : steps) {
        trail.clear();
        Run(step.node, "quest_key", step.key);
        Run("QuestStatusNode", "quest_key", step.key);
        // Both nodes may write to the trail, so the last character is the one that belongs to the
        // status test. For WELL the ends read 2, 0, 0, 1, 1, 2: a finished quest stays finished
        // when begun again, until it is reset.
        EXPECT_EQ(trail.substr(trail.size() - 1), step.after) << step.node << " " << step.key;
    }
}

TEST_F(QuestNodesTest, AllQuestsAreDoneButTheOneLeftOutInAnyCase)
{
    Quests().StartQuest("WELL");
    Quests().StartQuest("SALT");
    Quests().StartQuest("ROAD");
    Quests().TryCompleteQuest("ROAD");
    // The key is given in lower case and still spares SALT. ROAD was done beforehand and must stay
    // so.
    Run("DoneAllQuestsNode", "ignoreQuest", "salt");
    EXPECT_EQ(Quests().GetStatus("WELL"), Quest::Status::Done);
    EXPECT_EQ(Quests().GetStatus("SALT"), Quest::Status::Active);
    EXPECT_EQ(Quests().GetStatus("ROAD"), Quest::Status::Done);
    EXPECT_EQ(trail, "012");
}

TEST_F(QuestNodesTest, NotesAreFoundInAnyCaseAndRemoved)
{
    Run("NotebookHasNoteNode", "note_key", "met_guide");
    EXPECT_EQ(trail, "1");
    Run("NotebookAddNoteNode", "note_key", "met_guide");
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("MET_GUIDE"));
    trail.clear();
    Run("NotebookHasNoteNode", "note_key", "MET_GUIDE");
    EXPECT_EQ(trail, "0");
    Run("NotebookRemoveNoteNode", "note_key", "Met_Guide");
    trail.clear();
    Run("NotebookHasNoteNode", "note_key", "met_guide");
    Run("NotebookHasNoteNode", "note_key", "");
    EXPECT_EQ(trail, "11");
}

} // namespace
