/*
 * Checks the dialogs that the hub opens for items: the pin, the bomb timer, the message box and
 * the count to move. A test shows a dialog with callbacks that record into local variables,
 * presses its buttons by calling their methods, and then compares the recorded answers with the
 * labels, the canvas stack, the blur and the hub's modal flags. An answer may be given once per
 * Show, so several tests press a second button after the first to prove that nothing more is
 * heard. Dialogs are also closed from outside, by hiding them or the screen beneath, which must
 * leave no blur, canvas or held input behind.
 */
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/WaitState.h"
#include "hud/items/BombTimerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemHudTest.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/MsgBoxHUD.h"
#include "hud/items/PinMenuHUD.h"
#include "rules/items/Explosive.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

class ItemDialogsTest : public ItemHudTest {
protected:
    // Joins the digit labels from Digit1 upward, so leading zeros show: a count of 805 reads 0805,
    // where Count() alone would give 805.
    std::string PinShown() const
    {
        std::string digits;
        for (int digit = 1; digit <= PinMenuHUD::DIGITS_COUNT; ++digit)
            digits += Find<engine::Label>("UI/PinMenu/Safe/Box/Digits/Digit" + std::to_string(digit) + "/Value/Number")
                          .Text();
        return digits;
    }

    std::string FuseShown() const { return Find<engine::Label>("UI/BombTimer/Safe/Box/Fuse/Time/Count").Text(); }

    engine::InputField& CountField() const
    {
        return Find<engine::InputField>("UI/MoveItem/Safe/Box/Row/Controls/Count");
    }
    engine::Slider& CountSlider() const { return Find<engine::Slider>("UI/MoveItem/Safe/Box/Row/Controls/Slider"); }
};

// The place passed to Up and Down is ten times the worth of the digit it turns: 10 turns the ones
// and 10000 the thousands. A digit wraps within itself and never carries, so 1239 with the ones
// turned up becomes 1230, not 1240, and 9999 with the thousands turned up becomes 0999.
TEST_F(ItemDialogsTest, PinDigitsStepOneAtATimeAndWrap)
{
    struct Case {
        int start;
        bool up;
        int place;
        int expected;
        std::string_view shown;
    };
    const Case cases[] = {
        {0, false, 10000, 9000, "9000"},  {1239, true, 10, 1230, "1230"}, {1239, false, 10, 1238, "1238"},
        {9999, true, 10000, 999, "0999"}, {905, true, 100, 915, "0915"},  {905, false, 1000, 805, "0805"},
        {5, false, 10000, 9005, "9005"},
    };
    PinMenuHUD& pin = *hud->pinMenu;
    for (const Case& c : cases) {
        // The count must start at zero on each Show, since the digits are dialled from there; a
        // count left by the last case would fail the ASSERT below.
        pin.Show(nullptr);
        // Dials the start value from the left. For 1239 this gives one step at 10000, leaving 239,
        // then two at 1000, three at 100 and nine at 10, after which place falls to 1 and the loop
        // ends.
        for (int place = 10000, rest = c.start; place >= 10; place /= 10) {
            for (int step = 0; step < rest / (place / 10); ++step)
                pin.Up(place);
            rest %= place / 10;
        }
        // A wrong start would make the result below meaningless, so the test stops here instead of
        // going on.
        ASSERT_EQ(pin.Count(), c.start);
        c.up ? pin.Up(c.place) : pin.Down(c.place);
        EXPECT_EQ(pin.Count(), c.expected) << c.start;
        EXPECT_EQ(PinShown(), c.shown) << c.start;
        pin.Cancel();
    }
}

