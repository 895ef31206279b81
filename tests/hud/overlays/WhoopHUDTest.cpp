/*
 * Checks a layer that puts up short texts, each with an optional tracked object and end handler.
 * AddText adds an entry to the list that Whoops gives; the entry leaves when its time is up, when
 * a new text takes over its object, or when ClearAll is called, and its handler runs in each of
 * these cases. The layer updates only while it has texts, which the tests read from IsRunning, and
 * it takes them from a pool of limited size.
 */
#include "hud/overlays/WhoopHUD.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "hud/overlays/WhoopPopup.h"
#include "hud/overlays/WhoopText.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class WhoopHUDTest : public GameTest {
protected:
    WhoopHUDTest()
    {
        // The line template has to be written before the layer is built, since the layer's JSON
        // refers to it by its path.
        WriteContent(
            "Tests/WhoopLine.template.json",
            R"({"components": {"RectTransform": {"size": [300, 40]}, "Label": {}, "WhoopText": {"_text": "."}}})");
        layer = Build(R"({"components": {"Canvas": {}, "WhoopHUD": {"m_Template": "template:Tests/WhoopLine"}}})")
                    ->GetComponent<WhoopHUD>();
    }

    /// Counts the ends of the texts that it was given to, while the test that owns the counter runs: the layer
    /// ends the texts still up when the scene is torn down, after the test's counters are gone.
    WhoopText::EndHandler Counting(int& ends)
    {
        return [this, &ends] {
            if (!_finished)
                ++ends;
        };
    }

    void TearDown() override
    {
        // Set before the base class tears the scene down: in the other order the handlers would
        // still count, into variables that have gone out of scope with the test.
        _finished = true;
        GameTest::TearDown();
    }

    bool _finished = false;

    Shared<WhoopHUD::WhoopData> Add(const std::string& text, const Ref<Transform>& tracking,
                                    const WhoopText::EndHandler& onEnd)
    {
        // No popup and no wait, so a text of up to 30 characters added through here lasts five
        // seconds.
        return layer->AddText(text, Vector3{0}, tracking, Color::White, false, 0, onEnd);
    }

    Ref<WhoopHUD> layer;
};

TEST_F(WhoopHUDTest, ATextLivesFiveOrSevenSecondsByItsLengthAndAPopupLongerByItsWait)
{
    struct Case {
        int length;
        bool popup;
        float seconds;
    };
    // 30 characters still count as short and 31 as long. A wait of 1 is passed in all three cases,
    // but only the popup is lengthened by it: 5 + 1 = 6 seconds.
    for (const Case& given : {Case{30, false, 5}, Case{31, false, 7}, Case{30, true, 6}}) {
        SCOPED_TRACE(testing::Message() << given.length << (given.popup ? " with a popup" : ""));
        int ends = 0;
        layer->AddText(std::string(given.length, 'a'), Vector3{0}, nullptr, Color::White, given.popup, 1,
                       Counting(ends));
        // Stops 0.1 seconds short of the end, and the next run goes 0.1 past it. For five seconds
        // the handler must therefore run once between 4.9 and 5.1.
        RunSeconds(given.seconds - 0.1f);
        EXPECT_EQ(ends, 0);
        RunSeconds(0.2f);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(layer->Whoops().empty());
        EXPECT_FALSE(layer->IsRunning()) << "the update stops with the last text";
    }
}

TEST_F(WhoopHUDTest, ANewTextForATrackedObjectReplacesTheOldOneThere)
{
    const Ref<SceneObject> guard = engine::Scene::Create("Guard");
    const Ref<SceneObject> cook = engine::Scene::Create("Cook");
    int guardEnds = 0;
    int cookEnds = 0;
    Add("Halt!", Ref<Transform>(&guard->GetTransform()), Counting(guardEnds));
    Add("Soup's on.", Ref<Transform>(&cook->GetTransform()), Counting(cookEnds));
    // The tracked transform decides which entry gives way, here the one that the first call used.
    // The cook's line has another transform and stays.
    const auto second = Add("Who goes there?", Ref<Transform>(&guard->GetTransform()), nullptr);

    EXPECT_EQ(guardEnds, 1) << "the first line ends at once";
    EXPECT_EQ(cookEnds, 0);
    ASSERT_EQ(layer->Whoops().size(), 2u);
    EXPECT_EQ(layer->Whoops()[0], second) << "in the place of the one it replaced";
    EXPECT_EQ(second->text->Message(), "Who goes there?");
}

