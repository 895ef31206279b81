/*
 * Runs the quest journal's screen against the world's quest table and checks which group each
 * quest's view sits in, in what order, and whether that group is visible. Starting, completing,
 * resetting or loading quests changes the table, and the QuestsView is expected to follow, at once
 * while open or on reopening. Groups exist separately for active and done quests, and ShowGroups
 * picks the set on display. The fixture builds the screen first and loads its quest texts
 * afterwards.
 */
#include "screens/pda/QuestViews.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "hud/uikit/LocText.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Zelk::test {

namespace {

class QuestViewsTest : public GameTest {
protected:
    QuestViewsTest()
    {
        screen = Build(R"({ "name": "Journal", "template": "UI/Screens/Quests" })");
        // The game sets up its languages as it starts, so the quests' texts come after.
        RunFrames();
        Json table;
        table.Edit("quests").Set("well", "[Salt Road] Find the well.");
        table.Edit("quests").Set("caravan", "[Salt Road] Guard the caravan.");
        table.Edit("quests").Set("nets", "[Harbour] Mend the nets.");
        table.Edit("quests").Set("ungrouped", "Nothing to file it under.");
        // The folder lasts only for this constructor, so Setup reads it here, and the directory is
        // cleared before it goes.
        const engine::test::TemporaryFolder tables;
        tables.Write("strings_en.json", table.ToString());
        Localization::SetCustomDirectory(tables.Path().string());
        Localization::Setup("en", true);
        Localization::SetCustomDirectory("");
    }
    // The language is shared, so it is loaded again without the test's texts for whatever runs
    // next.
    ~QuestViewsTest() override { Localization::Setup("en", true); }

    static Quest& Table() { return Game::World()->GetQuest(); }
    QuestsView& Journal() const { return *screen->GetComponent<QuestsView>(); }
    // The name is the tag without its brackets. The result is null when no such group exists in
    // the set asked for.
    Ref<QuestGroupView> Group(const std::string& name, bool active) const { return Journal().GroupOf(name, active); }

    /// The descriptions shown in a group, in order.
    static std::vector<std::string> Shown(const QuestGroupView& group)
    {
        // Also reads groups under the tab not on display, so tests can check done quests without
        // switching. The texts come without their tag, which the group's title shows instead.
        std::vector<std::string> shown;
        for (const Ref<QuestView>& view : group.GetSceneObject().GetComponentsInChildren<QuestView>())
            shown.push_back(view->GetComponent<LocText>()->Shown());
        return shown;
    }