TEST_F(ItemDialogsTest, PinAnswersOnceAndUndoesTheBlurAndCanvasEveryWayOut)
{
    // The two rounds press the buttons in opposite orders. One Up(100) turns the tens once, so
    // confirming answers 10, while cancelling answers -1 whatever was dialled; the button pressed
    // second must add nothing.
    PinMenuHUD& pin = *hud->pinMenu;
    for (const bool confirm : {true, false}) {
        std::vector<int> answers;
        pin.Show([&answers](int code) { answers.push_back(code); });
        // Asked again while open: one more push would outlive the close.
        pin.Show([&answers](int code) { answers.push_back(code); });
        EXPECT_EQ(PinShown(), "0000");
        EXPECT_EQ(Stack().Top(), Kind::UI);
        EXPECT_TRUE(Blurred());
        // The hub's modal and wait flags are read after a frame, both here and once the dialog is
        // closed.
        RunFrames(1);
        EXPECT_TRUE(hud->HasModal());
        EXPECT_TRUE(hud->HasWaitState()) << "the open dialog holds the player's input";
        pin.Up(100);
        confirm ? pin.Done() : pin.Cancel();
        confirm ? pin.Cancel() : pin.Done();
        EXPECT_THAT(answers, testing::ElementsAre(confirm ? 10 : -1));
        EXPECT_FALSE(pin.IsShown());
        EXPECT_EQ(Stack().Top(), Kind::Game);
        EXPECT_FALSE(Blurred());
        RunFrames(1);
        EXPECT_FALSE(hud->HasWaitState());
    }

    // Put away from outside, as a level switch does, it answers nothing and still undoes what it did.
    bool answered = false;
    pin.Show([&answered](int) { answered = true; });
    // Hiding the object goes past Done and Cancel, so the callback is dropped without even the -1
    // that Cancel gives. The Done that follows must find no callback left to call.
    pin.GetSceneObject().SetActive(false);
    pin.Done();
    EXPECT_FALSE(answered);
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_FALSE(Blurred());
}

// Over the backpack a pin once turned the backpack's blur off as it closed, which put the player's canvas on top, so
// that the backpack's own close later popped the wrong kind.
TEST_F(ItemDialogsTest, APinOverAnotherScreenLeavesThatScreensBlurAndCanvas)
{
    // Blur on and one UI entry pushed stand in for a screen that is already open, such as the
    // backpack.
    hud->SetBlur(true, nullptr, true);
    Stack().Push(Kind::UI);
    // The depth is compared as well as the top, because the pin pushes the same kind that already
    // lies there: the top alone would read UI with or without a leftover entry.
    const int depth = Stack().Count();
    PinMenuHUD& pin = *hud->pinMenu;
    for (const bool confirm : {true, false}) {
        pin.Show(nullptr);
        EXPECT_EQ(Stack().Count(), depth + 1);
        confirm ? pin.Done() : pin.Cancel();
        EXPECT_EQ(Stack().Count(), depth);
        EXPECT_EQ(Stack().Top(), Kind::UI);
        EXPECT_TRUE(Blurred());
    }
    EXPECT_EQ(Stack().Pop(Kind::UI), Kind::UI);
    hud->SetBlur(false, nullptr, true);
    EXPECT_EQ(Stack().Top(), Kind::Game);
}

// A lock's pin may come up over the level-up screen as the player reaches the lock; that screen's close takes the
// canvas away, and the pin, which nobody could see any more, held the input for good.
TEST_F(ItemDialogsTest, APinWhoseScreenClosesBeneathItGivesUp)
{
    hud->SetBlur(true, nullptr, true);
    Stack().Push(Kind::UI);
    std::vector<int> answers;
    PinMenuHUD& pin = *hud->pinMenu;
    pin.Show([&answers](int code) { answers.push_back(code); });
    // The screen beneath goes first, out of the usual order, while the pin is still open. Nobody
    // presses a button: within the next two frames the pin has to give up by itself, answer -1 and
    // take its own canvas entry away.
    EXPECT_EQ(Stack().Pop(Kind::UI), Kind::UI);
    hud->SetBlur(false, nullptr, true);
    RunFrames(2);
    EXPECT_FALSE(pin.IsShown());
    EXPECT_THAT(answers, testing::ElementsAre(-1));
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_FALSE(hud->HasModal());
}

TEST_F(ItemDialogsTest, TheFuseRunsFromTenSecondsToThreeMinutes)
{
    // The timer is shown for an actual explosive because its caption comes from the item's
    // prototype.
    const Shared<Explosive> charge = MakeStack("Entities/Explosive/", "ClockCharge", 1).As<Explosive>();
    BombTimerHUD& timer = *hud->m_BombTimer;
    int answer = 0;
    timer.Show(*charge, [&answer](int seconds) { answer = seconds; });
    EXPECT_EQ(FuseShown(), "0:10");
    EXPECT_EQ(Find<engine::Label>("UI/BombTimer/Safe/Box/Caption").Text(), charge->Prototype()->Caption());
    EXPECT_THAT(Find<engine::Label>("UI/BombTimer/Safe/Box/Info").Text(), testing::HasSubstr("45"));
    RunFrames(1);
    EXPECT_TRUE(hud->HasWaitState());

    // Ten seconds is the lower end, so a step down from there changes nothing; the step up at 3:00
    // further below is held in the same way.
    timer.Down();
    EXPECT_EQ(FuseShown(), "0:10");
    // The value counts tens of seconds: 7 gives 70, shown as 1:10. The next step up adds ten more
    // and makes 80.
    timer.OnValueChaned(7);
    EXPECT_EQ(FuseShown(), "1:10");
    timer.Up();
    EXPECT_EQ(timer.Count(), 80);
    timer.All();
    EXPECT_EQ(FuseShown(), "3:00");
    timer.Up();
    EXPECT_EQ(FuseShown(), "3:00");
    timer.Done();
    // The answer comes in plain seconds, so 3:00 arrives as 180.
    EXPECT_EQ(answer, 180);
    EXPECT_FALSE(timer.IsShown());

    // The variable still holds 180 from the first round, so the -1 below can only come from this
    // second Show.
    timer.Show(*charge, [&answer](int seconds) { answer = seconds; });
    timer.Cancel();
    EXPECT_EQ(answer, -1);
    timer.Done();
    EXPECT_EQ(answer, -1) << "the answer is given once";
}

