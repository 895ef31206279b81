/*
 * Plays conversations on the dialog screen and checks what is shown and what remains afterwards:
 * history, speaker, answers, trade, canvases and the save. A talk runs from Begin through names,
 * phrases and answers to End. A tapped answer is carried out only after a delay, so the tests let
 * time pass before they look at chosen, where the handlers leave their numbers. Several tests
 * begin a second talk on the same screen to see that nothing of the first is left.
 */
#include "combat/battle/Battle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "screens/dialog/DialogTest.h"

using namespace Zelk;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class DialogHUDTest : public test::DialogTest {
protected:
    DialogHUDTest() : DialogTest("Beginning") {}

    /// Each answer writes its number when its handler runs.
    void Offer(std::initializer_list<std::string> answers, bool history = true)
    {
        int number = 0;
        for (const std::string& text : answers) {
            ++number;
            // The number is captured by value, because the loop has moved on by the time a handler
            // runs. It counts from 1, as Tap and Slot do.
            dialog->AddAnswer(text, history, {this, [this, number] { chosen += std::to_string(number); }});
        }
    }

    // Handlers append and do not assign, so a second run shows up: "22" or "21" where "2" is
    // expected.
    std::string chosen;
};

TEST_F(DialogHUDTest, PhrasesAreRecordedWithTheSpeakerOrAsNarration)
{
    // A known name becomes a bold heading, an empty one a dash. A phrase counts as narration only
    // if it both opens and closes with a bracket; the speaker is then left out. With the closing
    // bracket missing, the text is recorded plain and without a name. The lone "[" is the shortest
    // such phrase.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Salt Warden", "Stay by the fire.", "<b>Salt Warden:</b>\nStay by the fire."},
        {"", "Stay by the fire.", "- Stay by the fire."},
        {"Salt Warden", "[He nods]", "<i><color=#F8FFEC99>[He nods]</color></i>"},
        {"Salt Warden", "[He nods, then", "[He nods, then"},
        {"Salt Warden", "[", "["},
    };
    for (const auto& [name, phrase, entry] : cases) {
        // Each case is a talk of its own, and the check wants exactly one entry, so Begin must
        // also clear what the case before recorded.
        dialog->Begin();
        dialog->UpdateName(name);
        dialog->Phrase(phrase);
        RunFrames(1);
        EXPECT_THAT(History(), ElementsAre(entry)) << phrase;
        dialog->End();
    }
}

TEST_F(DialogHUDTest, TheLinesOfOneMomentComeToTheTopOfTheHistoryTogether)
{
    dialog->Begin();
    dialog->UpdateName("Tayo");
    const Ref<SceneObject> content = dialog->GetSceneObject().Find("Dlg/History/Viewport/Content");
    // Taken once, because the viewport stays in place while the content moves inside it.
    const engine::Rect view =
        dialog->GetSceneObject().Find("Dlg/History/Viewport")->GetComponent<engine::RectTransform>()->ScreenRect();
    // Upper edge of an entry on the screen, with 0 as the oldest. It is worked out at each call,
    // since entries move as the history scrolls.
    const auto top = [&](int entry) {
        return content->Children()[entry]->GetComponent<engine::RectTransform>()->ScreenRect().YMax();
    };

    // A narration and the line after it arrive in one frame: the narration leads, at the top, and neither is cut.
    dialog->Phrase("[He looks up]");
    dialog->Phrase("Easy there.");
    RunSeconds(1.0f);
    EXPECT_NEAR(top(0), view.YMax(), 1.0f);
    EXPECT_GT(top(1), view.y);

    // A later line takes the top alone; the older ones have gone up out of sight.
    dialog->Phrase("Still standing.");
    RunSeconds(1.0f);
    EXPECT_NEAR(top(2), view.YMax(), 1.0f);
    // The older line has to lie above the view's upper edge by more than the tolerance used for
    // being at the top.
    EXPECT_GT(top(1) - view.YMax(), 1.0f);
}

TEST_F(DialogHUDTest, AnUnknownNameIsDimmedAndHidesAMatesHealth)
{
    dialog->Begin();
    dialog->Init(nullptr, true, true, 0.5f);
    const Ref<SceneObject> health = dialog->GetSceneObject().Find("Dlg/Speaker/Health");
    const engine::Label& name = *dialog->GetSceneObject().Find("Dlg/Speaker/Name")->GetComponent<engine::Label>();

    dialog->UpdateName("Kelp");
    EXPECT_EQ(name.Text(), "Kelp");
    EXPECT_FLOAT_EQ(name.GetColor().a, 1.0f);
    EXPECT_TRUE(health->ActiveSelf());

    // Only the name changes here, yet the health must go with it: an empty name means that the
    // speaker is unknown.
    dialog->UpdateName("");
    EXPECT_EQ(name.Text(), "...");
    EXPECT_FLOAT_EQ(name.GetColor().a, DialogHUD::UNKNOWN_NAME_ALPHA);
    EXPECT_FALSE(health->ActiveSelf());
    EXPECT_FLOAT_EQ(dialog->GetDisplayNameAlpha(), DialogHUD::UNKNOWN_NAME_ALPHA);
}