TEST_F(WhoopHUDTest, AnEndHandlerMayPutANewTextOnTheSameObject)
{
    // A script that waits for a remark to end often says the next one over the same head.
    const Ref<SceneObject> guard = engine::Scene::Create("Guard");
    const Ref<Transform> head(&guard->GetTransform());
    int nextEnds = 0;
    Add("One.", head, [&] { Add("Three.", head, Counting(nextEnds)); });
    // Adding this text ends "One.", whose handler adds "Three." to the same head while this call
    // is still under way. The inner text wins: one entry is left, and it is not the one that the
    // outer call was adding.
    Add("Two.", head, nullptr);

    ASSERT_EQ(layer->Whoops().size(), 1u);
    EXPECT_EQ(layer->Whoops()[0]->text->Message(), "Three.");
    RunSeconds(5.2f);
    EXPECT_EQ(nextEnds, 1) << "the text that the handler put up ends in its turn";
}

TEST_F(WhoopHUDTest, ASpentPoolShowsNothingAndEndsTheTextAtOnce)
{
    int ends = 0;
    // Without a tracked object the texts do not replace one another, so even equal ones take a
    // place each until the pool is spent.
    for (int i = 0; i < WhoopHUD::MAX_TEXTS_COUNT; ++i)
        EXPECT_TRUE(Add("Line", nullptr, Counting(ends)));
    EXPECT_EQ(ends, 0);
    // The refused text gives no entry, but its handler still runs, so whoever waits for its end is
    // not left waiting. The texts already up are untouched, which is why the count is 1.
    EXPECT_FALSE(Add("One too many", nullptr, Counting(ends)));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(layer->Whoops().size(), static_cast<std::size_t>(WhoopHUD::MAX_TEXTS_COUNT));
}

TEST_F(WhoopHUDTest, ClearingEndsEveryTextAndStopsTheUpdate)
{
    int ends = 0;
    for (const char* line : {"One", "Two", "Three"})
        Add(line, nullptr, Counting(ends));
    EXPECT_TRUE(layer->IsRunning());
    layer->ClearAll();
    // No frame has run since ClearAll, so it has to call the three handlers itself and not leave
    // them to the next update.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(layer->Whoops().empty());
    EXPECT_FALSE(layer->IsRunning());

    RunFrames(2);
    EXPECT_TRUE(Add("Again", nullptr, nullptr)) << "the pooled texts serve again";
    // ClearAll stopped the update, so adding a text has to start it again.
    EXPECT_TRUE(layer->IsRunning());
}

TEST_F(WhoopHUDTest, APopupWaitsUnseenThenShowsForASecondAndFadesOutInHalfOne)
{
    const auto entry = layer->AddText("+12", Vector3{0}, nullptr, Color::Red, true, 1, nullptr);
    ASSERT_TRUE(entry && entry->popup);
    const auto alpha = [&] { return entry->text->GetColor().a; };
    // The times add up from the call to AddText. 0.9 seconds lie within the wait of one second,
    // and 1.2 within the second in which the text is fully shown. 2.2 falls inside the fade from
    // 2.0 to 2.5, where alpha is between 0 and 1, and 2.6 is past it.
    RunSeconds(0.9f);
    EXPECT_EQ(alpha(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(alpha(), 1);
    EXPECT_GT(entry->text->Offset().y, 0) << "it rises";
    RunSeconds(1.0f);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(alpha(), 0);
    // The fade works on alpha alone, so the red channel keeps its value to the end.
    EXPECT_EQ(entry->text->GetColor().r, 1) << "in the colour that it was given";
}

} // namespace

} // namespace Zelk::test