TEST_F(ItemDialogsTest, TheMessageBoxAnswersAndHides)
{
    MsgBoxHUD& box = *hud->m_MsgBox;
    std::string said;
    box.Show(
        "Leave?", [&said] { said += "yes"; }, nullptr);
    EXPECT_EQ(Find<engine::Label>("UI/MsgBox/Safe/Box/Message").Text(), "Leave?");
    box.OnYes();
    EXPECT_EQ(said, "yes");
    EXPECT_FALSE(box.IsShown());

    // Both handlers are null here, so the button must cope with having nothing to call.
    box.Show("Again?", nullptr, nullptr);
    box.OnNo();
    EXPECT_FALSE(box.IsShown()) << "no handler: it only hides";

    // A handler that asks the next question keeps that one on the screen.
    box.Show(
        "First?",
        [&box, &said] {
            // The handler shows the same box again while OnYes is still running. Hiding the box
            // after the handler returns would take the second question off the screen, and
            // clearing the handlers then would lose its answer.
            box.Show(
                "Second?", [&said] { said += "second"; }, nullptr);
        },
        nullptr);
    box.OnYes();
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(Find<engine::Label>("UI/MsgBox/Safe/Box/Message").Text(), "Second?");
    box.OnYes();
    // The text was never cleared, so the yes from the first question stands in front; First? adds
    // nothing itself.
    EXPECT_EQ(said, "yessecond");
}

