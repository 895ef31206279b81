/*
 * Plays conversations with two camp characters through the dialog screen and checks what they
 * leave behind in quests, history, saves and the player's bag. The fixture gives the base test's
 * partner the guide's prototype and adds a drillmaster. Both talk in one world, so a quest begun
 * with one changes what the other says. The errands build on each other in the order CAMP_REPORT,
 * CAMP_WORD, CAMP_PICKS, and a test that starts later in that chain first has to bring the quests
 * to that point.
 */
#include "foundation/prototypes/EntityProto.h"
#include "game/quests/Quest.h"
#include "game/save/SaveGameLogic.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "screens/dialog/DialogTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// The camp's guide and drillmaster, talked to through the dialog screen as the player does.
class GuideConversationTest : public test::DialogTest {
protected:
    GuideConversationTest() : DialogTest("Beginning")
    {
        // The first test looks for its save in SurviveSlot, the slot that goes with this
        // difficulty.
        Game::World()->SetGameDifficult(Game::GameDifficult::Survive);
        partner->GetCharacter()->SetCharProto(LoadPrototype<CharacterProto>("Entities/Character/", "CampGuide"));
        drillmaster = MakePerson(Character::CharacterCaps::None, At(5, 1));
        drillmaster->GetSceneObject().SetName("Drillmaster");
        drillmaster->GetCharacter()->SetCharProto(
            LoadPrototype<CharacterProto>("Entities/Character/", "CampDrillmaster"));
        RunFrames(1);
    }

    // Needs a conversation with at least one entry, since an empty history has no last one.
    std::string LastEntry() const { return History().back(); }

    static Quest::Status Report() { return Status("CAMP_REPORT"); }
    static Quest::Status Status(std::string_view key) { return Game::World()->GetQuest().GetStatus(key); }

    Ref<CharacterComponent> drillmaster;
};

TEST_F(GuideConversationTest, TheGuideTeachesGivesTheFirstQuestAndRemembersThePlayer)
{
    const std::vector<std::string> topics{"How do I get about?", "How do I talk to people?", "How does a fight go?",
                                          "Is there work for me?", "That will do, thanks."};
    TalkTo(partner);
    ASSERT_TRUE(dialog->InDialog());
    // The guide's name stays hidden until the player asks for it. Once learnt it is remembered, so
    // the second conversation opens with it.
    EXPECT_EQ(dialog->GetDialogName(), "...");
    EXPECT_THAT(History(), ElementsAre(StartsWith("<i><color=#F8FFEC99>[An old guard"), StartsWith("- Easy there.")));
    EXPECT_THAT(Answers(), ElementsAre("Who are you?", "I have questions."));

    Choose("Who are you?");
    EXPECT_EQ(dialog->GetDialogName(), "Tayo");
    EXPECT_THAT(LastEntry(), StartsWith("<b>Tayo:</b>\nTayo. I keep this gate"));
    Choose("Go on");
    EXPECT_THAT(Answers(), testing::ElementsAreArray(topics));

    // Each lesson leads back to the questions.
    for (const char* const lesson : {"How do I get about?", "How does a fight go?"}) {
        Choose(lesson);
        EXPECT_THAT(LastEntry(), StartsWith("<b>Tayo:</b>\n"));
        Choose("Go on");
        EXPECT_THAT(Answers(), testing::ElementsAreArray(topics));
    }

    // A save left from before is removed, so that the one found at the end must come from this
    // conversation.
    SaveLoad::SaveGameLogic::RemoveSave(SaveLoad::SaveGameLogic::SurviveSlot);
    Choose("Is there work for me?");
    EXPECT_EQ(Report(), Quest::Status::Active);
    // The player's own line is entered before the reply, so it stands second to last.
    EXPECT_THAT(History()[History().size() - 2], "<b>Ness:</b>\nIs there work for me?");
    EXPECT_FALSE(SaveLoad::SaveGameLogic::SaveExist(SaveLoad::SaveGameLogic::SurviveSlot)) << "not within a dialog";
    Choose("I'll find him.");
    EXPECT_FALSE(dialog->InDialog());
    EXPECT_FALSE(partner->InDialog);
    EXPECT_TRUE(SaveLoad::SaveGameLogic::SaveExist(SaveLoad::SaveGameLogic::SurviveSlot));

    // The second time the guide knows the player, and asks after the errand instead of offering it.
    TalkTo(partner);
    EXPECT_EQ(dialog->GetDialogName(), "Tayo");
    EXPECT_THAT(History(), ElementsAre(StartsWith("<b>Tayo:</b>\nBack again, Ness?")));
    // Index 3 is the errand's place among the topics: the offer of work stood there in the first
    // conversation.
    EXPECT_EQ(Answers()[3], "Where was the drillmaster again?");
    Choose("That will do, thanks.");
    EXPECT_FALSE(dialog->InDialog());
}

