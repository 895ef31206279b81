/*
 * Drives the quest table and the notebook from scenario nodes. Most nodes hold one key, quest_key
 * or note_key, and pass it on to the world's Quest or Notebook, which keep the state; the nodes
 * store nothing between runs. QuestStatusNode turns the state into an output slot, and
 * DoneAllQuestsNode walks the whole table.
 */
#include "scenario/nodes/progression/QuestNodes.h"

#include "engine/core/Text.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

namespace {

/// A node that names one quest.
class QuestKeyNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("quest_key", quest_key);
    }

protected:
    std::string quest_key;
};

class QuestBeginNode final : public QuestKeyNode {
    void Start() override { Game::World()->GetQuest().StartQuest(quest_key); }
};

class QuestDoneNode final : public QuestKeyNode {
    // The quest's status is not checked here; whether it can be completed is left to
    // TryCompleteQuest.
    void Start() override { Game::World()->GetQuest().TryCompleteQuest(quest_key); }
};

class QuestResetNode final : public QuestKeyNode {
    void Start() override { Game::World()->GetQuest().ResetQuest(quest_key); }
};

/// Slot 0 while the quest runs, 1 once it is done, 2 before it has begun.
class QuestStatusNode final : public QuestKeyNode {
    // This text and the slot numbers passed to Done in Start state the same contract, so change
    // them together.
    std::string_view OutputsText() const override { return "0 running, 1 done, 2 not begun"; }
    void Start() override
    {
        // There is no default branch: a new status needs its own case and slot, or the switch
        // passes without calling Done.
        switch (Game::World()->GetQuest().GetStatus(quest_key)) {
        case Quest::Status::Active:
            Done(0);
            break;
        case Quest::Status::Done:
            Done(1);
            break;
        case Quest::Status::Absent:
            Done(2);
            break;
        }
    }
};

/// Completes every running quest but one.
class DoneAllQuestsNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("ignoreQuest", ignoreQuest);
    }

private:
    void Start() override
    {
        Quest& quests = Game::World()->GetQuest();
        // A copy: each completion changes the table, and may save the game.
        std::vector<std::string> keys;
        // Keys are gathered whatever their status, so TryCompleteQuest is also called for quests
        // that are not running.
        for (const auto& [key, status] : quests.Quests)
            keys.push_back(key);
        // Both sides are upper-cased before comparing, so "Hunt" in the script spares a quest
        // stored as "HUNT". Left empty, the field spares no quest that has a name.
        const std::string ignored = engine::Text::ToUpper(ignoreQuest);
        for (const std::string& key : keys)
            if (engine::Text::ToUpper(key) != ignored)
                quests.TryCompleteQuest(key);
    }

    std::string ignoreQuest;
};

class NoteKeyNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("note_key", note_key);
    }

protected:
    std::string note_key;
};

class NotebookAddNoteNode final : public NoteKeyNode {
    void Start() override { Game::World()->GetNotebook().AddNote(note_key); }
};

class NotebookHasNoteNode final : public YesNoNode<NoteKeyNode> {
    // YesNoNode wraps NoteKeyNode, which brings the note_key field along; only the question itself
    // is supplied here.
    bool Test() override { return Game::World()->GetNotebook().HasNote(note_key); }
};

class NotebookRemoveNoteNode final : public NoteKeyNode {
    void Start() override { Game::World()->GetNotebook().RemoveNote(note_key); }
};

} // namespace

void RegisterQuestNodes()
{
    // List a new quest or notebook node here, or it stays unregistered.
    ClassCreator::Register<QuestBeginNode, QuestDoneNode, QuestResetNode, QuestStatusNode, DoneAllQuestsNode,
                           NotebookAddNoteNode, NotebookHasNoteNode, NotebookRemoveNoteNode>();
}

} // namespace Zelk