TEST_F(DialogHUDTest, OnlyTheFirstTappedAnswerRunsAndOnlyAfterItHasFaded)
{
    dialog->Begin();
    dialog->Phrase("Which way?");
    // The spaces around North are there to be trimmed from the caption.
    Offer({"  North ", "South", "East"});
    EXPECT_THAT(Answers(), ElementsAre("North", "South", "East"));

    // The first tap takes South; the repeated tap and the one on North come while it fades and
    // must be ignored.
    Tap(2);
    Tap(2);
    Tap(1);
    // After about 0.2 seconds the answer is still fading and nothing has run; after about 0.4 its
    // handler has. The further second would bring out a late run from one of the ignored taps.
    RunSeconds(0.2f);
    EXPECT_EQ(chosen, "");
    RunSeconds(0.2f);
    EXPECT_EQ(chosen, "2");
    RunSeconds(1.0f);
    EXPECT_EQ(chosen, "2");
    // The answer is recorded under the player's name, which the fixture sets to Ness.
    EXPECT_THAT(History(), ElementsAre("- Which way?", "<b>Ness:</b>\nSouth"));
}

TEST_F(DialogHUDTest, AnAnswerKeptOutOfTheHistoryStillRuns)
{
    dialog->Begin();
    Offer({"Go on"}, false);
    Tap(1);
    RunSeconds(0.4f);
    EXPECT_EQ(chosen, "1");
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(DialogHUDTest, AnAnswerTakenJustBeforeTheEndNeverRuns)
{
    dialog->Begin();
    dialog->Phrase("Farewell.");
    Offer({"Wait!"});
    Tap(1);
    // Comes while the tapped answer is still fading, so its handler must be dropped and not merely
    // put off. The second that follows is far longer than the fade.
    dialog->End();
    RunSeconds(1.0f);
    EXPECT_EQ(chosen, "");

    // The next conversation starts clean.
    dialog->Begin();
    RunFrames(1);
    EXPECT_THAT(History(), IsEmpty());
    EXPECT_THAT(Answers(), IsEmpty());
    for (int number = 1; number <= DialogHUD::AnswerSlots; ++number)
        EXPECT_FLOAT_EQ(Slot(number)->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(DialogHUDTest, ASixthAnswerIsLeftOutWithAWarning)
{
    dialog->Begin();
    Offer({"1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(dialog->AnswerCount(), DialogHUD::AnswerSlots);
    EXPECT_THAT(Answers(), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("\"6\" is left out")));

    // The next phrase has all five again.
    dialog->Phrase("Again.");
    Offer({"a", "b", "c", "d", "e"});
    EXPECT_THAT(Answers(), ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(DialogHUDTest, EndingUnderAnOpenTradeClosesTheTradeFirst)
{
    dialog->Begin();
    dialog->Init(nullptr, true, false, 1.0f);
    PrepareTrade();
    dialog->OnBarterClick();
    ASSERT_TRUE(hud->Barter()->IsShown());
    TakeWarnings();
    dialog->End();
    EXPECT_FALSE(hud->Barter()->IsShown());
    EXPECT_FALSE(dialog->InDialog());
    EXPECT_FALSE(dialog->GetSceneObject().ActiveSelf());

    // A dialog that never traded has no trade to close.
    dialog->Begin();
    TakeWarnings();
    dialog->End();
    EXPECT_FALSE(hud->Barter()->IsShown());
}

TEST_F(DialogHUDTest, ATalkAndATradeInItLeaveTheCanvasStackAsItWas)
{
    using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    // Gives the stack a known top, and the count is taken after it, so each talk must come back to
    // exactly this state.
    stack.Push(Kind::Game);
    const int before = stack.Count();
    // Covers both ways out. With true the talk is shown again before it ends; with false it ends
    // while still hidden under the trade, and its canvas must come off the stack all the same.
    const auto tradeAndEnd = [&](bool tradeClosesFirst) {
        dialog->Begin();
        dialog->Init(nullptr, true, false, 1.0f);
        EXPECT_EQ(stack.Top(), Kind::UI);
        PrepareTrade();
        dialog->OnBarterClick();
        // The trade hides the talk and rides on its canvas.
        dialog->GetSceneObject().SetActive(false);
        EXPECT_EQ(stack.Top(), Kind::UI);
        if (tradeClosesFirst) {
            dialog->GetSceneObject().SetActive(true);
            EXPECT_EQ(stack.Top(), Kind::UI);
        }
        dialog->End();
        EXPECT_EQ(stack.Count(), before) << "trade closed first " << tradeClosesFirst;
        EXPECT_EQ(stack.Top(), Kind::Game);
    };
    tradeAndEnd(true);
    // Runs on the stack that the first round left, so an entry too many or too few there would
    // fail here as well.
    tradeAndEnd(false);
    TakeWarnings();
}

TEST_F(DialogHUDTest, TheEndWritesTheSurviveSaveOnlyOutsideABattle)
{
    using Difficulty = Game::GameDifficult;
    const std::tuple<Difficulty, bool, bool> cases[] = {
        {Difficulty::Survive, false, true},
        {Difficulty::Survive, true, false},
        {Difficulty::Normal, false, false},
    };
    for (const auto& [difficulty, battle, saves] : cases) {
        // A save from an earlier case would answer for this one, so the slot is emptied first.
        SaveLoad::SaveGameLogic::RemoveSave(SaveLoad::SaveGameLogic::SurviveSlot);
        Game::World()->SetGameDifficult(difficulty);
        // The flag is set by hand, without a real battle, and cleared at the end of the case so
        // that it does not reach the next one.
        Game::World()->battle().mInBattle = battle;
        dialog->Begin();
        dialog->End();
        // Two frames pass before the slot is looked at, so the test does not demand that End
        // itself has written the save.
        RunFrames(2);
        EXPECT_EQ(SaveLoad::SaveGameLogic::SaveExist(SaveLoad::SaveGameLogic::SurviveSlot), saves)
            << engine::EnumName(difficulty) << " in battle " << battle;
        Game::World()->battle().mInBattle = false;
    }
}

} // namespace