TEST_F(ItemDialogsTest, ACountIsAskedOnlyWhenThereIsAChoice)
{
    MoveItemHUD& dialog = *hud->moveItem;
    std::vector<int> moved;
    const auto record = [&moved](int count) { moved.push_back(count); };
    // With true as the second argument, a single piece leaves nothing to choose, so the callback
    // runs inside Show and the dialog stays hidden. With false, as below, the dialog opens even
    // for one piece.
    dialog.Show(MakeStack("Entities/Item/", "Money", 1), true, 1, record, nullptr);
    EXPECT_THAT(moved, testing::ElementsAre(1));
    EXPECT_FALSE(dialog.IsShown());

    const Shared<Item> one = MakeStack("Entities/Item/", "Money", 1);
    dialog.Show(one, false, 1, record, nullptr);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(Find<InventorySlot>("UI/MoveItem/Safe/Box/Row/Preview").GetItem(), one) << "the preview shows the item";
    EXPECT_TRUE(hud->HasWindowModal());
    dialog.Done();
    // The first 1 is the move made without asking, the second the one confirmed here.
    EXPECT_THAT(moved, testing::ElementsAre(1, 1));
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(ItemDialogsTest, TheCountStaysWithinTheStack)
{
    MoveItemHUD& dialog = *hud->moveItem;
    // The start of 99 lies above the stack of 40, so Show already has to bring it into the range
    // from 1 to 40.
    dialog.Show(MakeStack("Entities/Item/", "Money", 40), true, 99, nullptr, nullptr);
    EXPECT_EQ(dialog.Count(), 40) << "the start is clamped too";
    EXPECT_EQ(CountField().Text(), "40");
    EXPECT_EQ(CountSlider().MaxValue(), 40);
    struct Case {
        std::string_view typed;
        int count;
    };
    // The order matters, since each case starts from the count that the last one left. Text that
    // is no number, such as 12abc or an empty field, comes while the count is 40 and leaves it
    // there. The last entry is too large for a 32-bit int and comes after a 3, so reaching 40 is a
    // real change.
    const Case cases[] = {{"7", 7},      {"0", 1}, {"-5", 1},  {"999", 40},
                          {"12abc", 40}, {"", 40}, {" 3 ", 3}, {"99999999999", 40}};
    for (const Case& c : cases) {
        // The text is set without an event and the handler called by hand, so that the handler
        // runs once for each case. The slider below is moved in the same way.
        CountField().SetTextWithoutNotify(std::string(c.typed));
        dialog.OnInputFinished();
        EXPECT_EQ(dialog.Count(), c.count) << c.typed;
        EXPECT_EQ(CountField().Text(), std::to_string(c.count)) << c.typed;
        EXPECT_EQ(CountSlider().Value(), static_cast<float>(c.count)) << c.typed;
    }
    CountSlider().SetValueWithoutNotify(12.0f);
    dialog.OnSliderChanged();
    EXPECT_EQ(CountField().Text(), "12");
}

TEST_F(ItemDialogsTest, MoneyStartsAtWhatBalancesTheOffers)
{
    using Location = BarterHUD::DropLocation;
    struct Case {
        float own;
        float dealer;
        Location from;
        int count;
    };
    // The count is the gap between the offers, but only where moving money from that place can
    // close it. At 100 against 120 that is 20, added from the left backpack or taken back from the
    // right trade side. At 150 against 120 the left backpack would widen the gap, so the asked 5
    // stays. A gap of 500 is cut to the stack of 60.
    const Case cases[] = {
        {100, 120, Location::LeftBackpack, 20},  {100, 120, Location::RightTradeBackpack, 20},
        {150, 120, Location::RightBackpack, 30}, {150, 120, Location::LeftTradeBackpack, 30},
        {150, 120, Location::LeftBackpack, 5},   {100, 120, Location::None, 5},
        {0, 500, Location::LeftBackpack, 60},
    };
    MoveItemHUD& dialog = *hud->moveItem;
    for (const Case& c : cases) {
        // Show comes first because it sets the starting 5, which SetPriceDifference then replaces
        // or leaves alone.
        dialog.Show(MakeStack("Entities/Item/", "Money", 60), true, 5, nullptr, nullptr);
        dialog.SetPriceDifference(c.own, c.dealer, c.from);
        EXPECT_EQ(dialog.Count(), c.count) << c.own << " " << c.dealer << " " << engine::EnumName(c.from);
        dialog.Dismiss();
    }
}

TEST_F(ItemDialogsTest, OnlyTheButtonThatWasPressedAnswers)
{
    MoveItemHUD& dialog = *hud->moveItem;
    std::string heard;
    const auto move = [&heard](int count) { heard += "move " + std::to_string(count) + ";"; };
    const auto cancel = [&heard] { heard += "cancel;"; };

    // Five rounds write into one string. The first moves 4, as the slider says, and the second
    // cancels. The third cancels with no handler, the fourth is dismissed and the fifth is hidden
    // from outside, and those three add nothing, not even through the Done that follows the last
    // two.
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, move, cancel);
    CountSlider().SetValueWithoutNotify(4.0f);
    dialog.OnSliderChanged();
    dialog.Done();
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, move, cancel);
    dialog.Cancel();
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, move, nullptr);
    dialog.Cancel();
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, move, cancel);
    dialog.Dismiss();
    dialog.Done();
    // Put away by whoever hides it, it forgets its answers as well.
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, move, cancel);
    dialog.GetSceneObject().SetActive(false);
    dialog.Done();
    EXPECT_EQ(heard, "move 4;cancel;");
}

TEST_F(ItemDialogsTest, AConfirmAfterItsScreenClosedMovesNothing)
{
    MoveItemHUD& dialog = *hud->moveItem;
    SceneObject& barter = hud->Barter()->GetSceneObject();
    std::vector<int> moved;
    const auto record = [&moved](int count) { moved.push_back(count); };

    barter.SetActive(true);
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, record, nullptr);
    barter.SetActive(false);
    // No frame has run since the screen closed, so Done itself has to notice that the screen is
    // gone and drop the move.
    dialog.Done();
    EXPECT_THAT(moved, testing::IsEmpty());
    EXPECT_FALSE(dialog.IsShown());

    barter.SetActive(true);
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, record, nullptr);
    // A frame passes with the screen open, to show that the dialog does not close itself without
    // cause.
    RunFrames(1);
    EXPECT_TRUE(dialog.IsShown());
    dialog.Done();
    EXPECT_THAT(moved, testing::ElementsAre(9)) << "with its screen still open it moves";

    // Closed from outside, the screen takes the dialog along at the next frame.
    dialog.Show(MakeStack("Entities/Item/", "Money", 9), true, 9, record, nullptr);
    barter.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_FALSE(hud->HasWindowModal());
}

} // namespace

} // namespace Zelk::test