    Ref<SceneObject> screen;
};

TEST_F(QuestViewsTest, QuestsShareGroupsAndMoveToTheDoneSetWhenCompleted)
{
    Table().StartQuest("WELL");
    Table().StartQuest("CARAVAN");
    Table().StartQuest("NETS");
    ASSERT_TRUE(Group("Salt Road", true));
    // Three quests make two groups, as WELL and CARAVAN share one.
    EXPECT_EQ(Journal().CountGroups(true), 2);
    EXPECT_EQ(Shown(*Group("Salt Road", true)), (std::vector<std::string>{"Find the well.", "Guard the caravan."}));
    EXPECT_EQ(Group("Salt Road", true)->GetSceneObject().Find("Header/Title")->GetComponent<LocText>()->Shown(),
              "Salt Road");

    // "Salt Road" now exists twice, once in each set, because CARAVAN is still active.
    Table().TryCompleteQuest("WELL");
    ASSERT_TRUE(Group("Salt Road", false));
    EXPECT_EQ(Shown(*Group("Salt Road", false)), std::vector<std::string>{"Find the well."});
    EXPECT_EQ(Shown(*Group("Salt Road", true)), std::vector<std::string>{"Guard the caravan."});

    // Taken before the quest is done, since GroupOf no longer finds the group afterwards.
    const Ref<QuestGroupView> harbour = Group("Harbour", true);
    Table().TryCompleteQuest("NETS");
    EXPECT_FALSE(Group("Harbour", true)) << "an active group left without quests goes";
    EXPECT_FALSE(harbour->GetSceneObject().ActiveSelf());

    Journal().ShowGroups(false);
    EXPECT_FALSE(Group("Salt Road", true)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Group("Salt Road", false)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Group("Harbour", false)->GetSceneObject().ActiveSelf());
}

TEST_F(QuestViewsTest, ARemovedQuestGivesItsViewBackAndTakesAnotherWhenItReturns)
{
    Table().StartQuest("WELL");
    // Kept to tell later whether a view is the same object or a new one.
    const Ref<QuestView> first = Journal().ViewOf("WELL");
    Table().ResetQuest("WELL");
    EXPECT_FALSE(Journal().ViewOf("WELL"));
    EXPECT_EQ(Journal().CountGroups(true), 0);

    // NETS starts before WELL returns and so takes the pooled view, which leaves WELL to get
    // another.
    Table().StartQuest("NETS");
    EXPECT_EQ(Journal().ViewOf("NETS"), first) << "the pooled view is reused";
    Table().StartQuest("WELL");
    ASSERT_TRUE(Journal().ViewOf("WELL"));
    EXPECT_NE(Journal().ViewOf("WELL"), first);
    // The reused view must show the new quest's text in the new quest's group, with nothing left
    // of WELL.
    EXPECT_EQ(Shown(*Group("Harbour", true)), std::vector<std::string>{"Mend the nets."});
}

TEST_F(QuestViewsTest, AQuestWithoutAGroupIsKeptOutOfEveryGroup)
{
    Table().StartQuest("UNGROUPED");
    ASSERT_TRUE(Journal().ViewOf("UNGROUPED"));
    EXPECT_EQ(Journal().CountGroups(true), 0);
    // Asks about the parents as well, since a view can be active itself and still be out of sight
    // under an inactive one.
    EXPECT_FALSE(Journal().ViewOf("UNGROUPED")->GetSceneObject().ActiveInHierarchy());
}

TEST_F(QuestViewsTest, AGroupHoldingOnlyWhatTheLayoutIgnoresIsEmpty)
{
    Table().StartQuest("WELL");
    const Ref<QuestGroupView> group = Group("Salt Road", true);
    EXPECT_FALSE(group->IsEmpty());
    // The view stays a child of the group, so IsEmpty cannot simply count children.
    Journal().ViewOf("WELL")->GetSceneObject().AddComponent<engine::LayoutElement>()->SetIgnoresLayout(true);
    EXPECT_TRUE(group->IsEmpty()) << "the template's own rule does not count, nor a child set aside by the layout";
}

TEST_F(QuestViewsTest, QuestsOfAnEarlierGameAreGoneWhenTheJournalOpensAfterALoad)
{
    Table().StartQuest("WELL");
    Table().StartQuest("NETS");
    // While closed, the journal still holds views for WELL and NETS, which the load then drops
    // from the table.
    screen->SetActive(false);
    // A load empties the table and fills it with the saved game's quests while the journal is closed.
    Json saved = Json::Object();
    // With this value CARAVAN comes up among the done quests.
    saved.Set("CARAVAN", 1);
    Table().Deserialize(saved);
    // Opening has to compare the views with the table again: old ones go, and their active groups
    // with them.
    screen->SetActive(true);

    EXPECT_FALSE(Journal().ViewOf("WELL"));
    EXPECT_FALSE(Journal().ViewOf("NETS"));
    EXPECT_EQ(Journal().CountGroups(true), 0);
    ASSERT_TRUE(Group("Salt Road", false));
    EXPECT_EQ(Shown(*Group("Salt Road", false)), std::vector<std::string>{"Guard the caravan."});
}

TEST_F(QuestViewsTest, ReopeningTheJournalMovesNoQuestThatKeptItsStatus)
{
    Table().StartQuest("WELL");
    Table().StartQuest("CARAVAN");
    // Completed in the reverse of the order they were started, so that a journal refilled in table
    // order would be caught.
    Table().TryCompleteQuest("CARAVAN");
    Table().TryCompleteQuest("WELL");
    const std::vector<std::string> completed{"Guard the caravan.", "Find the well."};
    ASSERT_EQ(Shown(*Group("Salt Road", false)), completed);
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(Shown(*Group("Salt Road", false)), completed) << "in the order they were done, not the table's";
}

TEST_F(QuestViewsTest, NewGroupsShowOnlyUnderTheirOwnTab)
{
    Table().StartQuest("WELL");
    Table().TryCompleteQuest("WELL");
    // The group is made while the other tab is open, so it has to start hidden.
    EXPECT_FALSE(Group("Salt Road", false)->GetSceneObject().ActiveSelf()) << "the tab of quests at hand is shown";
    Journal().ShowGroups(false);
    Table().StartQuest("NETS");
    EXPECT_FALSE(Group("Harbour", true)->GetSceneObject().ActiveSelf()) << "the tab of quests done is shown";
    // The reverse case: the done tab is open now, so the new group shows at once.
    Table().TryCompleteQuest("NETS");
    EXPECT_TRUE(Group("Harbour", false)->GetSceneObject().ActiveSelf());
}

TEST_F(QuestViewsTest, AGroupKeepsItsFoldAcrossHiding)
{
    Table().StartQuest("WELL");
    const Ref<QuestGroupView> group = Group("Salt Road", true);
    group->SetOpen(false);
    const Ref<SceneObject> quests = group->GetSceneObject().Find("Quests");
    EXPECT_FALSE(quests->ActiveSelf());
    // Set behind the group's back, so the object now disagrees with the stored fold.
    quests->SetActive(true);
    // Switching tabs disables and enables the group, and enabling must apply the stored fold and
    // close the list again.
    Journal().ShowGroups(false);
    Journal().ShowGroups(true);
    EXPECT_FALSE(quests->ActiveSelf()) << "enabling tells the layout the stored state again";
}

} // namespace

} // namespace Zelk::test