TEST_F(GuideConversationTest, TheDrillmasterSendsStrangersBackAndCompletesTheReport)
{
    TalkTo(drillmaster);
    EXPECT_THAT(LastEntry(), testing::HasSubstr("Go and see Tayo at the gate"));
    Choose("I'll go.");
    EXPECT_EQ(Report(), Quest::Status::Absent);

    // Starting the quest directly spares the talk with the guide. The report is then done as soon
    // as the drillmaster is spoken to, before an answer is chosen.
    Game::World()->GetQuest().StartQuest("CAMP_REPORT");
    TalkTo(drillmaster);
    EXPECT_EQ(Report(), Quest::Status::Done);
    EXPECT_EQ(dialog->GetDialogName(), "Marrow");
    Choose("Understood.");

    EXPECT_EQ(Status("CAMP_WORD"), Quest::Status::Active) << "the drillmaster sends word back to the gate";
}

TEST_F(GuideConversationTest, TheGuideTakesTheDrillmastersWordThenSendsThePlayerForTheLostPicks)
{
    Game::World()->GetQuest().StartQuest("CAMP_REPORT");
    TalkTo(drillmaster);
    Choose("Understood.");

    TalkTo(partner);
    // The guide has not met the player in this test, so he opens with his first greeting, and this
    // answer leads past it to the topics.
    Choose("I have questions.");
    Choose("Marrow says the recruits are ready for the shore watch.");
    EXPECT_EQ(Status("CAMP_WORD"), Quest::Status::Done);
    Choose("Go on");
    Choose("Anything else I can do?");
    EXPECT_EQ(Status("CAMP_PICKS"), Quest::Status::Active);
    Choose("I'll look for them.");

    // Without the picks the guide only tells where they were lost; with them, he takes them.
    TalkTo(partner);
    EXPECT_EQ(Answers()[3], "Where did she lose those picks?");
    Choose("That will do, thanks.");
    // Held as a reference, so that the check after the talk looks into the same bag the picks were
    // put in.
    Inventory& bag = player->GetCharacter()->GetInventory();
    bag.Add(LoadPrototype<EntityProto>("Entities/Item/", "Lockpick")->CreateEntity().As<Item>());
    TalkTo(partner);
    Choose("Here are the quartermaster's picks.");
    EXPECT_EQ(Status("CAMP_PICKS"), Quest::Status::Done);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("WhoopPopup")))
        << "the reward's experience rises over the player, and this HUD has no layer for it";
    EXPECT_FALSE(bag.FindSame(LoadPrototype<ItemProto>("Entities/Item/", "Lockpick").Get()));
    // The errand's place is now gone from the topics, which leaves four answers instead of five.
    Choose("Go on");
    EXPECT_THAT(Answers(), testing::ElementsAre("How do I get about?", "How do I talk to people?",
                                                "How does a fight go?", "That will do, thanks."))
        << "no errand is left to offer";
}

TEST_F(GuideConversationTest, ALevelSwitchClosesTheConversationAndDropsTheAnswerOnItsWay)
{
    TalkTo(partner);
    Choose("I have questions.");
    // The answer is sent, and the level switch is asked for before the test runs another frame, so
    // the reply is still due when the conversation is closed.
    Tap(1);
    Game::World()->NextLevel("TrainingCamp", "EnterPoint", false, false);
    RunFrames(test::LevelSwitchFrames);
    EXPECT_FALSE(dialog->InDialog());
    EXPECT_FALSE(dialog->GetSceneObject().ActiveSelf());
    EXPECT_THAT(Answers(), testing::IsEmpty());
    EXPECT_THAT(History(), testing::IsEmpty()) << "the lesson chosen last never came";
}

} // namespace
